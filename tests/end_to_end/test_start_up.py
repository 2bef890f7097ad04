"""What ./run and the app say when they are started wrongly: they stop at once, and say what was wrong."""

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

    def test_run_checks_the_options_before_it_builds_or_starts_anything(self):
        """A copy of ./run whose set-up step leaves a mark and stops, as if the build failed."""
        shutil.copy(ROOT / "run", self.folder / "run")
        (self.folder / "scripts").mkdir()
        setup = self.folder / "scripts" / "setup"
        setup.write_text(f"#!/bin/sh\ntouch {self.folder / 'set_up'}\nexit 1\n")
        setup.chmod(0o755)

        def run(*arguments):
            return subprocess.run([self.folder / "run", *arguments], capture_output=True, text=True,
                                  timeout=PATIENCE)

        for arguments, named in [(["--bogus"], "--bogus"), (["--server"], "--server"),
                                 (["--data", "here", "there"], "there"), (["--verbose", "-x"], "-x")]:
            with self.subTest(arguments=arguments):
                refused = run(*arguments)
                self.assertEqual(refused.returncode, 2)
                self.assertIn(named, refused.stderr)
                self.assertIn("./run --help", refused.stderr)
                self.assertFalse((self.folder / "set_up").exists())
                self.assertEqual(refused.stdout, "")

        accepted = run("--verbose", "--assets=there", "--data", "here", "--server", "http://school.example/")
        self.assertTrue((self.folder / "set_up").exists(), accepted.stderr)

        # ./run keeps its own list of the app's options: each that the app lists must pass it.
        listed = subprocess.run([ROOT / "build" / "pelvoni_zuvo", "--help"], capture_output=True, text=True,
                                timeout=PATIENCE).stdout
        options = re.findall(r"^\s+(?:-\w,)?(--[\w-]+)( TEXT)?", listed, re.MULTILINE)
        self.assertIn(("--renderer", " TEXT"), options)
        for option, takes_a_value in options:
            with self.subTest(option=option):
                (self.folder / "set_up").unlink(missing_ok=True)
                accepted = run(option, "cpu") if takes_a_value else run(option)
                self.assertTrue((self.folder / "set_up").exists(), accepted.stderr)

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
