"""The floating islands of the subject map: 1 is language, 2 numbers, 3 the world around us, 4 revision.

An island's origin is its lower left corner. The map spells the subject's name on it by showing one letter
slot in each of 18 places. Every letter brings its own block, so a short name leaves no empty sign.
"""

import string

from kit import scenery
from kit.palette import (BLUE, BROWN, CORAL, CREAM, FOREST, GOLD, GRASS, GREEN, INK, LIME, ORANGE, PINK,
                         PURPLE, RED, TEAL, WATER, WHITE, WOOD, YELLOW, darker, lighter)
from kit.svg import circle, clip, ellipse, path, place, rect, stroke
from kit.text import text
from kit.things import thing
from rig.animation import Animation
from rig.skeleton import Skeleton, part

PLACES = 18
FIRST_ROW = 11  # "mathematics" and "environment" fit in it
PITCH = 42
LAWN = (250, 170)  # the middle of the grass, about which all the art is drawn


def _land():
    rock = path("M-232 6Q-226 70-170 92Q-150 132-96 132Q-64 176-20 166Q8 200 44 160Q96 166 118 122"
                "Q176 122 188 80Q228 62 232 6Z", WOOD)
    strata = [path("M-240 84Q-120 124 0 108T240 70V200H-240Z", darker(WOOD, 0.16)),
              path("M-240 130Q-100 140 0 146T240 116V200H-240Z", darker(WOOD, 0.3)),
              [ellipse(x, y, 13, 8, lighter(WOOD))
               for x, y in ((-128, 96), (-44, 126), (62, 98), (142, 90), (26, 152))]]
    fringe = [circle(x, 44 - 30 * (x / 220) ** 2, 25, GREEN) for x in range(-216, 217, 36)]
    return part(-244, -60, 244, 186, rock, clip(strata, rock), fringe, ellipse(0, 0, 240, 56, GREEN),
                ellipse(0, -6, 236, 50, GRASS), ellipse(-10, -14, 180, 32, LIME, opacity=0.6))


def _garden():
    """Flowers along the front, where a short name leaves off."""
    blooms = [scenery.flower(x, y, 40, colour) for x, y, colour in
              ((44, 44, WHITE), (92, 38, PINK), (140, 34, WHITE), (186, 22, CORAL))]
    return part(20, -26, 210, 50, blooms)


def _block(letter, edge):
    return part(-21, -31, 21, 31, rect(-20.5, -30, 41, 60, edge, 9), rect(-18.5, -28, 37, 53, CREAM, 7),
                text(letter, 0, -4, 46, INK, width=35))


def _toy_blocks(signs, colours):
    stack = ((-2, -114, -3), (-42, -38, 0), (40, -38, 0))
    return [place([rect(-38, -38, 76, 76, darker(colour, 0.18), 14), rect(-38, -38, 76, 69, colour, 14),
                   text(sign, 0, -3, 66, WHITE)], x, y, rotate=tilt)
            for sign, colour, (x, y, tilt) in zip(signs, colours, stack)]


def _open_book(x, y):
    half = [path("M0 0Q36-14 78-4V-88Q36-100 0-84Z", RED), path("M0-8Q34-24 70-14V-98Q34-110 0-92Z", WHITE),
            stroke("M14-76Q34-86 56-82M14-56Q34-66 56-62M14-36Q34-46 56-42", lighter(BLUE), 5)]
    return place([half, place(half, flip=True), stroke("M0-8V-92", lighter(INK, 0.7), 3)], x, y)


def _abacus(x, y):
    rows = [[stroke(f"M-52 {top}H52", BROWN, 4),
             [circle(-38 + 22 * at, top, 11, colour) for at in range(row + 2)]]
            for row, (top, colour) in enumerate(((-88, RED), (-60, YELLOW), (-32, BLUE)))]
    return place([rect(-58, -112, 116, 102, CREAM, 12), rows,
                  stroke("M-58 0V-100Q-58-112-46-112H46Q58-112 58-100V0M-58-10H58", BROWN, 10)], x, y)


