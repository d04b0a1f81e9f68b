"""Measures the rendered sounds as a player would decode them, and lists every fault."""

import argparse
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatch
from pathlib import Path

import numpy as np

RATE = 44100
FILE_COUNT = 197
MAX_BYTES = 6_000_000

# The rooms stop these at the end of a turn, by the clock.
TIMED_LOOPS_MS = {
    "brush_loop_01": 745,
    "scrub_01": 227,
    "tooth_pull": 820,
    "tongue_scrub": 591,
    "glue_01": 409,
}
LOOPS = """
    bg_music bee_* brush_teeth_free_run brush_teeth_loop bubble_blow drill_game_object drill_teeth
    rentgen_hum suck_tube_in suck_tube_loop whitening_fre_run whitening_operate
""".split() + list(
    TIMED_LOOPS_MS
)

# Sounds that go with a clock or an animation.
SECONDS = {
    "bg_music": (40, 60),
    "timer_5_sec": (4.9, 5.1),
    "air_mask": (1.7, 2.1),
    "menthol_spray": (1.5, 1.9),
    "tube_fill": (3.6, 4.0),
    "tooth_fill": (2.9, 3.3),
    "mouth_water_in_1": (1.8, 2.2),
    "rentgen_come": (0.9, 1.4),
}
KINDS = ("[gs]_*", "note_*", "success_*", "bee_*", "balloon_pop_*", "scrub_*", "glue_*")


def decode(file):
    """Both channels, at the file's own rate."""
    header = file.read_bytes()[:64]
    rate = int.from_bytes(header[header.index(b"\x01vorbis") + 12 :][:4], "little")
    if rate != RATE:
        sys.exit(f"{file.stem}: is sampled at {rate} Hz")
    command = ["sox", file, "-t", "f32", "-c", "2", "-"]
    data = subprocess.run(command, capture_output=True, check=True).stdout
    return np.frombuffer(data, np.float32).reshape(-1, 2)


def decibels(level):
    return 20 * np.log10(max(level, 1e-9))


