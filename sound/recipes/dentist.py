"""The two dentist's rooms and the cavity maze. Nothing here may frighten: the drill purrs."""

from kit.catalogue import EFFECT, FAINT, WORK, family, sound
from kit.props import (
    GLASS,
    STEEL,
    air,
    boing,
    bubbles,
    creak,
    motor,
    pop,
    rub,
    squeak,
    squelch,
    strike,
    thump,
    tick,
    twinkle,
    whistle,
    whoosh,
)
from kit.speech import Speaker, say
from kit.synth import (
    at,
    between,
    curve,
    decay,
    glide,
    hold,
    mix,
    room,
    scatter,
    shape,
    tone,
    wander,
    waver,
)

GERM = Speaker(pitch=520, mouth=1.15, softness=0.7, breath=0.03)

# The colour of the noise, the grain of the surface, and the number of strokes.
SCRUBS = {
    "scrub_02": (1100, 90, 2),
    "scrub_03": (2300, 170, 3),
    "scrub_04": (800, 60, 1),
    "scrub_05": (1600, 125, 4),
}


@sound(EFFECT)
def menthol_spray():
    """The can shakes up and down while it sprays."""
    mist = air(1.65, 2200, 3000, 2800, 2500) * waver(1.65, 3, 0.3) * hold(1.65, 0.02, 0.3)
    return mix(0.6 * tick(1400), mist, at(1.0, 0.2 * twinkle(0.45, 4)))


@sound(EFFECT)
def air_mask():
    """One deep breath of gas, in and out, and the patient drifts off."""
    breath = mix(whoosh(1.15, 600, 1000, 1500, peak=0.55), at(1.1, 0.8 * whoosh(0.85, 1100, 420)))
    return mix(0.4 * thump(220), breath, at(1.05, 0.16 * whistle(0.9, 784, 659, 392)))


@sound(EFFECT)
def injection():
    return mix(
        0.5 * pop(700, 0.05),
        at(0.05, squelch(0.5, 900, 2200)),
        at(0.1, 0.3 * whistle(0.45, 880, 520)),
    )


@sound(WORK, loop=1.0)
def brush_teeth_free_run(seconds):
    """The electric brush, idling."""
    return motor(curve(seconds, 196) * waver(seconds, 2, 0.006), 1100) * waver(seconds, 24, 0.3)


@sound(WORK, loop=0.745)
def brush_loop_01(seconds):
    """Twice to and fro."""
    strokes = ((1700, 2700), (2300, 1400), (1800, 2900), (2200, 1300))
    return mix(
        *(
            at(index * seconds / 4, rub(0.2, stroke, grain=110))
            for index, stroke in enumerate(strokes)
        ),
        0.08 * bubbles(seconds, 9, 900, 1700),
    )


@sound(FAINT, loop=1.2)
def suck_tube_loop(seconds):
    """The ejector, sucking air."""
    return air(seconds, 1150, 1300, 1150, sharpness=2.5) + 0.5 * motor(curve(seconds, 131), 600)


@sound(WORK, loop=1.1)
def suck_tube_in(seconds):
    """The last of a drink, through a straw."""
    slurp = air(seconds, 900, 1700, 1100, 1900, 900, sharpness=4) * wander(seconds, 35, 0.45)
    return mix(0.6 * slurp, 0.55 * bubbles(seconds, 42, 380, 1100))


@sound(WORK, loop=0.227)
def scrub_01(seconds):
    """The tartar remover: a scratch and a lighter one back."""
    back = 0.6 * rub(0.1, (2500, 1800), grain=190)
    return mix(
        rub(0.13, (1500, 2600), grain=150),
        at(0.55 * seconds, back),
        0.1 * strike(STEEL, 1760, 0.06),
    )


@family(WORK, SCRUBS)
def scrub(row):
    pitch, grain, count = row
    stroke = 0.1 + 0.2 / count
    return mix(
        *(
            at(
                index * stroke,
                rub(stroke, (pitch, pitch * (0.7 if index % 2 else 1.6)), grain, peak=0.25),
            )
            for index in range(count)
        )
    )


