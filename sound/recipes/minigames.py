"""Apple flicking, bubble filling and the sweet search."""

from kit.catalogue import EFFECT, WORK, family, numbered, sound
from kit.props import WOOD, air, boing, bubbles, drop, pop, strike, thump, whistle, whoosh
from kit.synth import at, band, buzz, curve, decay, lowpass, mix, room, tone, wander, waver

# Wingbeats a second, swerves a loop, how far each swerve bends the pitch, and the body's resonance.
BEES = {
    "bee_01b": (196, 3, 0.05, 900),
    "bee_02": (147, 2, 0.07, 700),
    "bee_03": (262, 5, 0.04, 1200),
    "bee_04": (220, 8, 0.03, 1500),
    "bee_05": (165, 4, 0.09, 1050),
    "bee_06": (330, 6, 0.06, 800),
}

# The pitch of the pop, how long it rings, and the droplets that it scatters.
POPS = (
    (330, 0.16, 2),
    (587, 0.09, 3),
    (440, 0.13, 0),
    (784, 0.08, 1),
    (262, 0.19, 4),
    (659, 0.12, 5),
    (392, 0.10, 3),
    (932, 0.10, 2),
    (523, 0.17, 1),
)


@sound(EFFECT)
def fruit_shoot():
    return mix(
        0.5 * thump(260, 0.07),
        1.5 * whoosh(0.28, 700, 2300, 1500, peak=0.25),
        0.25 * whistle(0.22, 440, 990),
    )


@sound(EFFECT)
def fruit_fall():
    bounces = (
        at(time, level * mix(thump(210), 0.6 * strike(WOOD, 300, 0.08)))
        for time, level in ((0.42, 1), (0.6, 0.5), (0.71, 0.25))
    )
    return mix(0.4 * whistle(0.44, 1175, 880, 440), *bounces)


@sound(WORK, loop=1.2)
def bubble_blow(seconds):
    """A steady breath into a wobbling film."""
    film = tone(curve(seconds, 392) * waver(seconds, 7, 0.06), (1, 0.2)) * waver(seconds, 7, 0.4)
    return mix(
        0.7 * air(seconds, 850, 1150, 850, sharpness=2),
        0.1 * film,
        0.3 * bubbles(seconds, 13, 450, 800),
    )


@family(WORK, BEES, loop=2.0)
def bee(row, seconds):
    pitch, swerves, bend, body = row
    wings = buzz(pitch * waver(seconds, swerves, bend) * wander(seconds, 14, 0.012), 0.9)
    return (lowpass(wings, 2200) + 0.7 * band(wings, body)) * waver(seconds, swerves + 1, 0.25)


@family(EFFECT, numbered("balloon_pop", POPS))
def balloon_pop(row):
    pitch, seconds, droplets = row
    burst = 1.3 * air(0.06, 3 * pitch, 1.5 * pitch, sharpness=1) * decay(0.06, 0.0005)
    spray = (
        at(0.06 + 0.035 * index, 0.25 * drop(pitch * (1.8 + 0.3 * index), 0.05))
        for index in range(droplets)
    )
    return room(mix(burst, pop(pitch, seconds), *spray), 0.25)


@sound(EFFECT)
def wrong_sweet():
    """Two rubbery bumps, falling: a shrug, not a telling-off."""
    return mix(boing(0.2, 349, 330), 0.4 * thump(220), at(0.17, boing(0.34, 294, 247)))


@sound(EFFECT)
def timer_5_sec():
    """A tick each second, every one a step higher, with a tock between; the last ends at five."""
    ticks = (
        at(second, strike(WOOD, pitch, 0.16))
        for second, pitch in enumerate((784, 880, 988, 1046.5, 1174.7))
    )
    tocks = (at(second + 0.5, 0.6 * strike(WOOD, 523, 0.14)) for second in range(5))
    flurry = (at(time, 0.6 * strike(WOOD, 1174.7, 0.14)) for time in (4.25, 4.75, 4.875))
    return mix(*ticks, *tocks, *flurry)
