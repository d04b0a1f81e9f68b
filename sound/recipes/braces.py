"""The X-ray machine and the rooms where braces are fitted."""

from kit.catalogue import EFFECT, FAINT, WORK, family, sound
from kit.props import (
    GLASS,
    PLASTIC,
    STEEL,
    air,
    creak,
    drop,
    motor,
    pop,
    squelch,
    strike,
    thump,
    tick,
    twinkle,
    whistle,
    whoosh,
)
from kit.synth import at, curve, decay, glide, hold, mix, room, shape, swell, tone, waver


@sound(FAINT, loop=2.0)
def rentgen_hum(seconds):
    mains = tone(curve(seconds, 98), (0.6, 1, 0.6, 0.5, 0.2, 0.2, 0, 0.1)) * waver(seconds, 4, 0.15)
    return (
        mains + 0.2 * tone(curve(seconds, 587) * waver(seconds, 2, 0.015)) + 0.2 * air(seconds, 900)
    )


@sound(EFFECT)
def rentgen_come():
    """The machine travels for a second on its arm."""
    pitch = shape(1.0, {0: 95, 0.2: 175, 0.8: 196, 1.0: 110})
    travel = motor(pitch, 1200) * waver(1.0, 18, 0.25) * hold(1.0, 0.04, 0.1)
    return room(mix(travel, at(0.96, mix(0.7 * thump(160), 0.5 * strike(STEEL, 440, 0.2)))), 0.3)


@sound(EFFECT)
def rtg_line_show():
    """The beam lights up."""
    beam = tone(glide(0.42, 392, 784, 1046) * waver(0.42, 9, 0.04), (1, 0.3, 0.15)) * swell(
        0.42, 0.3
    )
    return room(mix(0.5 * beam, 0.4 * whoosh(0.4, 900, 2800)), 0.45, 0.3)


@sound(EFFECT)
def rentgen_flash():
    """A camera's shutter and flash."""
    shutter = mix(strike(PLASTIC, 1100, 0.04), at(0.08, strike(PLASTIC, 820, 0.06)))
    flash = 1.4 * air(0.4, 3200, 1200) * decay(0.4)
    return room(mix(shutter, at(0.02, flash), at(0.12, 0.5 * strike(GLASS, 1568, 0.5))))


@sound(WORK, loop=0.409)
def glue_01(seconds):
    return mix(
        squelch(0.3, 550, 1300),
        0.35 * creak(0.25, (70, 130), 480),
        at(0.68 * seconds, 0.35 * drop(360, 0.09)),
    )


# How long each squeeze lasts, and the pitches that it glides through.
SQUEEZES = {
    "glue_02": (0.25, 1400, 600),
    "glue_03": (0.5, 450, 1000, 520),
    "glue_04": (0.34, 800, 2000),
    "glue_05": (0.62, 1700, 700, 1200),
}


@family(WORK, SQUEEZES)
def glue(row):
    seconds, *pitches = row
    return mix(
        0.3 * tick(pitches[0]),
        squelch(seconds, *pitches),
        at(0.9 * seconds, 0.4 * pop(pitches[-1] / 2, 0.07)),
    )


@sound(EFFECT)
def grab_fixer():
    """The tweezers pick up a bracket."""
    return mix(
        0.7 * strike(STEEL, 1318, 0.08), at(0.05, strike(STEEL, 1760, 0.16)), 0.4 * pop(500, 0.06)
    )


@sound(EFFECT)
def fixer_on():
    snap = mix(strike(PLASTIC, 698, 0.08), 0.7 * thump(280, 0.08))
    return room(mix(snap, at(0.06, 0.6 * strike(STEEL, 1046.5, 0.3))), 0.3)


@sound(EFFECT)
def zip_tie():
    """The wire is drawn through the brackets, faster and faster."""
    teeth = (
        at(0.34 * (index / 16) ** 0.75, strike(PLASTIC, 620 * 1.05**index, 0.035))
        for index in range(16)
    )
    return mix(*teeth, 0.4 * whoosh(0.36, 1100, 2800, peak=0.7), at(0.36, 0.6 * twinkle(0.18, 3)))


@sound(EFFECT)
def color_select():
    return room(
        mix(
            0.7 * pop(587),
            0.4 * whistle(0.16, 659, 988),
            at(0.11, 0.8 * strike(GLASS, 1318.5, 0.3)),
        ),
        0.35,
    )
