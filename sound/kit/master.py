"""Turns what a recipe returns into a finished sound: trimmed or looped, and as loud as its kind."""

import numpy as np

from kit.synth import gain, highpass, lowpass, mix, samples

CEILING = gain(-2.5)  # leaves room for the encoder's overshoot
SILENCE = gain(-52)


def per_channel(process, sound):
    return np.apply_along_axis(process, 0, sound)


def soften(sound):
    """Takes off rumble, which a phone cannot play, and the top, which would be shrill."""
    return per_channel(lambda channel: lowpass(highpass(channel, 45), 7500, order=3), sound)


def loudness(sound):
    """The level of the loudest tenth of a second, without the bass, to which ears are dull."""
    mono = sound.reshape(len(sound), -1).mean(axis=1)
    window = samples(0.1)
    energy = np.cumsum(highpass(np.pad(mono, window), 200, order=1) ** 2)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def limited(sound):
    """Rounds off the few peaks that would pass the ceiling."""
    knee = 0.7 * CEILING
    excess = np.maximum(abs(sound) - knee, 0)
    room = CEILING - knee
    return sound - np.sign(sound) * (excess - room * np.tanh(excess / room))


def levelled(sound, decibels):
    for _ in range(3):
        sound = limited(sound * gain(decibels) / loudness(sound))
    return sound


def one_shot(sound, decibels):
    sound = soften(np.pad(sound, samples(0.05)))
    level = abs(sound) / abs(sound).max()
    start, end = np.flatnonzero(level > gain(-40))[0], np.flatnonzero(level > SILENCE)[-1]
    sound = sound[max(0, start - samples(0.002)) : end + samples(0.01)]
    position = np.arange(len(sound))
    fades = np.minimum(position / samples(0.002), position[::-1] / samples(0.015))
    return np.pad(levelled(sound * np.minimum(fades, 1), decibels), (0, samples(0.01)))


def loop(sound, decibels, seconds):
    """Whatever rings on past the end is heard at the start, as it will be the second time round."""
    count = samples(seconds)
    turns = (sound[start : start + count] for start in range(0, len(sound), count))
    ring = levelled(soften(mix(np.zeros((count, *sound.shape[1:])), *turns)), decibels)
    # Starting where the wave is nearest to rest keeps the first turn from clicking too.
    nearby = np.arange(-samples(0.006), 1)
    unrest = sum(abs(ring[nearby + offset]) for offset in (-1, 0))
    return np.roll(ring, -nearby[unrest.reshape(len(nearby), -1).sum(axis=1).argmin()], axis=0)
