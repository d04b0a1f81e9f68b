"""The background music: a skipping tune, a floating middle, and the tune again with company."""

from kit.catalogue import MUSIC, sound
from kit.master import loudness
from kit.score import BASS, CELESTA, CLARINET, DRUMS, FLUTE, GUITAR, HARP, MARIMBA, play
from kit.synth import at, gain, mix, pan, room

STEP = 60 / 112 / 2  # a quaver
SECTION = 8 * 8 * STEP
SWING = 0.2

TUNE = """
    G4 C5 E5:2 D5 E5 G5:2 | E5 - B4 D5 E5:3 -   | A4 C5 F5:2 E5 F5 A5:2 | G5 - D5 E5 D5:3 - |
    G4 C5 E5:2 D5 E5 G5:2 | A5 - E5 G5 E5:2 C5:2 |
"""
FIRST_ENDING = "D5 F5 A4:2 B4 D5 G5:2 | E5:2 C5:2 - G4 A4 B4 |"
LAST_ENDING = "F5 A5 D5:2 G5 F5 D5 B4 | C5:2 E5 G5 C6:2 -:2 |"
TUNE_CHORDS = "C C | Em Em | F F | G G | C C | Am Am | Dm G | C C"

ANSWERS = "-:8 | -:5 G5 B5 E6 | -:8 | -:5 G5 B5 D6 | -:8 | -:8 | -:8 | -:8"
COMPANY = """
    E4:4 G4:4 | G4:4 B4:2 G4:2 | F4:4 A4:4 | B4:3 A4 G4:2 F4:2 |
    E4:4 G4:4 | C5:4 A4:4      | A4:4 B4:2 F4:2 | E4:5 -:3
"""

MIDDLE = """
    E5:3 D5 C5:2 E5:2 | B4:5 - G4:2  | A4:3 C5 F5:2 A5:2     | G5:4 E5:3 - |
    F5:3 E5 D5:2 F5:2 | E5:3 C5 A4:3 - | A4:2 D5:2 F#5:2 A5:2 | G5:4 F5:2 D5 -
"""
MIDDLE_CHORDS = "Am Am | Em Em | F F | C C | Dm Dm | Am Am | D D | G G"

# The bass's root and fifth, and the three notes above them.
CHORDS = {
    "C": "C3 G2 G3 C4 E4",
    "D": "D3 A2 A3 D4 F#4",
    "Dm": "D3 A2 A3 D4 F4",
    "Em": "E3 B2 G3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Am": "A2 E3 A3 C4 E4",
}

SHAKER = "shaker " * 64
BEAT = "kick:2 rim:2 kick:2 rim:2 | " * 7 + "kick:2 rim:2 kick tock tick tock"
MIDDLE_BEAT = "-:2 tick:4 tock:2 | " * 7 + "tock:2 tock:2 tick tick tock tock"


def accompany(chords, *patterns):
    """Writes out two chords a bar. Patterns take turns; a change in mid-bar takes the first."""
    score = []
    for bar in chords.split("|"):
        first, second = bar.split()
        for name, pattern in (
            (first, patterns[0]),
            (second, patterns[-1 if first == second else 0]),
        ):
            root, fifth, *upper = CHORDS[name].split()
            score.append(pattern.format(*upper, root=root, fifth=fifth, chord="+".join(upper)))
    return " ".join(score)


def part(instrument, score, decibels, position=0.0, **manner):
    """One player, at a measured level below the melody and a place between left and right."""
    played = play(instrument, score, STEP, SWING, **manner)
    return played * gain(decibels) / loudness(played), position


def tune(ending):
    return [
        part(MARIMBA, TUNE + ending, 0, -0.1),
        part(
            GUITAR,
            accompany(TUNE_CHORDS, "-:2 {chord}:2", "-:2 {chord} {chord}"),
            -7,
            0.45,
            held=0.6,
            strum=0.012,
        ),
        part(BASS, accompany(TUNE_CHORDS, "{root}:3 -", "{fifth}:3 -"), -7, held=0.8),
        part(DRUMS, BEAT, -14),
        part(DRUMS, SHAKER, -23, -0.5),
    ]


def middle():
    return [
        part(FLUTE, MIDDLE, -2, 0.1),
        part(HARP, accompany(MIDDLE_CHORDS, "{root} {0} {1} {2}", "{1} {2} {1} {0}"), -6, -0.45),
        part(BASS, accompany(MIDDLE_CHORDS, "{root}:4", "-:2 {fifth}:2"), -8),
        part(DRUMS, MIDDLE_BEAT, -18, 0.5),
    ]


@sound(MUSIC, loop=3 * SECTION)
def bg_music(_seconds):
    answers = part(CELESTA, ANSWERS, -7, 0.4)
    sections = (
        [*tune(FIRST_ENDING), answers],
        middle(),
        [*tune(LAST_ENDING), answers, part(CLARINET, COMPANY, -9, -0.45)],
    )
    return mix(
        *(
            pan(at(index * SECTION, room(played, 1.0, 0.2)), position)
            for index, parts in enumerate(sections)
            for played, position in parts
        )
    )
