"""Colouring pages from the vocabulary: the white area to colour, whose alpha is where paint shows, and its
lines, drawn over the paint. Both come from one piece of art, so they always meet."""

import re

from kit import picture_set
from kit.palette import INK, WHITE, channels
from kit.svg import element, group, place, rect
from kit.text import text
from kit.things import silhouette

_PAINT = re.compile(r'\b(fill|stroke)="(?!none")([^"]*)"')


def _art_of(source):
    return source if source.lstrip().startswith("<") else picture_set.art_of(source)


def white(source, x, y, size):
    return silhouette(source, x, y, size, colour=WHITE)


def lines(source, x, y, size, line_width=5):
    """Only the lines, and the darkest spots such as eyes, so that the paint shows between them."""

    def repaint(paint):
        kind, value = paint.groups()
        dark = value.startswith("#") and max(channels(value)) < 48
        if kind == "stroke":
            return f'stroke="{INK}"'
        return f'fill="{INK if dark else "none"}"'

    side = picture_set.SIDE
    art = group(_PAINT.sub(repaint, _art_of(source)), fill="none", stroke=INK,
                stroke_width=line_width * side / size, stroke_linejoin="round", stroke_linecap="round")
    return place(place(art, -side / 2, -side / 2), x, y, size / side)


def white_text(words, x, y, size):
    return text(words, x, y, size, fill=WHITE)


def text_lines(words, x, y, size, line_width=6):
    """The letters' edge alone. A glyph made of overlapping strokes, such as the bowl and the tail of a 9, would
    show a line where they cross; the line is drawn twice as wide and masked off inside the letters."""
    outside = element("mask", rect(-4096, -4096, 8192, 8192, WHITE) + text(words, x, y, size, fill="#000000"),
                      id="outside-the-letters", maskUnits="userSpaceOnUse")
    return outside + group(text(words, x, y, size, fill="none", stroke=INK, stroke_width=2 * line_width),
                           mask="url(#outside-the-letters)")
