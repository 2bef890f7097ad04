"""Finds the content modules and lets each describe its files."""

import hashlib
import importlib
import traceback

from builder.content import Content
from kit.tools import PROJECT, ContentError

SOURCES = PROJECT / "content"
AREAS = ("app", "menus", "dispatch", "activities")
WORKSHEET_TABLE = PROJECT / "src" / "dispatch" / "worksheets.tsv"
LETTER_TABLES = PROJECT / "src" / "activities" / "letter_tracing" / "letters.txt"


def fingerprint_of_sources():
    """Changes whenever anything that a module may read changes."""
    digest = hashlib.sha256()
    for path in [*sorted(SOURCES.rglob("*")), WORKSHEET_TABLE, LETTER_TABLES]:
        if path.is_file() and path.suffix not in (".pyc", ".md"):
            digest.update(path.relative_to(PROJECT).as_posix().encode() + b"\0" + path.read_bytes())
    return digest.hexdigest()


def find():
    paths = [path.relative_to(SOURCES) for area in AREAS for path in sorted((SOURCES / area).rglob("*.py"))]
    return [importlib.import_module(".".join(path.with_suffix("").parts))
            for path in paths if path.stem != "__init__"]


def describe_all(modules):
    """Calls every module's `describe`, and then every module's `finish`."""
    content = Content()
    for step in ("describe", "finish"):
        for module in modules:
            function = getattr(module, step, None)
            if function and function.__module__ == module.__name__:
                _run(function, module, content)
    return content


def _run(function, module, content):
    content.author = module.__name__
    try:
        function(content)
    except ContentError as error:
        raise ContentError(f"{_place_of(error, module)}: {error}") from error


def _place_of(error, module):
    """The module's own line that led to the error."""
    frames = traceback.extract_tb(error.__traceback__)
    lines = [frame.lineno for frame in frames if frame.filename == module.__file__]
    return f"{module.__file__}:{lines[-1]}"
