"""Finds the content modules and lets each describe its files."""

import hashlib
import importlib
import traceback
from contextlib import contextmanager

from builder.content import Content
from kit.tools import LETTER_TABLES, PROJECT, WORKSHEET_TABLE, ContentError

SOURCES = PROJECT / "content"
AREAS = ("app", "menus", "dispatch", "activities")


def fingerprint_of_sources():
    """Changes whenever anything that a module may read changes."""
    digest = hashlib.sha256()
    for path in [*sorted(SOURCES.rglob("*")), WORKSHEET_TABLE, LETTER_TABLES]:
        if path.is_file() and path.suffix not in (".pyc", ".md"):
            digest.update(path.relative_to(PROJECT).as_posix().encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


def find():
    paths = [path.relative_to(SOURCES) for area in AREAS for path in sorted((SOURCES / area).rglob("*.py"))]
    with _telling_the_line():
        return [importlib.import_module(".".join(path.with_suffix("").parts))
                for path in paths if path.stem != "__init__"]


def describe_all(modules):
    """Calls every module's `describe`, and then every module's `finish`."""
    content = Content()
    for step in ("describe", "finish"):
        for module in modules:
            function = getattr(module, step, None)
            if function and function.__module__ == module.__name__:
                content.author = module.__name__
                with _telling_the_line(module.__file__):
                    function(content)
    return content


@contextmanager
def _telling_the_line(file=None):
    """Adds to an error the last line that led to it, in `file` or at the top level of any source."""
    try:
        yield
    except ContentError as error:
        frames = traceback.extract_tb(error.__traceback__)
        place = [frame for frame in frames if frame.filename == file or frame.name == "<module>"][-1]
        raise ContentError(f"{place.filename}:{place.lineno}: {error}") from error
