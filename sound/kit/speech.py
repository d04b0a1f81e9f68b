"""A small voice that sings syllables: harmonics shaped by the resonances of a mouth.

A line is a row of syllables, `sounds:milliseconds:pitches`. In `yai:400:0,7,5` the mouth moves
through y, a and i in 400 ms, while the pitch glides through 0, 7 and 5 semitones above the
speaker's own. `-:80` is a pause, and a `~` after the sounds makes the syllable tremble.
"""

from dataclasses import dataclass
from typing import NamedTuple

import numpy as np

from kit.synth import RATE, TAU, length, noise, phase, sweep, wander


@dataclass(frozen=True)
class Speaker:
    pitch: float
    mouth: float  # scales the resonances: a smaller mouth has higher ones
    softness: float  # how fast the harmonics fall away
    breath: float


class Pose(NamedTuple):
    formants: tuple
    voicing: float = 1
    breath: float = 1
    seconds: float = 0  # a consonant takes this long; vowels share the rest of the syllable


POSES = {
    "a": Pose((1020, 1580, 3350)),
    "e": Pose((660, 2400, 3400)),
    "i": Pose((420, 2950, 3700), 0.8),
    "o": Pose((640, 1080, 3250)),
    "u": Pose((440, 950, 3150), 0.8),
    "@": Pose((760, 1550, 3300)),  # the "uh" of hesitation
    "M": Pose((290, 1250, 2700), 0.6, 0.1),  # a hum
    "m": Pose((290, 1150, 2700), 0.4, 0.1, 0.06),
    "n": Pose((300, 1900, 3000), 0.4, 0.1, 0.05),
    "l": Pose((400, 1600, 3500), 0.55, 0.4, 0.045),
    "w": Pose((360, 760, 3000), 0.5, 0.4, 0.055),
    "y": Pose((340, 3000, 3800), 0.55, 0.6, 0.05),
    "b": Pose((260, 900, 2800), 0.06, 0.2, 0.035),
    "d": Pose((280, 2300, 3400), 0.06, 1.2, 0.035),
    "h": Pose(None, 0.02, 1.6, 0.05),  # takes the shape of the vowel beside it
}
TOP_FORMANT = 4600
BANDWIDTHS = (170, 220, 320, 450)
FRAME = 0.002


def syllable(word):
    """One row a frame: three formants, voicing, breath, semitones and trembling."""
    sounds, milliseconds, *pitches = word.split(":")
    seconds = int(milliseconds) / 1000
    time = np.arange(0, seconds, FRAME)
    if sounds == "-":
        return np.tile([np.nan, np.nan, np.nan, 0, 0, np.nan, 0], (len(time), 1))

    poses = [POSES[sound] for sound in sounds.rstrip("~")]
    vowels = [pose for pose in poses if not pose.seconds]
    vowel_seconds = (seconds - sum(pose.seconds for pose in poses)) / len(vowels)
    if vowel_seconds <= 0:
        raise ValueError(f"{word} is too short for its consonants")
    times, rows, start = [], [], 0
    for pose in poses:
        span = pose.seconds or vowel_seconds
        times += [start + min(0.25 * span, 0.03), start + 0.7 * span]
        rows += 2 * [[*(pose.formants or vowels[0].formants), pose.voicing, pose.breath]]
        start += span
    mouth = np.column_stack([np.interp(time, times, column) for column in zip(*rows)])
    mouth[:, 3:] *= np.interp(time / seconds, [0, 0.5, 1], [1, 1, 0.6])[:, None]

    melody = [float(pitch) for pitch in pitches[0].split(",")]
    semitones = np.interp(time, np.linspace(0, seconds, len(melody)), melody)
    # Nobody hits a note at once: every syllable scoops up to its own.
    semitones -= 1.2 * np.exp(-time / 0.03)
    trembling = np.full(len(time), 0.9) if sounds.endswith("~") else np.minimum(0.6 * time, 0.25)
    return np.column_stack([mouth, semitones, trembling])


def smoothed(track, seconds):
    """Bridges the pauses in a track and rounds its corners."""
    frames = np.arange(len(track))
    known = ~np.isnan(track)
    window = np.hanning(round(seconds / FRAME) | 1)
    padded = np.pad(np.interp(frames, frames[known], track[known]), len(window) // 2, "edge")
    return np.convolve(padded, window / window.sum(), "valid")


def say(speaker, line):
    frames = np.concatenate([syllable(word) for word in f"-:20 {line} -:40".split()]).T
    formants = [speaker.mouth * smoothed(track, 0.05) for track in frames[:3]]
    voicing, breath = (smoothed(track, 0.04) for track in frames[3:5])
    semitones, trembling = (smoothed(track, 0.06) for track in frames[5:])
    time = FRAME * np.arange(len(voicing))
    vibrato = trembling * np.sin(TAU * 6.5 * time)
    pitch = speaker.pitch * 2 ** ((semitones + vibrato) / 12)

    numbers = np.arange(1.0, 6500 / pitch.min())[:, None]
    frequencies = numbers * pitch
    levels = numbers**-speaker.softness
    for centre, width in zip([*formants, speaker.mouth * TOP_FORMANT], BANDWIDTHS):
        levels = (
            levels * centre**2 / np.hypot(centre**2 - frequencies**2, width * frequencies)
        )
    levels *= voicing * (1 + 0.2 * vibrato) / np.linalg.norm(levels, axis=0)

    moments = np.arange(round(time[-1] * RATE)) / RATE
    seconds = length(moments)

    def follow(track):
        return np.interp(moments, time, track)

    angle = phase(follow(pitch) * wander(seconds, 35, 0.006))
    voice = sum(follow(level) * np.sin(number * angle) for number, level in enumerate(levels, 1))
    hiss = noise(seconds) * (1 + 0.6 * follow(voicing) * np.sin(angle))
    air = sum(
        level * sweep(hiss, follow(track), 3) for level, track in zip((1, 0.7, 0.3), formants)
    )
    return voice * wander(seconds, 25, 0.05) + speaker.breath * follow(breath) * air
