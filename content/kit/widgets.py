"""Panels and buttons. `panel` and `symbol` are art; the buttons are whole pictures."""

from kit.files import picture
from kit.palette import CREAM, GREEN, INK, ORANGE, WHITE, darker, lighter
from kit.svg import circle, ellipse, group, place, polygon, rect, star, stroke
from kit.text import text
from kit.things import tinted
from kit.tools import ContentError

_SPEAKER = polygon([(-32, -10), (-19, -10), (-2, -26), (-2, 26), (-19, 10), (-32, 10)], WHITE, 4)
_ARROW = stroke("M-28 0H26M4-25L29 0L4 25", WHITE, 15)

# White, in a square of 100 about the origin.
_SYMBOLS = {
    "home": polygon([(0, -32), (34, -1), (23, -1), (23, 28), (12, 28), (12, 5), (-12, 5), (-12, 28),
                     (-23, 28), (-23, -1), (-34, -1)], WHITE, 4),
    "levels": group(rect(x, y, 28, 28, WHITE, 8) for x in (-32, 4) for y in (-32, 4)),
    "replay": (stroke("M26 12A28 28 0 1 1 17-21", WHITE, 13)
               + polygon([(30, -34), (33, -7), (6, -10)], WHITE, 3)),
    "next": _ARROW,
    "back": place(_ARROW, flip=True),
    "up": place(_ARROW, rotate=-90),
    "down": place(_ARROW, rotate=90),
    "play": polygon([(-16, -26), (28, 0), (-16, 26)], WHITE, 6),
    "tick": stroke("M-28 2L-9 22L29-21", WHITE, 16),
    "cross": stroke("M-22-22L22 22M22-22L-22 22", WHITE, 16),
    "plus": stroke("M-27 0H27M0-27V27", WHITE, 16),
    "menu": stroke("M-26-22H26M-26 0H26M-26 22H26", WHITE, 12),
    "sound": _SPEAKER + stroke("M13-12Q21 0 13 12M25-24Q41 0 25 24", WHITE, 7),
    "mute": _SPEAKER + stroke("M15-11L37 11M37-11L15 11", WHITE, 8),
    "hint": (circle(0, -13, 25, WHITE) + polygon([(-17, 0), (17, 0), (9, 17), (-9, 17)], WHITE, 2)
             + stroke("M-9 27H9M-4 36H4", WHITE, 6)),
    "question": stroke("M-17-17C-16-38 19-37 18-16C17-4 0-5 0 10", WHITE, 13) + circle(0, 31, 8, WHITE),
    "lock": rect(-27, -7, 54, 41, WHITE, 9) + stroke("M-15-6V-17A15 15 0 0 1 15-17V-6", WHITE, 9),
    "star": star(0, 2, 40, WHITE),
    "share": (stroke("M20-24L-22 0L20 24", WHITE, 7) + circle(20, -24, 12, WHITE) + circle(-22, 0, 12, WHITE)
              + circle(20, 24, 12, WHITE)),
    "exit": stroke("M-2-29H-28V29H-2M-8 0H31M17-15L32 0L17 15", WHITE, 10),
}


def symbol(name, x, y, size, colour=WHITE):
    if name not in _SYMBOLS:
        raise ContentError(f'there is no symbol "{name}", only {", ".join(_SYMBOLS)}')
    return place(tinted(_SYMBOLS[name], colour), x, y, size / 100)


def panel(x, y, width, height, fill=CREAM, rim=ORANGE, radius=32, rim_width=10):
    """A card with a coloured rim and a little thickness, all inside the box whose top left is (x, y)."""
    depth = rim_width * 0.7
    return group(rect(x, y + depth, width, height - depth, darker(rim), radius),
                 rect(x, y, width, height - depth, rim, radius),
                 rect(x + rim_width, y + rim_width, width - 2 * rim_width, height - depth - 2 * rim_width,
                      fill, max(radius - rim_width, 0)))


def disc(x, y, size, colour):
    """The blank face of a round button, `size` across."""
    art = [circle(0, 2, 48, INK, opacity=0.18), circle(0, -1, 48, WHITE), circle(0, -1, 43, darker(colour)),
           ellipse(0, -3.5, 42, 40.5, colour), stroke("M-32-16A35 35 0 0 1-12-36", lighter(colour, 0.55), 5)]
    return place(art, x, y, size / 100)


def round_button(name, colour=ORANGE, size=96):
    return picture(size, size, disc(size / 2, size / 2, size, colour),
                   symbol(name, size / 2, size * 0.475, size * 0.6))


def word_button(words, width, height, colour=GREEN, symbol_name=None):
    """A pill with a word, and a symbol after it for those who cannot read yet."""
    rim = height * 0.06
    inner = height - 3 * rim
    middle = rim + inner * 0.47
    room = height * 0.55 if symbol_name else 0
    return picture(
        width, height,
        rect(0, rim, width, height - rim, INK, (height - rim) / 2, opacity=0.18),
        rect(0, 0, width, height - rim, WHITE, (height - rim) / 2),
        rect(rim, rim, width - 2 * rim, inner, darker(colour), inner / 2),
        rect(rim, rim, width - 2 * rim, inner * 0.91, colour, inner * 0.47),
        text(words, (width - room) / 2, middle, height * 0.44, WHITE, width - room - height * 0.6),
        symbol_name and symbol(symbol_name, width - height * 0.58, middle, height * 0.48))