# A theme is the scenery, the emblem that rocks before it, the emblem's x, and something that flies about.
def _language():
    behind = [scenery.tree(-168, -14, 170, fruit=RED), scenery.bush(186, -10, 84, FOREST),
              _open_book(116, -22)]
    emblem = _toy_blocks("ABC", (RED, BLUE, ORANGE))
    return behind, emblem, -48, thing("butterfly", 0, 0, 52, rotate=20)


def _numbers():
    behind = [scenery.pine(-104, -34, 160), scenery.bush(120, -24, 90), scenery.bush(186, -8, 70, FOREST),
              _abacus(-152, -12)]
    emblem = _toy_blocks("123", (PURPLE, TEAL, CORAL))
    return behind, emblem, 4, thing("balloon", 0, 0, 60)


def _world():
    behind = [thing("palm-tree", -166, -92, 160), scenery.bush(190, -10, 76, FOREST),
              ellipse(90, -18, 70, 16, WATER), thing("elephant", 122, -72, 124)]
    emblem = [stroke("M0-4V-40M-30-4H30", GOLD, 14), thing("globe-showing-asia-australia", 0, -88, 150)]
    return behind, emblem, -34, thing("honeybee", 0, 0, 50)


def _revision():
    books = [rect(x, y, 104, 24, colour, 6) + rect(x + 12, y + 6, 92, 12, CREAM, 2)
             for x, y, colour in ((84, -44, BLUE), (76, -68, CORAL), (88, -92, PURPLE))]
    behind = [scenery.rainbow(-36, -22, 164, 13), scenery.cloud(-168, -34, 110), books]
    return behind, thing("trophy", 0, -66, 144), -36, thing("glowing-star", 0, 0, 54)


def _add_letters(island, name, edge):
    blocks = {letter: _block(letter, edge) for letter in string.ascii_lowercase}
    spelt = name.ljust(PLACES)
    for at in range(PLACES):
        row, column = divmod(at, FIRST_ROW)
        count = PLACES - FIRST_ROW if row else FIRST_ROW
        bone = str(at + 1)
        island.bone(bone, "island", ((column - (count - 1) / 2) * PITCH, -34 - 62 * row))
        for letter, block in blocks.items():
            slot = f"ABCD/{letter}{bone if at else ''}"
            island.slot(slot, bone, {letter: block}, opacity=int(spelt[at] == letter))


def _idling(drift):
    idle = Animation(4).sway("emblem", 3, 2).pulse("emblem", 1.03, 1.03, 2).sway("flier", 14, 3)
    return idle.move("flier", (0, 0, 0), (1.3, drift, -10), (2.6, drift / 2, 8), (4, 0, 0))


def _island(number, theme, edge, name=""):
    behind, emblem, emblem_x, flier = theme()
    island = Skeleton(f"Map_0{number}")
    island.limb("island", "root", LAWN, _land())
    island.slot("scenery", "island", part(-250, -202, 236, 4, behind))
    island.limb("emblem", "island", (emblem_x, 14), part(-84, -166, 84, 6, emblem))
    island.slot("garden", "island", _garden())
    island.limb("flier", "island", (emblem_x + 76, 166), part(-34, -34, 34, 34, flier))
    _add_letters(island, name, edge)
    entry = Animation(0.9).scale("island", (0, 0.2, 0.2), (0.4, 1.06, 1.06), (0.6, 1, 1))
    island.animations = {"Animation_1": entry.scale("emblem", (0.3, 0, 0), (0.7, 1.15, 1.15), (0.9, 1, 1)),
                         "Animation_2": _idling(30), "Animation_f2": _idling(12)}
    return island


def describe(content):
    for island in (_island(1, _language, CORAL), _island(2, _numbers, PURPLE), _island(3, _world, BLUE),
                   _island(4, _revision, ORANGE, " revision")):
        content.add_all(island.files())
