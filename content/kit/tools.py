"""The ground that the kit stands on: recipes, errors and the outside programs."""

import functools
import hashlib
import inspect
import subprocess
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

# The app's own tables, from which the modules learn what to make.
WORKSHEET_TABLE = PROJECT / "src" / "dispatch" / "worksheets.tsv"
LETTER_TABLES = PROJECT / "src" / "activities" / "letter_tracing" / "letters.txt"

_PACKAGE_OF = {
    "rsvg-convert": "librsvg2-bin",
    "pngtopnm": "netpbm",
    "pnmtojpeg": "netpbm",
    "espeak-ng": "espeak-ng",
    "oggenc": "vorbis-tools",
    "fc-list": "fontconfig",
    "npm": "npm",
}


class ContentError(Exception):
    """Stops the build with a message for the author, and no traceback."""


class Recipe:
    """All that decides a file's bytes. Each kind is a frozen dataclass of plain values."""

    def render(self, name):
        """The bytes of the file called `name`."""
        raise NotImplementedError

    def fingerprint(self):
        return digest(_code_of(type(self)) + repr(self), 20)


def digest(text, length=10):
    """Hex digits that stand for the text, the same in every run."""
    return hashlib.sha256(text.encode()).hexdigest()[:length]


@functools.cache
def _code_of(kind):
    """A change to the code that renders a kind of recipe makes its files again."""
    return digest(Path(inspect.getfile(kind)).read_text(encoding="utf-8"))


def run(program, *arguments, feed=b"", folder=None):
    """Runs an outside program on `feed` and returns its output."""
    try:
        result = subprocess.run([program, *map(str, arguments)], input=feed, capture_output=True, cwd=folder)
    except FileNotFoundError:
        raise ContentError(f"{program} is missing: install the package {_PACKAGE_OF[program]}") from None
    if result.returncode != 0:
        raise ContentError(f"{program} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
