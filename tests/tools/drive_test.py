"""Talks to the real zarvelo-drive, whose path is the first argument."""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVE = sys.argv.pop(1)


def drive(commands, *options):
    script = "".join(f"{command}\n" for command in commands)
    done = subprocess.run([DRIVE, *options], input=script, stdout=subprocess.PIPE, text=True)
    done.check_returncode()
    return [json.loads(line) for line in done.stdout.splitlines()]


def place_of(image, answer):
    (node,) = (node for node in answer["nodes"] if node.get("image") == image)
    return "{} {}".format(*node["m"][4:])


class Drive(unittest.TestCase):
    def test_look_tells_where_to_touch_and_what_was_heard_since(self):
        _, first, second = drive(["wait 1500", "look", "look"])
        self.assertEqual((first["scene"], first["errors"], first["missing"]), ("menu", [], []))
        self.assertEqual((first["sounds"], second["sounds"]), (["sfx/bg_music.ogg"], []))
        self.assertEqual(first["live"]["channels"], 1)

        button = place_of("images/menu/button_sound_11.png", first)
        after = drive(["wait 1500", f"down {button}", f"up {button}", "wait 500", "look"])[-1]
        images = [node.get("image") for node in after["nodes"]]
        self.assertNotIn("images/menu/button_sound_11.png", images)

    def test_a_bad_command_changes_nothing(self):
        bad = ["", "dance", "wait", "wait -1", "wait 1e99", "wait 5 5", "down 1", "up x y",
               "back 2", "goto", "goto nowhere", "shot /nowhere/a.png"]
        _, _, before, *answers, after = drive(["wait 1500", "look", "look", *bad, "look"])
        self.assertEqual([("error" in answer) for answer in answers], [True] * len(bad))
        self.assertEqual(before, after)
        self.assertEqual(drive(["goto nowhere"])[0]["scene"], "")

    def test_goto_enters_every_scene_without_a_fault(self):
        rooms = {"orthodontist": 3, "oralhygiene": 2, "dentist": 2, "minigame": 3}
        scenes = [f"{case}_{n + 1}" for case, count in rooms.items() for n in range(count)]
        for scene in ["menu", "reception", *scenes]:
            answers = drive([f"goto {scene}", "wait 3000"], "--debug", "--simulator")
            self.assertEqual(answers, [{"scene": scene, "errors": [], "missing": []}] * 2)

    def test_the_rubber_bands_room_is_entered_with_brackets_to_put_them_on(self):
        nodes = drive(["goto orthodontist_3", "down 160 100", "up 160 100", "look"])[-1]["nodes"]
        brackets = [node for node in nodes if "character/bracket" in node.get("image", "")]
        self.assertIn(len(brackets), (8, 16))

    def test_runs_repeat_and_a_shot_has_the_screens_pixels(self):
        with tempfile.TemporaryDirectory() as folder:
            shots = [Path(folder, "a shot.png"), Path(folder, "b.png")]
            runs = [
                drive(["goto menu", "away 60", "back", "wait 400", f"shot {shot}", "look"],
                      "--screen", "360x800", "--insets", "40,20", "--locale", "fr_FR")
                for shot in shots
            ]
            self.assertEqual(runs[0], runs[1])
            self.assertEqual(shots[0].read_bytes(), shots[1].read_bytes())
            self.assertEqual(struct.unpack(">II", shots[0].read_bytes()[16:24]), (360, 800))

    def test_bad_options_are_refused(self):
        for options in (["--screen", "0x0"], ["--screen", "640"], ["--edition", "none"]):
            done = subprocess.run([DRIVE, *options], input=b"", capture_output=True)
            self.assertNotEqual(done.returncode, 0, options)
            self.assertIn(options[0].encode(), done.stderr)


unittest.main()
