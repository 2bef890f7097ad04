"""Things to look at: in colour, as a shadow or as a colouring page.

A `source` is a name in the picture set, such as "red-apple", or art of our own in the same 32 x 32 square.
"""

import re

from kit import picture_set
from kit.palette import INK, WHITE, channels
from kit.picture_set import SIDE
from kit.svg import group, number, place

_PAINT = re.compile(r'\b(fill|stroke)="(?!none")([^"]*)"')
_STROKE_WIDTH = re.compile(r'(?<=stroke-width=")[\d.]+')


def _art_of(source):
    return source if source.lstrip().startswith("<") else picture_set.art_of(source)


def _fit(art, x, y, size, **placing):
    return place(place(art, -SIDE / 2, -SIDE / 2), x, y, size / SIDE, **placing)


def thing(source, x, y, size, **placing):
    """Fills a square of `size` about (x, y). `placing` may be `rotate`, `flip` or `opacity`."""
    return _fit(_art_of(source), x, y, size, **placing)


def tinted(art, colour):
    """Any art in one flat colour."""
    return group(_PAINT.sub(rf'\1="{colour}"', art), fill=colour)


def recoloured(source, swaps):
    """A new source, with colours swapped as in {"#f8312f": GREEN}."""
    return _PAINT.sub(lambda paint: f'{paint[1]}="{swaps.get(paint[2], paint[2])}"', _art_of(source))


def silhouette(source, x, y, size, colour=INK, **placing):
    return _fit(tinted(_art_of(source), colour), x, y, size, **placing)


def sticker(source, x, y, size, edge=6, colour=WHITE, **placing):
    """A thing with a rim `edge` pixels wide, which lifts it off a busy scene."""
    art, width = _art_of(source), 2 * edge * SIDE / size
    swollen = _STROKE_WIDTH.sub(lambda own: number(float(own[0]) + width), art)
    rim = group(tinted(swollen, colour), stroke=colour, stroke_width=width, stroke_linejoin="round")
    return _fit(rim + art, x, y, size, **placing)


def outline(source, x, y, size, line_width=4, colour=INK, **placing):
    """White areas inside lines `line_width` pixels wide. The darkest areas, such as eyes, stay dark."""

    def repaint(paint):
        kind, value = paint.groups()
        is_dark = value.startswith("#") and max(channels(value)) < 48
        return f'{kind}="{colour if kind == "stroke" or is_dark else WHITE}"'

    art = group(_PAINT.sub(repaint, _art_of(source)), stroke=colour, stroke_width=line_width * SIDE / size,
                stroke_linejoin="round")
    return _fit(art, x, y, size, **placing)
