"""Colouring pages from the vocabulary: the white area to colour, whose alpha is where paint shows, and its
lines, drawn over the paint. Both come from one piece of art, so they always meet."""

import re

from kit import picture_set
from kit.palette import INK, WHITE, channels
from kit.svg import group, place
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
    return text(words, x, y, size, fill="none", stroke=INK, stroke_width=line_width)
