"""Plays written notes on General MIDI instruments, through FluidSynth.

A score is a row of words, one step each: `C5` is a note, `C4+E4` a chord, `-` a rest, `G4:3` lasts
three steps, and `|` is a bar line for the reader. Everything in the game is in C major.
"""

import os
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from kit.synth import RATE, between

SOUND_FONT = Path(os.environ.get("ZARVELO_SOUND_FONT", "/usr/share/sounds/sf2/TimGM6mb.sf2"))

CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 9, 11, 12, 13
GUITAR, BASS, PIZZICATO, HARP, CLARINET, FLUTE = 24, 32, 45, 46, 71, 73
DRUMS = None
DRUM_KEYS = {"kick": 36, "rim": 37, "shaker": 70, "tick": 76, "tock": 77}

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
RING_OUT = 1.5


def key(name):
    if name in DRUM_KEYS:
        return DRUM_KEYS[name]
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#") - name.count("b")


def notes(score):
    """Yields the first step, the length in steps and the keys of each word that sounds."""
    position = 0
    for word in score.replace("|", " ").split():
        names, _, steps = word.partition(":")
        steps = float(steps or 1)
        if names != "-":
            yield position, steps, [key(name) for name in names.split("+")]
        position += steps


def midi_file(events):
    """A one-track file from (seconds, message) pairs, at a thousand ticks a second."""
    track, now = b"", 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        wait = round(1000 * seconds) - now
        now += wait
        track += bytes([wait >> 14 | 0x80, wait >> 7 & 0x7F | 0x80, wait & 0x7F, *message])
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def synthesise(midi):
    # Given a missing font, FluidSynth would quietly use another one or play silence.
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT} is missing: install timgm6mb-soundfont")
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder, "score.mid"), Path(folder, "sound.raw")
        source.write_bytes(midi)
        options = f"-niq -f {os.devnull} -R 0 -C 0 -r {RATE} -T raw -O float".split()
        command = ["fluidsynth", *options, "-F", target, SOUND_FONT, source]
        subprocess.run(command, check=True, capture_output=True)
        return np.fromfile(target, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def play(instrument, score, step, swing=0.0, held=0.95, strum=0.0):
    """The score as a sound that peaks at 1.

    `step` is the length of a step, `swing` the part of it by which every second step is late,
    `held` the part of its length that a note is held for, and `strum` the time between the notes
    of a chord.
    """

    def seconds(position):
        return step * (position + swing * (1 - abs(position % 2 - 1)))

    channel = 9 if instrument is DRUMS else 0
    events = [(0, [0xC0 | channel, instrument or 0])]
    for position, steps, keys in notes(score):
        start, end = seconds(position), seconds(position + steps * held)
        force = round((92 if position % 2 == 0 else 80) + between(-4, 4))
        for index, number in enumerate(keys):
            events.append((start + index * strum, [0x90 | channel, number, force]))
            events.append((end + index * strum, [0x80 | channel, number, 0]))
    events.append((max(time for time, _ in events) + RING_OUT, [0xFF, 0x2F, 0]))
    sound = synthesise(midi_file(events))
    return sound / abs(sound).max()
