"""The porthole search: under the sea, below the hull of a little submarine, twelve round windows float, each
with a toy, and a board on the hull shows the one to find."""

import math

import table
from activities.action.search_toys import ToyFit, search_entry
from kit.files import picture, plist
from kit.palette import GOLD, INK, NIGHT, ORANGE, WHITE, YELLOW, darker
from kit.sound import voice
from kit.svg import circle, ellipse, path, rect, stroke

ACTIVITY = "SubMarine_View"
GLASS = "#8fd3e6"  # the toys' words come in eight colours, yellow and dark green among them
PORTHOLE = (230, 240)
WINDOW_CENTRE = (115, 100)  # from the picture's top: the toy's middle stands 140 above the foot
WINDOW_RADIUS = 72  # the rows stand 158 apart: a gap between them, and the top right one under the board
GLASS_RADIUS = WINDOW_RADIUS - 18

# In the porthole, a picture is about 100 across, a word fits the glass, and no larger than 0.6.
TOY_FIT = ToyFit(picture_scale=0.25, font_size=85, wrap_width=330, width=110, height=90, most=0.6)
# The board's face is 92 high: a word keeps clear of its edges, its tall letters too.
BOARD_FIT = ToyFit(picture_scale=0.3, font_size=85, wrap_width=300, width=200, height=80, most=1.0)


def _hull():
    """The lower part of the submarine, across the top of the frame; drawn at (512, 631), so 274 high."""
    hull = path("M-20 0H1044V150Q900 250 512 262Q124 250-20 150Z", "#f6c342")
    band = path("M-20 120Q124 216 512 226Q900 216 1044 120V150Q900 250 512 262Q124 250-20 150Z", ORANGE)
    rivets = [circle(x, 70 + 0.00006 * (x - 512) ** 2, 5, darker(YELLOW, 0.25)) for x in range(40, 1000, 64)]
    lamp = [rect(470, 226, 84, 30, NIGHT, 10), ellipse(512, 262, 30, 10, "#fff6b0")]
    return picture(1024, 274, hull, band, rivets, lamp)


def _board():
    """Hangs from the hull at (831, 592); the target's middle is at (835, 625), in the board's middle, whose
    bottom stays above the top right porthole."""
    chains = [stroke(f"M{x} 0V20", darker(GOLD, 0.3), 6) for x in (50, 230)]
    return picture(280, 190, chains, rect(8, 10, 264, 112, darker(NIGHT, 0.2), 24),
                   rect(18, 20, 244, 92, NIGHT, 18), rect(18, 20, 244, 92, None, 18, stroke=WHITE, stroke_width=3))


def _porthole(closed=False):
    x, y = WINDOW_CENTRE
    rim = [circle(x, y, WINDOW_RADIUS, darker(GOLD, 0.25)), circle(x, y, WINDOW_RADIUS - 6, GOLD)]
    bolts = [circle(x + (WINDOW_RADIUS - 9) * math.cos(a), y + (WINDOW_RADIUS - 9) * math.sin(a), 4,
                    darker(GOLD, 0.35)) for a in (math.pi * k / 4 for k in range(8))]
    glass = GLASS_RADIUS
    if closed:
        inside = [circle(x, y, glass, "#8fa3b8"), circle(x, y, glass, None, stroke="#6b7f94", stroke_width=6),
                  rect(x - 32, y - 7, 64, 14, "#6b7f94", 7)]
    else:
        shine = f"M{x - 0.7 * glass} {y - 0.43 * glass}Q{x - 0.43 * glass} {y - 0.79 * glass} {x} {y - 0.86 * glass}"
        inside = [circle(x, y, glass, GLASS), path(shine, None, stroke=WHITE, stroke_width=7, stroke_linecap="round")]
    trail = [circle(x + dx, y + dy, r, WHITE, opacity=0.5) for dx, dy, r in ((-10, 86, 6), (6, 104, 4))]
    return picture(*PORTHOLE, trail, rim, bolts, inside)


def describe(content):
    content.add_all({
        "Submarine_bg.png": _hull(),
        "Submarine_BoardFind.png": _board(),
        "Submarine_toy.png": _porthole(),
        "Submarine_toy_Close.png": _porthole(closed=True),
    })
    content.share("select the right answer.ogg", voice("Select the right answer."))
    entries = {key: search_entry(content, key, ACTIVITY, 12, 4, 10, TOY_FIT, BOARD_FIT)
               for key in table.keys(ACTIVITY)}
    content.add("subMarine_view.plist", plist(entries))
    content.instruct("SubMarine_View", "Tap every one that matches the board", at=(470, 692), size=32, colour=INK)
    content.serve(ACTIVITY, keys=entries)
