"""Rewards: short tunes in the key of the music."""

from kit.catalogue import JINGLE, family, numbered, sound
from kit.props import STEEL, boing, pop, strike, twinkle, whoosh
from kit.score import (
    CELESTA,
    FLUTE,
    GLOCKENSPIEL,
    HARP,
    MARIMBA,
    PIZZICATO,
    VIBRAPHONE,
    XYLOPHONE,
    play,
)
from kit.synth import at, length, mix, room, shape

SCALE = "C5 D5 E5 F5 G5 A5 B5 C6 D6 E6 F6 G6".split()


def jingle(seconds, *parts):
    """The parts together in a room, damped so that they have died away after `seconds`."""
    tune = room(mix(*parts), 0.7, 0.22)
    return tune * shape(length(tune), {0.45 * seconds: 1, seconds: 0}) ** 2


@family(JINGLE, numbered("note", SCALE))
def note(name):
    """Each apple that changes colour sounds the next step."""
    return jingle(0.8, play(MARIMBA, name, 0.4), 0.4 * play(CELESTA, name, 0.4))


@sound(JINGLE)
def success_01():
    """The shower of stars when a room is finished."""
    return jingle(
        2.6,
        play(MARIMBA, "G4 C5 E5 G5:2 E5 A5:2 B5:2 E5+G5+C6:8", 0.1),
        0.5 * play(FLUTE, "-:3 G5:2 E5 A5:2 B5:2 C6:8", 0.1),
        0.6 * play(PIZZICATO, "C4+E4:3 E4+G4:3 F4+A4:2 G4+D4:2 C3+C4+G4:6", 0.1),
        at(1.0, 0.3 * twinkle(0.8, 10)),
    )


@sound(JINGLE)
def success_02():
    return jingle(
        1.2, play(XYLOPHONE, "E5 G5 E5 C6:4", 0.1), 0.6 * play(PIZZICATO, "C4:3 E4+G4:4", 0.1)
    )


@sound(JINGLE)
def success_03():
    """A rubber band snaps onto its bracket."""
    return jingle(0.7, 0.7 * boing(0.22, 262, 523), play(MARIMBA, "- E5 A5:3", 0.075))


@sound(JINGLE)
def success_04():
    return jingle(
        1.6,
        play(VIBRAPHONE, "F4+A4+C5:2 G4+B4+D5:2 G4+C5+E5:8", 0.1),
        0.5 * play(CELESTA, "A5 F5 B5 G5 C6:8", 0.1),
    )


@sound(JINGLE)
def success_05():
    return jingle(
        1.5,
        play(FLUTE, "C5 D5 E5 A5:2 G5:5", 0.09),
        0.7 * play(HARP, "C4+G4:3 F4+C5:2 E4+G4+C5:6", 0.09),
    )


@sound(JINGLE)
def success_06():
    """A star lands in the counter."""
    return jingle(
        0.9,
        0.5 * pop(523),
        play(CELESTA, "G5 C6+E6:6", 0.07),
        0.25 * play(GLOCKENSPIEL, "- C6:6", 0.07),
    )


@sound(JINGLE)
def success_07():
    """One tooth is done. It is heard many times in a row, so it is small."""
    return jingle(0.8, play(CELESTA, "E5 G5 D6 C6:4", 0.055), at(0.16, 0.2 * twinkle(0.15, 3)))


@sound(JINGLE)
def star_show():
    return jingle(
        1.0,
        play(HARP, "C5 D5 E5 G5 A5 C6 D6 E6:6", 0.035, held=4),
        0.4 * whoosh(0.35, 900, 3000),
        at(0.25, 0.3 * twinkle(0.25, 4)),
    )


@sound(JINGLE)
def stars_fly():
    """Stars leave the counter, to pay for another go."""
    return jingle(
        1.4, play(CELESTA, "E6 C6 D6 A5 C6 G5 A5 E5 G5 C5:4", 0.075), 0.5 * whoosh(0.9, 2800, 700)
    )


@sound(JINGLE)
def mg_unlock():
    """A latch springs and the door opens."""
    latch = mix(strike(STEEL, 784, 0.06), at(0.07, strike(STEEL, 1046.5, 0.1)))
    return jingle(
        1.3,
        0.6 * latch,
        at(0.14, play(MARIMBA, "C5+E5 D5+F5 E5+G5:2 G5+C6:4", 0.085)),
        at(0.48, 0.3 * twinkle(0.3, 5)),
    )


@sound(JINGLE)
def find_sweet():
    return jingle(
        0.8,
        0.5 * pop(659),
        play(XYLOPHONE, "G5 A5 E6:3", 0.07),
        0.5 * play(VIBRAPHONE, "-:2 C5+G5:4", 0.07),
    )