def spectra(sound, size=2048):
    """The power in each frequency, for frames that overlap by three quarters."""
    padded = np.pad(sound.mean(axis=1), size // 2)
    frames = np.lib.stride_tricks.sliding_window_view(padded, size)[:: size // 4]
    return abs(np.fft.rfft(frames * np.hanning(size))) ** 2, np.fft.rfftfreq(size, 1 / RATE)


def loudness(sound):
    """Of the loudest tenth of a second."""
    window = RATE // 10
    energy = np.cumsum(np.pad(sound.mean(axis=1, dtype=float), window) ** 2)
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def melody(sound):
    """The pitch of a voice in each of its loud frames, by autocorrelation."""
    power, _ = spectra(sound)
    likeness = np.fft.irfft(power[power.sum(axis=1) > 0.1 * power.sum(axis=1).max()])
    shortest, longest = RATE // 900, RATE // 180
    return RATE / (shortest + likeness[:, shortest:longest].argmax(axis=1))


def named(sounds, *patterns):
    return {
        name: sound
        for name, sound in sounds.items()
        if any(fnmatch(name, each) for each in patterns)
    }


def check_lengths(sounds):
    for name, milliseconds in TIMED_LOOPS_MS.items():
        if abs(len(sounds[name]) - milliseconds * RATE / 1000) >= 1:
            yield f"{name}: lasts {1000 * len(sounds[name]) / RATE:.2f} ms, not {milliseconds}"
    for name, (shortest, longest) in SECONDS.items():
        if not shortest <= len(sounds[name]) / RATE <= longest:
            yield f"{name}: lasts {len(sounds[name]) / RATE:.2f} s, not {shortest} to {longest}"


def check_levels(sounds):
    for name, sound in sounds.items():
        if (peak := decibels(abs(sound).max())) > -1:
            yield f"{name}: peaks at {peak:.1f} dBFS"
        if (level := loudness(sound)) < -27:
            yield f"{name}: is too faint at {level:.1f} dBFS"
        power, frequencies = spectra(sound[: 10 * RATE])
        if (share := power[:, frequencies > 5000].sum() / power.sum()) > 0.1:
            yield f"{name}: is shrill, with {share:.0%} of its power above 5 kHz"
    for kind in KINDS:
        levels = [loudness(sound) for sound in named(sounds, kind).values()]
        if np.ptp(levels) > 3:
            yield f"{kind}: differ in loudness by {np.ptp(levels):.1f} dB"


def check_seams(sounds):
    """A click is a kink in the wave that is sharper than those around it; a gap is a silence."""
    for name, sound in named(sounds, *LOOPS).items():
        reach = RATE // 50
        joined = np.concatenate([sound[-reach:], sound[:reach]])
        kinks = abs(np.diff(joined, 2, axis=0)).max(axis=1)
        seam = slice(reach - 2, reach)
        if kinks[seam].max() > max(1.5 * np.delete(kinks, seam).max(), 0.004):
            yield f"{name}: clicks where it joins, by {kinks[seam].max():.3f}"
        if min(abs(sound[-5 * reach :]).max(), abs(sound[: 5 * reach]).max()) < 0.003:
            yield f"{name}: falls silent where it joins"


def check_one_shots(sounds):
    loops = named(sounds, *LOOPS)
    for name, sound in sounds.items():
        if name in loops:
            continue
        level = abs(sound).max(axis=1)
        if (delay := np.argmax(level > 0.03 * level.max()) / RATE) > 0.04:
            yield f"{name}: starts {1000 * delay:.0f} ms late"
        if level[0] > 0.02 or level[-RATE // 500 :].max() > 0.003:
            yield f"{name}: starts or ends with a click"


def check_notes(sounds):
    for number, semitones in enumerate((0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19), 1):
        name = f"note_{number:02}"
        pitch = abs(np.fft.rfft(sounds[name][:, 0], RATE)).argmax()
        if abs(cents := 1200 * np.log2(pitch / 523.25) - 100 * semitones) > 20:
            yield f"{name}: is {cents:+.0f} cents off its step of the C major scale"


def check_voices(sounds):
    melodies = {name: melody(sound) for name, sound in named(sounds, "[gs]_*").items()}
    for name, pitches in melodies.items():
        if not 220 < np.median(pitches) < 760:
            yield f"{name}: at {np.median(pitches):.0f} Hz is not a child's voice"
        first, *_, last = map(np.median, np.array_split(pitches, 4))
        if fnmatch(name, "?_hello_*") and last < 0.8 * first:
            yield f"{name}: a greeting should not sink"
        if fnmatch(name, "?_lose_*") and last > 0.95 * first:
            yield f"{name}: a sigh should fall"
    girl, boy = (
        np.median(np.concatenate(list(named(melodies, who).values()))) for who in ("g_*", "s_*")
    )
    if girl < 1.15 * boy:
        yield f"the girl at {girl:.0f} Hz sounds like the boy at {boy:.0f} Hz"


def check_variety(sounds):
    """Compares coarse spectrograms, which a new seed or a new volume does not change."""
    prints = []
    for sound in sounds.values():
        power, frequencies = spectra(np.pad(sound, ((0, RATE), (0, 0)))[:RATE])
        edges = np.unique(np.searchsorted(frequencies, 100 * 2 ** (np.arange(76) / 12)))
        picture = np.sqrt(np.add.reduceat(power, edges, axis=1)).ravel()
        prints.append(picture / np.linalg.norm(picture))
    likeness = np.triu(np.array(prints) @ np.array(prints).T, 1)
    names = list(sounds)
    for one, other in np.argwhere(likeness > 0.92):
        yield f"{names[one]} and {names[other]} are {likeness[one, other]:.0%} alike"


CHECKS = (
    check_lengths,
    check_levels,
    check_seams,
    check_one_shots,
    check_notes,
    check_voices,
    check_variety,
)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder of rendered assets")
    files = sorted(parser.parse_args().assets.glob("sfx/**/*.ogg"))
    size = sum(file.stat().st_size for file in files)
    print(f"{len(files)} sounds, {size:,} bytes")
    if len(files) != FILE_COUNT or size > MAX_BYTES:
        sys.exit(f"expected {FILE_COUNT} sounds in at most {MAX_BYTES:,} bytes")
    with ThreadPoolExecutor() as pool:
        sounds = dict(zip((file.stem for file in files), pool.map(decode, files)))
    faults = [fault for check in CHECKS for fault in check(sounds)]
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
