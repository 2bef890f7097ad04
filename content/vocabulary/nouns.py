"""The things of things.txt, and the spellings under which worksheet keys name them."""

import re
from dataclasses import dataclass
from pathlib import Path

from kit.tools import ContentError


@dataclass(frozen=True)
class Thing:
    name: str  # unique: "heart organ"
    word: str  # what a child reads and hears: "heart"
    category: str
    icon: str | None  # its name in the picture set; None where we draw it ourselves
    spellings: tuple = ()


_LINE = re.compile(r"(?P<name>[^(=|]+?)(?: \((?P<word>.+)\))?(?: = (?P<icon>\S+))?(?: \| (?P<spellings>.+))?")


def plain(text):
    """The text without what keys vary at will: case, spaces, hyphens and underscores."""
    return re.sub(r"[ _-]", "", text).lower()


def _read_things():
    category = None
    for line in Path(__file__).with_name("things.txt").read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            category = line.strip("[]")
        elif line and not line.startswith("#"):
            if not (fields := _LINE.fullmatch(line)):
                raise ContentError(f"things.txt has a malformed line: {line}")
            name, word, icon, spellings = fields.groups()
            yield Thing(name, word or name, category, icon, tuple(spellings.split(", ")) if spellings else ())


THINGS = tuple(_read_things())
_BY_SPELLING = {plain(spelling): each for each in THINGS for spelling in (each.name, *each.spellings)}


def find_thing(spelling):
    """The thing of this name or spelling, or None."""
    return _BY_SPELLING.get(plain(spelling))


def thing(name):
    if found := find_thing(name):
        return found
    raise ContentError(f"the vocabulary has no thing named {name!r}")


def things(names):
    """The things of a list such as "apple, sweet lime"."""
    return tuple(thing(name) for name in names.split(", "))


def things_in(*categories):
    found = tuple(each for each in THINGS if each.category in categories)
    if unknown := set(categories) - {each.category for each in found}:
        raise ContentError(f"the vocabulary has no category named {unknown.pop()!r}")
    return found
