"""The fonts, as files to copy and as measures for fitting text."""

import functools
import struct
from dataclasses import dataclass
from pathlib import Path

from kit.tools import ContentError, Recipe, run


@dataclass(frozen=True)
class Font(Recipe):
    family: str
    style: str
    package: str

    def render(self, name):
        pattern = f"{self.family}:style={self.style}"
        paths = run("fc-list", "--format=%{file}\n", pattern).decode().splitlines()
        if not paths:
            raise ContentError(f"the font {self.family} is missing: install the package {self.package}")
        return Path(min(paths, key=len)).read_bytes()


REGULAR = Font("Andika", "Regular", "fonts-sil-andika")
BOLD = Font("Andika", "Bold", "fonts-sil-andika")
DEVANAGARI = Font("Lohit Devanagari", "Regular", "fonts-lohit-deva")


class Measures:
    """Reads a TrueType file's tables. Lengths are in ems; without shaping, widths are only close."""

    def __init__(self, data):
        self._data = data
        entries = (struct.unpack_from(">4s4xI", data, 12 + 16 * index) for index in range(self._read("H", 4)))
        self._tables = {tag.decode(): offset for tag, offset in entries}
        self._em = self._read("H", self._tables["head"] + 18)
        self._glyphs = self._read_character_map()

    def width(self, text):
        last = self._read("H", self._tables["hhea"] + 34) - 1
        return sum(self._read("H", self._tables["hmtx"] + 4 * min(self._glyph(character), last))
                   for character in text) / self._em

    def _glyph(self, character):
        return self._glyphs.get(ord(character), 0)

    def _read_character_map(self):
        start = self._tables["cmap"]
        maps = (start + self._read("I", start + 8 + 8 * index) for index in range(self._read("H", start + 2)))
        table = next(offset for offset in maps if self._read("H", offset) == 4)
        column = self._read("H", table + 6)
        glyphs = {}
        for row in range(table + 16, table + 16 + column, 2):
            last, first = self._read("H", row - 2), self._read("H", row + column)
            delta, jump = self._read("H", row + 2 * column), self._read("H", row + 3 * column)
            for code in range(first, min(last, 0xFFFE) + 1):
                glyph = self._read("H", row + 3 * column + jump + 2 * (code - first)) if jump else code
                glyphs[code] = (glyph + delta) & 0xFFFF if glyph else 0
        return glyphs

    def _read(self, kind, offset):
        return struct.unpack_from(">" + kind, self._data, offset)[0]


@functools.cache
def measures(font):
    return Measures(font.render(""))


def is_devanagari(text):
    return any("\u0900" <= character <= "\u097f" for character in text)


def font_for(text, bold=True):
    return DEVANAGARI if is_devanagari(text) else BOLD if bold else REGULAR
