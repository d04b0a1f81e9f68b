"""Buttons, pop-ups and the furniture that every room has."""

from kit.catalogue import EFFECT, FAINT, GESTURE, sound
from kit.props import (
    PLASTIC,
    STEEL,
    WOOD,
    boing,
    drop,
    pop,
    rub,
    squeak,
    strike,
    thump,
    tick,
    whoosh,
)
from kit.synth import at, mix, room


@sound(EFFECT)
def snd_generic():
    """Every button: a round, wooden "plip"."""
    return room(mix(pop(440, 0.09), at(0.03, 0.6 * strike(WOOD, 784, 0.12))), 0.2, 0.1)


@sound(FAINT)
def eye_blink():
    return mix(drop(1150, 0.05), 0.3 * tick(2200), at(0.06, 0.5 * drop(1500, 0.04)))


@sound(GESTURE)
def blink():
    """The waiting child blinks twice."""
    return mix(squeak(0.05, 1200, 1750), at(0.16, squeak(0.06, 1350, 2000)))


@sound(EFFECT)
def bubble_speach():
    """The speech bubble bounces."""
    return room(
        mix(drop(392, 0.14), at(0.1, 0.8 * drop(523, 0.12)), at(0.19, 0.5 * drop(659, 0.12)))
    )


@sound(EFFECT)
def popup_menu():
    return room(mix(0.8 * whoosh(0.14, 500, 1900), at(0.05, boing(0.36, 330, 587))), 0.3)


@sound(EFFECT)
def shelf_in():
    """The table rolls in for half a second and stops."""
    wheels = rub(0.5, (300, 520, 800), grain=34, peak=0.6)
    return room(mix(wheels, at(0.46, mix(0.6 * thump(170), 0.6 * strike(WOOD, 294, 0.14)))), 0.3)


@sound(EFFECT)
def tools_on_shelf():
    landing = mix(
        strike(PLASTIC, 523, 0.11), 0.5 * thump(230, 0.08), 0.15 * strike(STEEL, 1568, 0.2)
    )
    return room(mix(landing, at(0.065, 0.35 * strike(PLASTIC, 587, 0.07))), 0.25, 0.1)


@sound(EFFECT)
def wooden_shelf():
    return room(mix(strike(WOOD, 330, 0.16), at(0.085, 0.45 * strike(WOOD, 349, 0.1))), 0.25, 0.12)


@sound(EFFECT)
def light_switch():
    return mix(
        0.7 * strike(PLASTIC, 1250, 0.05),
        at(0.045, mix(strike(PLASTIC, 760, 0.09), thump(260, 0.05))),
    )
