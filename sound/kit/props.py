"""The things that effects are made with: blocks, drops, air, motors. Each peaks at about 1."""

import numpy as np

from kit.synth import (
    band,
    between,
    buzz,
    clock,
    curve,
    decay,
    glide,
    length,
    lowpass,
    mix,
    noise,
    scatter,
    sweep,
    swell,
    tone,
    wander,
)

# How a struck material rings: for each mode its pitch, level and length, relative to the first.
WOOD = ((1, 1, 1), (2.3, 0.5, 0.6), (3.9, 0.25, 0.35))
PLASTIC = ((1, 1, 1), (1.6, 0.7, 0.7), (2.7, 0.45, 0.5), (4.2, 0.2, 0.3))
STEEL = ((1, 1, 1), (1.51, 0.45, 0.8), (2.76, 0.3, 0.5), (4.1, 0.1, 0.3))
GLASS = ((1, 1, 1), (2, 0.2, 0.7), (3.01, 0.1, 0.4), (5.4, 0.03, 0.2))


def tick(pitch, seconds=0.02):
    return 0.4 * band(noise(seconds), pitch, 1.2) * decay(seconds, 0.0005)


def strike(material, pitch, seconds):
    modes = (
        level * tone(curve(seconds * lasts, pitch * ratio)) * decay(seconds * lasts, 0.001)
        for ratio, level, lasts in material
    )
    return 0.7 * mix(0.4 * tick(min(3 * pitch, 3500), 0.012), *modes)


def thump(pitch, seconds=0.14):
    return (
        0.8 * tone(glide(seconds, 1.7 * pitch, pitch, 0.8 * pitch), (1, 0.4, 0.15)) * decay(seconds)
    )


def drop(pitch, seconds=0.07):
    """A bubble in water rises in pitch as it nears the surface."""
    return tone(glide(seconds, pitch, 1.35 * pitch, 2.3 * pitch), (1, 0.08)) * decay(seconds, 0.003)


def bubbles(seconds, count, low, high, rise=1.0):
    """Many drops between two pitches; the last are `rise` times as high as the first."""
    return scatter(
        seconds, count, lambda along: drop(between(low, high) * rise**along, between(0.04, 0.1))
    )


def pop(pitch, seconds=0.1):
    """A cork leaving a bottle."""
    body = tone(glide(seconds, 0.6 * pitch, 1.3 * pitch, 1.5 * pitch), (1, 0.25)) * decay(seconds)
    return mix(body, 0.7 * tick(2.5 * pitch, 0.015))


def air(seconds, *pitches, sharpness=1.5):
    """Steady rushing noise whose colour glides through `pitches`."""
    return 0.3 * sweep(noise(seconds), glide(seconds, *pitches), sharpness)


def whoosh(seconds, *pitches, peak=0.4):
    return air(seconds, *pitches) * swell(seconds, peak)


def rub(seconds, pitches, grain, peak=0.4):
    """One stroke over a rough surface that catches `grain` times a second."""
    catches = (0.5 + 0.5 * tone(grain * wander(seconds, 30, 0.15))) ** 2
    return whoosh(seconds, *pitches, peak=peak) * (0.4 + 1.3 * catches)


def creak(seconds, rates, body):
    """Something that sticks and slips at `rates`, and rings at `body`."""
    slips = buzz(glide(seconds, *rates) * wander(seconds, 40, 0.04), 0.3)
    return (0.22 * band(slips, body, 3) + 0.09 * band(slips, 2.3 * body, 4)) * swell(seconds)


def squeak(seconds, *pitches):
    pitch = glide(seconds, *pitches) * wander(seconds, 70, 0.015)
    return 0.7 * tone(pitch, (1, 0.35, 0.15, 0.05)) * swell(seconds, 0.3)


def boing(seconds, start, end):
    spring = 1 + 0.22 * np.sin(95 * clock(seconds)) * curve(seconds, 1, 0.5, 0.1)
    return 0.7 * tone(glide(seconds, start, end) * spring, (1, 0.45, 0.2, 0.1)) * decay(seconds)


def whistle(seconds, *pitches):
    """A slide whistle."""
    pitch = glide(seconds, *pitches) * wander(seconds, 12, 0.008)
    breath = air(seconds, *pitches, sharpness=4)
    return (0.7 * tone(pitch, (1, 0.12, 0.1)) + 0.3 * breath) * swell(seconds, 0.35)


def motor(pitch, brightness):
    """A small electric motor that follows a pitch curve, heard through its housing."""
    wave = buzz(pitch)
    whirr = band(noise(length(pitch)), brightness, 1) * (1 + 0.6 * tone(pitch))
    return 0.2 * lowpass(wave, brightness) + 0.14 * band(wave, 0.7 * brightness) + 0.035 * whirr


def squelch(seconds, *pitches):
    """Paste or gel on the move."""
    lumps = np.clip(wander(seconds, 45, 0.6), 0, 2)
    slime = air(seconds, *pitches, sharpness=5) * lumps * swell(seconds, 0.3)
    return mix(slime, 0.3 * bubbles(0.8 * seconds, 2 + int(18 * seconds), 280, 620))


def twinkle(seconds, count):
    """Tiny bells that climb the pentatonic scale of the game's key."""
    pitches = (1046.5, 1174.7, 1318.5, 1568, 1760, 2093, 2349.3, 2637)
    return 0.6 * scatter(
        seconds, count, lambda along: strike(GLASS, pitches[int(5 * along + between(0, 3))], 0.3)
    )
