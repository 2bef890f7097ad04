"""Counting chain: a board of pictures to count, hung by a chain from a banner, and a little board for the
answer's tens and ones."""

import math
import re

import table
import vocabulary
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import BROWN, CREAM, GOLD, GRASS, INK, LIME, MIST, ORANGE, PINK, SKY, STONE, WOOD, darker, lighter
from kit.sound import voice
from kit.svg import circle, ellipse, group, place, rect, star
from kit.widgets import panel

ACTIVITY = "counting_number_chain"
LARGE_FROM = 64  # the key's number from which the board is shown larger

# The board is 490 by 500: shown larger for the big counts, 1.2 times as wide and 1.04 times as high about
# (302, 395), it still ends inside the frame's left edge and below the guide's box.
_BOARD = (490, 500)
# Where the pictures may stand on the board, left, bottom, right and top in the app's coordinates, inside its
# rim and below the instruction along its top.
_AREA = {False: (100, 165, 540, 580), True: (35, 165, 570, 590)}
_THINGS = "apple, ball, fish, butterfly, car, duck, strawberry, ladybug, balloon, star"


def _places(count, large):
    """A grid of rows of ten (of five below ten), filled from the top left."""
    left, bottom, right, top = _AREA[large]
    columns = 10 if count > 10 else (count if count <= 5 else 5)
    rows = max(1, math.ceil(count / max(columns, 1)))
    pitch = min((right - left) / max(columns, 1), (top - bottom) / rows, 130)
    width, height = pitch * max(columns, 1), pitch * rows
    x0 = (left + right - width) / 2 + pitch / 2
    y0 = (bottom + top + height) / 2 - pitch / 2
    places = [(round(x0 + pitch * (n % columns)), round(y0 - pitch * (n // columns))) for n in range(count)]
    return places or [(320, 398)], pitch * 0.85


def _entry(content, key, things):
    found = re.fullmatch(r"Game_(\d+)", key)
    if not found or not 0 <= int(found[1]) <= 99:
        return None
    count = int(found[1])
    places, size = _places(count, count >= LARGE_FROM)
    thing = things[count % len(things)]
    return {"max_image": count, "Imagename": vocabulary.picture_file(content, thing),
            "ScaleSizeX": size, "ScaleSizeY": size,
            "PositionX": {f"posx{n}": x for n, (x, _) in enumerate(places, 1)},
            "PositionY": {f"posy{n}": y for n, (_, y) in enumerate(places, 1)}}


def _background():
    greens = (lighter(LIME, 0.6), lighter(LIME, 0.3), GRASS)
    return backdrop(scenery.sky(SKY, MIST), scenery.hills(520, greens), scenery.tree(960, 600, 180, fruit=PINK),
                    scenery.flowers(12, 620, 620, 380, 90, seed=7))


def _chain():
    """Centred at (571, 511), it runs from the board's right edge down to the answer board's top left corner."""
    links = []
    for n in range(9):
        x, y = 162 + n * 21, 30 + n * 25
        links.append(ellipse(x, y, 11 if n % 2 else 8, 16, "none", stroke=darker(STONE, 0.3), stroke_width=6))
    return picture(340, 240, links)


def _banner():
    return picture(700, 110, panel(0, 0, 700, 110, lighter(GOLD, 0.5), ORANGE, 40, 8))


def _light():
    return picture(90, 60, rect(5, 5, 80, 40, PINK, 20), star(45, 25, 15, GOLD))


def describe(content):
    things = vocabulary.things(_THINGS)
    entries = {key: entry for key in table.keys(ACTIVITY) if (entry := _entry(content, key, things))}
    content.add_all({
        "Counting_3_background.jpg": _background(),
        "Counting_4_Chain.png": _chain(),
        "counting_Panal.png": picture(*_BOARD, panel(0, 0, *_BOARD, CREAM, WOOD, 40, 12)),
        # 80 high, so that the OK button above the small T and O tiles leaves them clear.
        "chain_Button.png": picture(80, 80, panel(0, 0, 80, 80, lighter(GOLD, 0.7), ORANGE, 20, 6)),
        "Counting_4_Level_Buttons.png": _light(),
        "Counting_4_Level.png": _banner(),
        "Count the number of object and complete the answer.ogg":
            voice("Count the pictures. Put the tens and the ones in the answer."),
        "counting_chain.plist": plist(entries),
    })
    # on the board, over its pictures: the banner above holds the level's buttons
    content.instruct(ACTIVITY, "Count them: drag tens to T, ones to O", at=(320, 616), size=24, colour=INK)
    content.serve(ACTIVITY, keys=entries)
