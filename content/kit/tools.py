"""The ground that the kit stands on: recipes, errors and the outside programs."""

import functools
import hashlib
import inspect
import subprocess
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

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
        return hashlib.sha256(_code_of(type(self)) + repr(self).encode()).hexdigest()[:20]


@functools.cache
def _code_of(kind):
    """A change to the code that renders a kind of recipe makes its files again."""
    return hashlib.sha256(Path(inspect.getfile(kind)).read_bytes()).digest()


def run(program, *arguments, feed=b"", folder=None):
    """Runs an outside program on `feed` and returns its output."""
    try:
        result = subprocess.run([program, *map(str, arguments)], input=feed, capture_output=True, cwd=folder)
    except FileNotFoundError:
        raise ContentError(f"{program} is missing: install the package {_PACKAGE_OF[program]}") from None
    if result.returncode != 0:
        raise ContentError(f"{program} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