@sound(WORK, loop=1.0)
def drill_teeth(seconds):
    purr = motor(curve(seconds, 262) * waver(seconds, 3, 0.025), 1500) * waver(seconds, 27, 0.45)
    return mix(purr, 0.25 * scatter(seconds, 22, lambda _: tick(between(1200, 2400))))


@sound(EFFECT)
def clamp():
    """The tongs close."""
    return mix(
        0.5 * strike(STEEL, 1175, 0.07),
        at(0.06, mix(strike(STEEL, 880, 0.2), 0.6 * thump(250, 0.08))),
    )


@sound(WORK, loop=0.82)
def tooth_pull(seconds):
    """A loose tooth rocks one way and the other."""
    return mix(
        creak(0.42, (55, 95, 150), 720),
        at(seconds / 2, creak(0.38, (140, 100, 60), 560)),
        at(0.24, 0.12 * squeak(0.14, 620, 860)),
    )


@sound(EFFECT)
def tooth_out():
    return room(
        mix(pop(392, 0.13), 0.5 * thump(200), at(0.07, 0.45 * whistle(0.3, 520, 1320))), 0.35
    )


@sound(EFFECT)
def new_tooth():
    """It grows for half a second, and gleams."""
    gleam = mix(strike(GLASS, 1046.5, 0.6), at(0.06, 0.6 * strike(GLASS, 1568, 0.5)))
    return room(mix(0.6 * whistle(0.52, 330, 440, 1046), at(0.48, gleam)))


@sound(FAINT, loop=1.5)
def whitening_fre_run(seconds):
    """The whitening lamp glows: an open fifth that beats slowly."""
    glow = sum(tone(curve(seconds, pitch), (1, 0.25, 0.1)) for pitch in (262, 392))
    return glow + 0.4 * tone(curve(seconds, 394)) + 0.25 * air(seconds, 1800, sharpness=3)


@sound(WORK, loop=1.5)
def whitening_operate(seconds):
    glow = sum(
        tone(curve(seconds, pitch) * waver(seconds, 9, 0.008), (1, 0.2))
        for pitch in (392, 523, 659)
    )
    return mix(
        0.13 * glow * waver(seconds, 12, 0.3), 0.15 * air(seconds, 2600), 0.6 * twinkle(seconds, 12)
    )


@sound(WORK, loop=1.2)
def drill_game_object(seconds):
    """The little vacuum cleaner in the maze."""
    engine = motor(curve(seconds, 165) * waver(seconds, 1, 0.03), 900) * waver(seconds, 14, 0.25)
    return engine + 0.45 * air(seconds, 800, 1100, 800, sharpness=2)


@sound(EFFECT)
def dril_game_object_2():
    """The vacuum cleaner bumps into a wall and runs down."""
    return mix(boing(0.3, 392, 247), 0.6 * thump(190), motor(glide(0.6, 200, 70), 900) * decay(0.6))


@sound(EFFECT)
def tooth_monster_1():
    """The germ gibbers and is sucked away."""
    gibber = say(GERM, "bla:90:0,2 bli:110:4,5 bla:100:1 wiu~:420:7,10,2,-8")
    return mix(
        0.5 * gibber, at(0.35, 0.6 * whoosh(0.42, 600, 2400, peak=0.8)), at(0.76, 0.8 * pop(620))
    )


@sound(EFFECT)
def tooth_fill():
    """The filling rises through the maze for three seconds, like water in a bottle."""
    flow = (
        air(3.0, 380, 1500, sharpness=6)
        * wander(3.0, 14, 0.3)
        * shape(3.0, {0: 0, 0.05: 1, 2.8: 1, 3: 0})
    )
    return mix(0.4 * flow, 0.6 * bubbles(2.9, 38, 230, 330, rise=3.2), at(2.95, 0.6 * pop(784)))
