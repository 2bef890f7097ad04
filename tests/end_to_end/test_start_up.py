"""What ./run and the app say when they are started wrongly: they stop at once, and say what was wrong."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PATIENCE = 60  # seconds


class StartedWrongly(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def copy_of_run(self):
        """A copy of ./run whose set-up step leaves a mark and stops, as if the build failed."""
        shutil.copy(ROOT / "run", self.folder / "run")
        (self.folder / "scripts").mkdir()
        setup = self.folder / "scripts" / "setup"
        setup.write_text(f"#!/bin/sh\ntouch {self.folder / 'set_up'}\nexit 1\n")
        setup.chmod(0o755)

        def run(*arguments):
            (self.folder / "set_up").unlink(missing_ok=True)
            return subprocess.run([self.folder / "run", *map(str, arguments)], capture_output=True, text=True,
                                  timeout=PATIENCE, env={"PATH": os.environ["PATH"], "HOME": str(self.folder)})
        return run

    def assets_folder(self):
        assets = self.folder / "assets"
        assets.mkdir(exist_ok=True)
        (assets / "Login_Popup.png").write_bytes(b"")
        return assets

    def test_run_checks_the_options_before_it_builds_or_starts_anything(self):
        run = self.copy_of_run()
        for arguments, named in [(["--bogus"], "--bogus"), (["--server"], "--server"),
                                 (["--data", "here", "there"], "there"), (["--verbose", "-x"], "-x"),
                                 (["--renderer", "vulkan"], "vulkan"), (["--renderer=GL"], "GL"),
                                 (["--server", "school.example"], "school.example"),
                                 (["--store-page", "file:///etc/passwd"], "file:///etc/passwd")]:
            with self.subTest(arguments=arguments):
                refused = run(*arguments)
                self.assertEqual(refused.returncode, 2)
                self.assertIn(named, refused.stderr)
                self.assertIn("./run --help", refused.stderr)
                self.assertFalse((self.folder / "set_up").exists())
                self.assertEqual(refused.stdout, "")

        accepted = run("--verbose", f"--assets={self.assets_folder()}", "--data", "here", "--server",
                       "http://school.example/")
        self.assertTrue((self.folder / "set_up").exists(), accepted.stderr)

        # ./run keeps its own list of the app's options: each that the app lists must pass it, and its help
        # must name it.
        listed = subprocess.run([ROOT / "build" / "pelvoni_zuvo", "--help"], capture_output=True, text=True,
                                timeout=PATIENCE).stdout
        options = re.findall(r"^\s+(?:-\w,)?(--[\w-]+)( TEXT)?", listed, re.MULTILINE)
        self.assertIn(("--renderer", " TEXT"), options)
        good = {"--server": "https://school.example/pelvoni_kids/", "--store-page": "https://example/app",
                "--assets": self.assets_folder(), "--data": self.folder / "data", "--renderer": "cpu"}
        help_of_run = run("--help")
        for option, takes_a_value in options:
            with self.subTest(option=option):
                self.assertRegex(help_of_run.stdout, rf"(?m)^\s+(-\w,)?{option}\b")
                if option in ("--help", "-h"):
                    continue
                accepted = run(option, good[option]) if takes_a_value else run(option)
                self.assertTrue((self.folder / "set_up").exists(), accepted.stderr)

    def test_run_says_what_the_app_would_of_a_folder_that_cannot_serve(self):
        run = self.copy_of_run()
        empty = self.folder / "empty"
        empty.mkdir()
        (self.folder / "file").write_text("")
        for arguments in (["--assets", self.folder / "nowhere"], ["--assets", empty],
                          ["--data", self.folder / "file"], ["--data", self.folder / "file" / "below"]):
            with self.subTest(arguments=arguments):
                refused = run(*arguments)
                app = subprocess.run([ROOT / "build" / "pelvoni_zuvo", *arguments], capture_output=True,
                                     text=True, timeout=PATIENCE, env={"HOME": str(self.folder)})
                self.assertEqual((refused.returncode, app.returncode), (2, 1))
                self.assertEqual(refused.stderr, app.stderr)
                self.assertEqual(len(app.stderr.splitlines()), 1, app.stderr)
                self.assertFalse((self.folder / "set_up").exists())

    def test_run_answers_help_at_once_with_its_own_defaults(self):
        answer = self.copy_of_run()("--help")
        self.assertEqual(answer.returncode, 0)
        self.assertFalse((self.folder / "set_up").exists())
        self.assertIn("Usage: ./run", answer.stdout)
        self.assertIn(f"{self.folder}/.local/share/pelvoni-zuvo-demo/app", answer.stdout)
        self.assertNotIn("8642", answer.stdout)

    def test_without_a_display_run_says_so_before_the_demo_school_starts(self):
        ended = subprocess.run([ROOT / "run"], capture_output=True, text=True, timeout=10 * PATIENCE,
                               env={"PATH": os.environ["PATH"], "HOME": str(self.folder)})
        self.assertEqual(ended.returncode, 1)
        self.assertIn("No window can be opened: this app needs a display", ended.stderr)
        self.assertNotIn("demo school", ended.stderr)
        self.assertEqual(ended.stdout, "")

    def test_the_app_refuses_an_assets_folder_without_its_files(self):
        empty = self.folder / "empty"
        (empty / "pictures").mkdir(parents=True)
        (empty / "notes.txt").write_text("not a picture")
        for assets, told in [(self.folder / "nowhere", "There is no assets folder"),
                             (empty, "holds none of the app's pictures, sounds and data lists")]:
            with self.subTest(assets=assets.name):
                refused = subprocess.run(
                    [ROOT / "build" / "pelvoni_zuvo", "--assets", assets, "--data", self.folder / "data"],
                    capture_output=True, text=True, timeout=PATIENCE, env={"HOME": str(self.folder)})
                self.assertEqual(refused.returncode, 1)
                self.assertIn(told, refused.stderr)
                self.assertIn(str(assets), refused.stderr)
                self.assertIn("--assets", refused.stderr)


if __name__ == "__main__":
    unittest.main()
