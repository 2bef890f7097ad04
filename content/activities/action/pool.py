"""The pool search: sixteen swim tubes ride a waving pool, each with a toy standing in it, and a board on the
lifeguard's chair shows the one to find."""

import math

import table
from activities.action.search_toys import ToyFit, search_entry
from kit.files import backdrop, picture, plist
from kit.palette import BLUE, CORAL, CREAM, INK, RED, SAND, WATER, WHITE, darker, lighter
from kit.sound import voice
from kit.svg import circle, ellipse, gradient, path, radial, rect, stroke

ACTIVITY = "SwimingPoolView"
PEARL = "Swimming_Pool_pearl.png"
POOL_TOP = 100  # from the frame's top: the deck shows above the water

# A toy stands in its tube, its foot at (138, 50): pictures about 112 high, words at 0.5 at most.
TOY_FIT = ToyFit(picture_scale=0.2, font_size=100, wrap_width=400, width=130, height=84, most=0.42)
# A word stands on the board's y 560 and grows upward, over its face, which is 176 across and 160 above that.
BOARD_FIT = ToyFit(picture_scale=0.28, font_size=80, wrap_width=400, width=160, height=140, most=1.0)
BOARD_TAG = 5  # any tag works, so long as its matches carry it too


def _deck():
    tiles = [rect(x, y, 62, 62, CREAM if (x // 64 + y // 64) % 2 else SAND, 6)
             for x in range(0, 1024, 64) for y in range(0, 140, 64)]
    return backdrop(rect(0, 0, 1024, 768, SAND), tiles)


def _water():
    """The whole frame: the pool, with the deck's coping along its top edge."""
    light = [stroke(f"M{x} {y}q20-10 40 0t40 0", WHITE, 4, opacity=0.35, stroke_linecap="round")
             for x, y in ((90, 200), (300, 330), (620, 180), (820, 420), (150, 560), (480, 640), (760, 700),
                          (950, 250), (40, 420), (560, 470))]
    coping = rect(-10, POOL_TOP - 20, 1044, 26, WHITE, 10)
    water = rect(0, POOL_TOP, 1024, 768 - POOL_TOP, gradient(lighter(WATER, 0.15), darker(BLUE, 0.1)))
    return picture(1024, 768, water, light, coping)


def _tube():
    """276 x 160, its hole around (138, 104) from the top, where the toy's foot stands. Small enough that the
    tubes, which ride as close as 195 apart side by side and 88 one above the other, keep apart."""
    x, y, rx, ry, hx, hy = 138, 104, 66, 28, 32, 12
    ring = [ellipse(x, y + 5, rx, ry, darker(CORAL, 0.2)), ellipse(x, y, rx, ry, CORAL)]

    def at(a, radius_x, radius_y):
        return f"{x + radius_x * math.cos(a):.1f} {y + radius_y * math.sin(a):.1f}"

    stripes = [path(f"M{at(a, rx, ry)}A{rx} {ry} 0 0 1 {at(a + 0.5, rx, ry)}L{at(a + 0.5, hx, hy)}"
                    f"A{hx} {hy} 0 0 0 {at(a, hx, hy)}Z", WHITE) for a in (math.pi * k / 2 + 0.3 for k in range(4))]
    hole = [ellipse(x, y, hx, hy, darker(WATER, 0.25)), ellipse(x, y + 3, hx - 5, hy - 4, WATER)]
    shine = stroke(f"M{x - 47} {y - 11}Q{x - 30} {y - 25} {x - 5} {y - 27}", WHITE, 5, opacity=0.7,
                   stroke_linecap="round")
    return picture(276, 160, ellipse(x, y + 16, rx + 6, ry - 6, darker(BLUE, 0.2), opacity=0.3), ring, stripes,
                   hole, shine)


def _chair():
    """Drawn at (53, 600), so that its left part lies beyond the frame; the board shows at (105, 560) up, so
    its dark face, on which the white word reads, reaches 20 below that, from the frame's y 540 to 720."""
    # It has no legs: below it the first tube's toy stands up to y 510.
    sign = [rect(102, 40, 196, 200, darker(RED, 0.15), 26), rect(112, 50, 176, 180, darker(BLUE, 0.45), 20)]
    return picture(300, 340, sign)


def _pearl():
    return picture(400, 400, circle(200, 200, 170, radial(WHITE, "#eeeeee", "#c8c8c8")),
                   circle(140, 135, 40, WHITE, opacity=0.9))


def describe(content):
    content.add_all({
        "Swimming_Pool_background.jpg": _deck(),
        "Swimming_Pool_water.png": _water(),
        "Swimming_Pool_tube.png": _tube(),
        "Swimming_Pool_chair_popup.png": _chair(),
        PEARL: _pearl(),
    })
    content.share("select the right answer.ogg", voice("Select the right answer."))
    entries = {}
    for key in table.keys(ACTIVITY):
        pearl = PEARL if key.endswith("_PEARL") else None
        entry = search_entry(content, key, ACTIVITY, 16, 5, BOARD_TAG, TOY_FIT, BOARD_FIT, pearl=pearl)
        entry["Target"]["Pos_X"] = 105  # its default, 50, would put half the board beyond the frame
        entries[key] = entry
    content.add("swimmingPool.plist", plist(entries))
    content.instruct("SwimingPoolView", "Tap every one that matches the board", at=(620, 700), size=32, colour=INK)
    content.serve(ACTIVITY, keys=entries)
