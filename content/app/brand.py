"""The app's name as art."""

from kit.palette import BLUE, CORAL, GOLD, GREEN, INK, ORANGE, PURPLE, TEAL, WHITE, darker
from kit.svg import group, place
from kit.text import text, text_width

_NAME = "Pelvoni Zuvo"
_COLOURS = (CORAL, ORANGE, GOLD, GREEN, TEAL, BLUE, PURPLE)
_SIZE = 100
_SPACING = 3


def _letters():
    """Each letter with its colour and its place along a gentle arch."""
    advances = [text_width(letter, _SIZE) + _SPACING for letter in _NAME]
    left = -sum(advances) / 2
    for index, (letter, advance) in enumerate(zip(_NAME, advances)):
        x = left + advance / 2
        left += advance
        yield letter, _COLOURS[index % len(_COLOURS)], x, x * x / 3600, x / 32


def _plump(letter, colour, grown, drop):
    return text(letter, 0, drop, _SIZE, colour, outline=colour, outline_width=grown)


def wordmark(x, y, scale=1):
    """About 660 x 130 at scale 1."""
    shadows, rims, faces = [], [], []
    for letter, colour, *spot, tilt in _letters():
        shadows.append(place(_plump(letter, INK, 13, drop=9), *spot, rotate=tilt))
        rims.append(place(_plump(letter, WHITE, 13, drop=2), *spot, rotate=tilt))
        face = _plump(letter, darker(colour, 0.25), 2, drop=4) + _plump(letter, colour, 2, drop=0)
        faces.append(place(face, *spot, rotate=tilt))
    return place([group(shadows, opacity=0.16), rims, faces], x, y, scale)
