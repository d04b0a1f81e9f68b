"""Plays the real game on a virtual X display. The arguments are the paths of the game and the driver.

The game is never hurried: the test looks at the display, and acts on whatever it sees there.
"""

import ctypes
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import numpy

GAME, DRIVE = sys.argv.pop(1), sys.argv.pop(1)
# On this screen a content point is a pixel.
WIDTH, HEIGHT = 320, 480
SCREEN = ["--screen", f"{WIDTH}x{HEIGHT}"]
# The window opens in the middle of a display that is this much larger on every side.
MARGIN = 100
PATIENCE = 300

# How the driver gets from each sight to the next. A new player's first case is a treatment.
SIGHTS = {
    "menu": "wait 1500",
    "question": "back\nwait 1000",
    "reception": "back\ngoto reception\nwait 3000",
    "dentist_1": "goto dentist_1\nwait 3000",
    "oralhygiene_1": "goto oralhygiene_1\nwait 3000",
    "orthodontist_1": "goto orthodontist_1\nwait 3000",
}


class Surface(ctypes.Structure):
    _fields_ = [
        ("flags", ctypes.c_uint32),
        ("format", ctypes.c_void_p),
        ("size", ctypes.c_int * 2),
        ("pitch", ctypes.c_int),
        ("pixels", ctypes.c_void_p),
    ]


def read_png(path):
    library = ctypes.CDLL("libSDL2_image-2.0.so.0")
    library.IMG_Load.restype = ctypes.POINTER(Surface)
    surface = library.IMG_Load(bytes(path)).contents
    pixels = ctypes.string_at(surface.pixels, surface.pitch * HEIGHT)
    return numpy.frombuffer(pixels, numpy.uint8).reshape(HEIGHT, WIDTH, -1)[..., :3].astype(int)


def rehearse(folder):
    """The picture of each sight and the nodes in it, from the headless game."""
    script = "".join(f"{way}\nshot {folder / name}.png\nlook\n" for name, way in SIGHTS.items())
    answers = subprocess.check_output([DRIVE, *SCREEN], input=script, text=True).splitlines()
    looks = [answer["nodes"] for answer in map(json.loads, answers) if "nodes" in answer]
    return {name: read_png(folder / f"{name}.png") for name in SIGHTS}, dict(zip(SIGHTS, looks))


def place_of(nodes, label):
    node = next(node for node in nodes if label in node.get("text", node.get("image", "")))
    return [round(value) for value in node["m"][4:]]


class Display:
    """An X server that keeps its pixels in a file."""

    width, height = WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN

    def __init__(self, folder):
        self.pixels = folder / "Xvfb_screen0"
        screen = ["-screen", "0", f"{self.width}x{self.height}x24"]
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder, *screen],
            stdout=subprocess.PIPE,
            text=True,
        )
        self.environment = dict(os.environ, DISPLAY=":" + self.server.stdout.readline().strip())

    def close(self):
        self.server.terminate()
        self.server.communicate()

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        subprocess.run(command, env=self.environment, stdout=subprocess.DEVNULL, timeout=PATIENCE)

    def click(self, place):
        self.xdotool("mousemove", *(MARGIN + value for value in place), "click", 1)

    def escape(self):
        self.xdotool("search", "--name", "Zarvelo", "windowfocus")
        self.xdotool("key", "Escape")

    def picture(self):
        dump = self.pixels.read_bytes()[-self.width * self.height * 4 :]
        pixels = numpy.frombuffer(dump, numpy.uint8).reshape(self.height, self.width, 4)
        return pixels[MARGIN:-MARGIN, MARGIN:-MARGIN, 2::-1]


class RealWindow(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.command = [GAME, *SCREEN, "--documents", self.folder / "documents"]

    def sight(self):
        """None while the display is like no sight, as it is before the menu."""
        shown = self.display.picture()
        likeness = {
            name: (abs(picture - shown).max(axis=2) < 8).mean()
            for name, picture in self.pictures.items()
        }
        best = max(likeness, key=likeness.get)
        return best if likeness[best] > 0.25 else None

    def play_until(self, done, actions):
        deadline = time.monotonic() + PATIENCE
        while not done(sight := self.sight()):
            self.assertIsNone(self.game.poll(), f"the game ended at the sight {sight}")
            self.assertLess(time.monotonic(), deadline, f"stuck at the sight {sight}")
            actions.get(sight, lambda: None)()
            time.sleep(0.7)

    def test_it_is_clicked_through_to_a_room_and_back_and_exits(self):
        self.pictures, nodes = rehearse(self.folder)
        self.display = display = Display(self.folder)
        self.addCleanup(display.close)
        environment = dict(
            display.environment, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", LANG="C"
        )
        self.game = subprocess.Popen(self.command, env=environment)
        self.addCleanup(self.game.kill)

        def clicking(sight, label):
            return lambda: display.click(place_of(nodes[sight], label))

        rooms = [name for name in SIGHTS if name.endswith("_1")]
        self.play_until(
            lambda sight: sight in rooms,
            {
                "menu": clicking("menu", "button_start"),
                "reception": clicking("reception", "reception/bubble"),
            },
        )
        self.play_until(
            lambda _: self.game.poll() is not None,
            {
                **{room: clicking(room, "buttons_03") for room in rooms},
                "reception": clicking("reception", "buttons_06"),
                "menu": display.escape,
                "question": clicking("question", "Yes"),
            },
        )
        self.assertEqual(self.game.poll(), 0)

    def test_without_a_display_it_says_so_in_one_line(self):
        environment = {"SDL_VIDEODRIVER": "x11"}
        done = subprocess.run(self.command, env=environment, capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertRegex(done.stderr, r"\Azarvelo: there is no display.*\n\Z")


unittest.main()
