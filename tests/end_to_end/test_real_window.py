"""The real program and the demo server on a virtual display, driven by mouse and keyboard alone."""

import json
import os
import plistlib
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from activities.letter_tracing.characters import read_characters

BUILD = Path(__file__).resolve().parents[2] / "build"
PATIENCE = 60  # seconds
CAPITAL_L = 1149
CAPITAL_OFFSET = 88j

SUBTOPIC = {"subtopicId": 1, "SubtopicName": "L", "SubtopicDisplayOrder": 1, "Total Worksheet": 1,
            "Worksheet": [{"worksheet1": CAPITAL_L}]}
TOPIC = {"topicId": 1, "TopicName": "Letters", "TopicDisplayOrder": 1, "SubTopic": [SUBTOPIC]}
SYLLABUS = {"syllabus": {"Subject": [{"SubjectId": 1, "SubjectName": "english", "Topic": [TOPIC]}]}}


class RealWindow(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.log = self.folder / "log"
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.folder), "SDL_AUDIODRIVER": "dummy",
                            "DBUS_SESSION_BUS_ADDRESS": "disabled:"}  # keeps the user's keyring out of it
        (self.folder / "demo_syllabus.json").write_text(json.dumps(SYLLABUS))

        display = self.start("Xvfb", "-displayfd", 1, "-screen", 0, "1024x768x24", "-noreset")
        self.environment["DISPLAY"] = ":" + display.stdout.readline().strip()
        server = self.start(BUILD / "demo_server", "--content", self.folder, "--uploads", self.folder / "uploads",
                            "--user", "asha", "--password", "Mango-7")
        self.app = self.start(BUILD / "pelvoni_zuvo", "--verbose", "--server", server.stdout.readline().strip())

    def start(self, *command):
        process = self.enterContext(subprocess.Popen(
            map(str, command), env=self.environment, text=True, stdout=subprocess.PIPE,
            stderr=self.enterContext(self.log.open("a"))))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, timeout=PATIENCE)

    def point_at(self, x, y):
        self.xdotool("mousemove", round(x), round(768 - y))

    def click(self, x, y):
        self.point_at(x, y)
        self.xdotool("click", 1, "sleep", 0.4)

    def wait_until(self, happened, what, meanwhile=lambda: time.sleep(0.1)):
        deadline = time.monotonic() + PATIENCE
        while not happened():
            self.assertLess(time.monotonic(), deadline, f"{what} never came:\n{self.log.read_text()}")
            meanwhile()

    def shows(self, screen):
        return lambda: f"Now showing {screen}" in self.log.read_text()

    def click_through_to(self, screen, x, y):
        """Screens take no touches while their entrance plays, so this clicks as often as a child would."""
        self.wait_until(self.shows(screen), screen, lambda: self.click(x, y))

    def sign_in(self):
        self.wait_until(self.shows("Login_Page"), "the login screen")
        self.xdotool("search", "--name", "PelvoniZuvo", "windowfocus", "--sync")
        self.click(625, 437)
        self.xdotool("type", "ashax")
        self.xdotool("key", "BackSpace", "key", "Tab")
        self.xdotool("type", "Mango-7")
        self.xdotool("key", "shift+Tab", "key", "Tab")  # to the name and back, which leaves both as they are
        self.xdotool("sleep", 0.5)
        self.click(512, 200 + 80)  # once, while the keyboard still holds the panel up
        self.wait_until(self.shows("Character_Selection"), "the choice of character")
        self.xdotool("key", "Escape")  # the message that names the class

    def trace(self, name):
        letter = next(each for each in read_characters() if (each.kind, each.name) == ("CAPITAL", name))
        for line in letter.centre_lines():
            points = [point + CAPITAL_OFFSET for point in line]
            self.point_at(points[0].real, points[0].imag)
            self.xdotool("mousedown", 1)
            for point in points:
                self.point_at(point.real, point.imag)
            self.xdotool("mouseup", 1)

    def test_a_child_signs_in_and_traces_a_letter_and_the_school_gets_the_record(self):
        self.sign_in()
        self.click_through_to("MainLevelScreen", 680, 350)
        self.click_through_to("TopicLevelScreen", 460, 420)
        self.click_through_to("LevelScreen_IceLand", 490, 505)
        self.click_through_to("Letter_Tracing", 323, 86)
        self.trace("L")

        upload = self.folder / "uploads" / "PlayedWorksheetDataOfUser1.plist"
        self.wait_until(upload.exists, "the upload")
        record = plistlib.loads(upload.read_bytes())[f"Worksheet{CAPITAL_L}"]
        self.assertEqual((record["TotalPlayed"], record["TotalStar"]), (1, 5))

        self.app.terminate()
        self.assertEqual(self.app.wait(PATIENCE), 0)
        self.assertNotIn("Mango-7", self.log.read_text().partition("Now showing")[2])
        stored = (self.folder / ".local/share/pelvoni-zuvo/preferences.plist").read_text()
        self.assertIn("Girl", stored)
        self.assertNotIn("Mango-7", stored)


class WithoutWhatItNeeds(unittest.TestCase):
    def test_no_display_and_no_assets_each_give_one_sentence(self):
        for arguments, complaint in (([], "display"), (["--assets", "nowhere"], "assets folder")):
            with self.subTest(complaint), tempfile.TemporaryDirectory() as home:
                ended = subprocess.run([BUILD / "pelvoni_zuvo", *arguments], env={"HOME": home}, text=True,
                                       capture_output=True, timeout=PATIENCE)
                self.assertEqual(ended.returncode, 1)
                self.assertEqual(len(ended.stderr.splitlines()), 1, ended.stderr)
                self.assertIn(complaint, ended.stderr)
