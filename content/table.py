"""The worksheet table of src/dispatch/worksheets.tsv, whose keys say what content to make."""

import json
from dataclasses import dataclass
from functools import cache

from kit.tools import WORKSHEET_TABLE, ContentError


@dataclass(frozen=True)
class Row:
    """One worksheet. An outcome is a tuple of createScene arguments, in which a key list is one tuple."""

    number: int
    activity: str
    fade: bool
    outcomes: tuple

    @property
    def keys(self):
        """Every key that the worksheet can ask for, once each: it needs content for all of them."""
        arguments = (argument for outcome in self.outcomes for argument in outcome)
        lists = (argument if isinstance(argument, tuple) else (argument,) for argument in arguments)
        return _once_each(key for listed in lists for key in listed if isinstance(key, str))


def rows(activity=None):
    """The worksheets by rising number: all of them, or those of one activity class."""
    chosen = [row for row in _all_rows() if activity in (None, row.activity)]
    if not chosen:
        raise ContentError(f"the worksheet table has no activity named {activity!r}")
    return chosen


def outcomes(activity):
    """Every tuple of arguments that the class can be opened with, once each, in the table's order."""
    return _once_each(outcome for row in rows(activity) for outcome in row.outcomes)


def keys(activity):
    """Every key that the class can be given, once each, in the table's order."""
    return _once_each(key for row in rows(activity) for key in row.keys)


@cache
def _all_rows():
    lines = WORKSHEET_TABLE.read_text(encoding="utf-8").splitlines()
    return [_read_row(number, line) for number, line in enumerate(lines, 1) if not line.startswith("#")]


def _read_row(number, line):
    try:
        return _parse_row(*line.split("\t"))
    except (TypeError, ValueError):
        raise ContentError(f"{WORKSHEET_TABLE.name}, line {number}, is not a row of tab-separated number, "
                           f"activity, opening, draw and arguments: {line}") from None


def _parse_row(number, activity, opening, _draw, arguments=""):
    return Row(int(number), activity, opening == "fade", tuple(map(_parse_outcome, arguments.split(" | "))))


def _parse_outcome(text):
    return tuple(tuple(value) if isinstance(value, list) else value for value in json.loads(f"[{text}]"))


def _once_each(values):
    return list(dict.fromkeys(values))
