"""Curves, oscillators, filters and mixing.

A sound is an array of samples; times are seconds and pitches are hertz. The filters treat a sound
as a ring, so what loops before them loops after them. For a one-shot, filter first and shape last.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def length(sound):
    return len(sound) / RATE


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def rms(sound):
    return np.sqrt(np.mean(sound**2))


def between(low, high):
    """A random number. Chance is seeded with the sound's name, so it is the same on every run."""
    return np.random.uniform(low, high)


def curve(seconds, *values):
    """Passes through `values` at even intervals."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *pitches):
    """A curve that is straight to the ear: it takes as long for every octave."""
    return np.exp(curve(seconds, *np.log(pitches)))


def shape(seconds, points):
    """Passes through `points`, a table from time to value."""
    return np.interp(clock(seconds), list(points), list(points.values()))


def decay(seconds, attack=0.002):
    """Rises quickly, then dies away to nothing."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-4 * time / seconds) * (1 - time / seconds)


def swell(seconds, peak=0.5):
    """Rises from nothing and returns to it; `peak` is the fraction at which it is loudest."""
    return np.sin(shape(seconds, {0: 0, peak * seconds: np.pi / 2, seconds: np.pi})) ** 1.5


def hold(seconds, attack, release):
    return shape(seconds, {0: 0, attack: 1, seconds - release: 1, seconds: 0})


def waver(seconds, cycles, depth):
    """Swings around 1 a whole number of times."""
    return 1 + depth * np.sin(TAU * cycles * np.arange(samples(seconds)) / samples(seconds))


def wander(seconds, speed, depth):
    """Strays around 1 at random, about `speed` times a second."""
    drift = lowpass(noise(seconds), speed, order=4)
    return 1 + depth * (drift - drift.mean()) / drift.std()


def phase(pitch):
    """Follows a pitch curve, tuned by a hair so that it ends on a whole cycle and can loop."""
    cycles = np.cumsum(pitch) / RATE
    return TAU * cycles * max(1, round(cycles[-1])) / cycles[-1]


def tone(pitch, harmonics=(1,)):
    angle = phase(pitch)
    return sum(level * np.sin(number * angle) for number, level in enumerate(harmonics, 1))


def buzz(pitch, softness=1.0):
    """Every harmonic up to 6 kHz. A softness of 1 is a sawtooth; more is rounder."""
    wave = tone(pitch, np.arange(1.0, 6000 / pitch.max()) ** -softness)
    return wave / rms(wave)


def noise(seconds):
    return np.random.standard_normal(samples(seconds))


def filtered(sound, response):
    """Applies `response`, a function from frequency to gain."""
    frequencies = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-6)
    return np.fft.irfft(np.fft.rfft(sound) * response(frequencies), len(sound))


def lowpass(sound, cutoff, order=2):
    return filtered(sound, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** (2 * order)))


def highpass(sound, cutoff, order=2):
    return filtered(sound, lambda f: 1 / np.sqrt(1 + (cutoff / f) ** (2 * order)))


def band(sound, centre, sharpness=2.0):
    """What lies around `centre`, brought to unit level."""
    kept = filtered(sound, lambda f: 1 / (1 + (sharpness * (f / centre - centre / f)) ** 2))
    return kept / rms(kept)


def sweep(sound, centre, sharpness=2.0):
    """A `band` whose centre follows a curve, by fading between fixed bands."""
    position = np.log2(centre) * max(3, 2 * sharpness)
    return sum(
        np.maximum(0, 1 - abs(position - step))
        * band(sound, 2 ** (step / max(3, 2 * sharpness)), sharpness)
        for step in range(int(position.min()), int(position.max()) + 2)
    )


def at(seconds, sound):
    """`sound`, starting late."""
    return np.concatenate([np.zeros(samples(seconds)), sound])


def mix(*sounds):
    total = np.zeros((max(map(len, sounds)), *sounds[0].shape[1:]))
    for sound in sounds:
        total[: len(sound)] += sound
    return total


def scatter(seconds, count, make):
    """`count` sounds at uneven intervals. `make` is told how far along each is, from 0 to 1."""
    places = [0] + [(index + between(-0.4, 0.4)) / count for index in range(1, count)]
    return mix(*(at(place * seconds, make(place) * between(0.55, 1)) for place in places))


def room(sound, seconds=0.5, wet=0.15):
    """Adds the echo of a small, soft room."""
    echo = at(0.012, lowpass(noise(seconds), 3500) * decay(seconds) ** 1.5)
    echo /= np.sqrt(np.sum(echo**2))
    count = len(sound) + len(echo)
    size = 1 << count.bit_length()
    return mix(
        sound, wet * np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo, size))[:count]
    )


def pan(sound, position):
    """Stereo from mono; -1 is left and 1 is right."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, [np.cos(angle), np.sin(angle)])
