"""The engine alone sees SDL, GL and curl: what the rest of the code includes of it is plain C++."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ENGINE = ROOT / "src" / "engine"
ROOTS = [ROOT / "src", ROOT / "tests", ROOT / "tools"]
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
ANGLED = re.compile(r"^\s*#\s*include\s*<([^>]+)>", re.M)
# The standard library's headers have no extension; fmt stands in for <format> until the compiler has it.
PLAIN = re.compile(r"^[a-z_0-9]+$|^fmt/")
PLATFORM = re.compile(r"^(SDL|GLES|GL/|EGL|KHR|curl)")


def included_by(header):
    """The project's headers that `header` includes, directly or through others, and itself."""
    found, waiting = set(), [header]
    while waiting:
        path = waiting.pop()
        if path in found:
            continue
        found.add(path)
        for name in QUOTED.findall(path.read_text()):
            waiting += [base / name for base in [path.parent, *ROOTS] if (base / name).is_file()][:1]
    return found


class Headers(unittest.TestCase):
    def test_none_outside_the_engine_pulls_in_the_platform(self):
        headers = [path for folder in ROOTS for path in folder.rglob("*.h")]
        outside = [path for path in headers if not path.is_relative_to(ENGINE)]
        self.assertGreater(len(outside), 50)
        for header in outside:
            for path in included_by(header):
                for name in ANGLED.findall(path.read_text()):
                    if path.is_relative_to(ENGINE):
                        self.assertRegex(name, PLAIN, f"{path.relative_to(ROOT)}, through {header.name}")
                    else:
                        self.assertNotRegex(name, PLATFORM, f"{path.relative_to(ROOT)}")


if __name__ == "__main__":
    unittest.main()
