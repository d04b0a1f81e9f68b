"""Starts the real game on the X display. The arguments are the paths of the game and the driver."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

GAME, DRIVE = sys.argv.pop(1), sys.argv.pop(1)
# On this screen a content point is a pixel.
SCREEN = ["--screen", "320x480"]


def xdotool(*arguments):
    command = ["xdotool", *map(str, arguments)]
    return subprocess.run(command, stdout=subprocess.PIPE, text=True, timeout=60).stdout.strip()


def place_of_yes():
    script = "wait 1500\nback\nwait 1000\nlook\n"
    answers = subprocess.check_output([DRIVE, *SCREEN], input=script, text=True).splitlines()
    (node,) = (node for node in json.loads(answers[-1])["nodes"] if node.get("text") == "Yes")
    return [round(value) for value in node["m"][4:]]


class RealWindow(unittest.TestCase):
    def setUp(self):
        documents = self.enterContext(tempfile.TemporaryDirectory())
        self.command = [GAME, *SCREEN, "--documents", documents]

    def test_escape_and_a_click_on_yes_end_the_game(self):
        x, y = place_of_yes()
        environment = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", LANG="C")
        game = subprocess.Popen(self.command, env=environment)
        self.addCleanup(game.kill)
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "Zarvelo")

        # Nothing tells when the menu is ready, so ask until it answers.
        for _ in range(30):
            xdotool("windowfocus", window, "key", "Escape", "sleep", 1)
            xdotool("mousemove", "--window", window, x, y, "click", 1, "sleep", 1)
            if game.poll() is not None:
                break
        self.assertEqual(game.poll(), 0)

    def test_without_a_display_it_says_so_in_one_line(self):
        environment = {"SDL_VIDEODRIVER": "x11"}
        done = subprocess.run(self.command, env=environment, capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertRegex(done.stderr, r"\Azarvelo: there is no display.*\n\Z")


unittest.main()
