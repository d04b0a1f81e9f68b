"""Making toothpaste, and the oral-hygiene room."""

from kit.catalogue import EFFECT, WORK, sound
from kit.props import (
    GLASS,
    PLASTIC,
    air,
    boing,
    bubbles,
    creak,
    drop,
    motor,
    pop,
    rub,
    squelch,
    strike,
    thump,
    tick,
    whoosh,
)
from kit.synth import at, between, decay, hold, mix, room, scatter, shape, wander, waver


@sound(EFFECT)
def mixer_open():
    return mix(
        0.8 * pop(330),
        0.5 * strike(PLASTIC, 880, 0.05),
        at(0.05, 0.7 * creak(0.26, (90, 260), 1100)),
    )


@sound(EFFECT)
def mixer_close():
    return mix(
        strike(PLASTIC, 392, 0.13), 0.7 * thump(180), at(0.05, 0.6 * strike(PLASTIC, 1046, 0.05))
    )


@sound(EFFECT)
def in_mixer():
    """An ingredient plops into the jar."""
    jar = mix(0.4 * strike(GLASS, 659, 0.35), at(0.11, 0.2 * strike(GLASS, 659, 0.25)))
    return room(mix(drop(240, 0.16), 0.6 * thump(200), jar), 0.3)


@sound(EFFECT)
def mixer_liquid():
    splash = 0.4 * air(0.14, 2200, 1400) * decay(0.14)
    return room(mix(drop(560, 0.12), splash, at(0.09, 0.35 * bubbles(0.14, 3, 800, 1300))), 0.3)


@sound(EFFECT)
def tube_fill():
    """The blender whizzes and churns; from 2.5 s to 3.65 s the paste fills the tube."""
    speed = shape(2.5, {0: 70, 0.25: 210, 1.3: 240, 1.5: 170, 2.1: 185, 2.5: 60})
    power = shape(2.5, {0: 0, 0.04: 1, 1.3: 1, 1.6: 0.6, 2.1: 0.6, 2.5: 0})
    blender = motor(speed * wander(2.5, 9, 0.02), 1300) * waver(2.5, 38, 0.3) * power
    pieces = scatter(1.2, 16, lambda along: (1 - along) * strike(PLASTIC, between(450, 900), 0.05))
    return mix(
        blender,
        0.5 * pieces,
        at(0.7, 0.4 * bubbles(1.7, 24, 220, 480)),
        at(2.45, 1.3 * squelch(1.25, 400, 700, 1600)),
        at(3.65, pop(523)),
    )


@sound(EFFECT)
def paste_on():
    return mix(squelch(0.36, 1500, 900, 500), at(0.32, 0.5 * drop(330, 0.1)))


@sound(WORK, loop=0.96)
def brush_teeth_loop(seconds):
    """A hand brush, full of foam."""
    strokes = ((1200, 2100), (1900, 1000), (1300, 2300), (1800, 1100), (1250, 2000), (2000, 950))
    return mix(
        *(
            at(index * seconds / 6, rub(0.18, stroke, grain=75))
            for index, stroke in enumerate(strokes)
        ),
        0.15 * bubbles(seconds, 20, 700, 1900),
    )


@sound(WORK, loop=0.591)
def tongue_scrub(seconds):
    """A long wet pull, and a short way back."""
    pull = mix(rub(0.38, (1400, 650), grain=48), 0.5 * squelch(0.36, 1100, 500))
    return mix(pull, at(0.62 * seconds, 0.5 * rub(0.22, (700, 1200), grain=60)))


@sound(EFFECT)
def flos_clean():
    """The thread twangs and the scrap flies out."""
    return room(mix(tick(2000), 0.8 * boing(0.24, 587, 659), at(0.09, 0.8 * pop(880, 0.08))), 0.3)


@sound(WORK)
def mouth_water_in_1():
    """Two seconds of pouring. It is played twice at once, so it is quieter than other effects."""
    stream = air(2.0, 900, 1700, sharpness=2) * wander(2.0, 25, 0.3) * hold(2.0, 0.04, 0.4)
    glugs = scatter(1.8, 10, lambda along: drop(230 + 200 * along, 0.14))
    return mix(0.4 * stream, glugs, 0.3 * bubbles(1.9, 50, 600, 1300, rise=1.5))


@sound(EFFECT)
def oral_bubbles():
    """The mouthwash is swished from cheek to cheek."""
    swishes = (
        air(1.2, 450, 900, 450, 950, 450, 900, 500, sharpness=3)
        * waver(1.2, 6, 0.6)
        * hold(1.2, 0.04, 0.25)
    )
    return mix(0.6 * swishes, 0.7 * bubbles(1.1, 36, 260, 720))


@sound(EFFECT)
def spit_out():
    return mix(
        0.6 * thump(280, 0.05),
        tick(1500),
        whoosh(0.25, 2600, 1500, 900, peak=0.15),
        at(0.05, 0.3 * bubbles(0.15, 4, 700, 1300)),
    )


@sound(EFFECT)
def spit_on_screen():
    """A splat, and drips running down the glass."""
    splat = 2.2 * air(0.22, 1900, 500, sharpness=1.2) * decay(0.22)
    return room(
        mix(
            splat,
            0.8 * thump(190),
            squelch(0.25, 1300, 450),
            at(0.2, 0.3 * bubbles(0.4, 4, 800, 1100, rise=0.5)),
        ),
        0.3,
    )
