"""The market: the street before its door, the shop's shelves, and the trolley; three shops for each key."""

import table
import vocabulary
from activities.sorting.sorts import sides_of
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import BLUE, BROWN, CORAL, CREAM, GOLD, GREEN, INK, ORANGE, RED, SKY, STONE, WHITE, WOOD, YELLOW, darker, lighter
from kit.sound import voice
from kit.svg import circle, path, rect, stroke
from kit.text import text_width
from vocabulary import COLOURS, Thing, things

ACTIVITY = "Market_Sorting_View"
SHOPS, MATCHING = 3, 4  # four things for each hint in a shop, and four that match neither
SHELVES = (504, 369, 267)  # the app's y of the shelves, where things stand
_THING_SIZE, _HINT_SIZE = 110, 120
_ELSEWHERE = things("car, bus, cycle, boat, kite, drum")  # no fruit, creature, tool or dish of anybody's sort


def _start_view():
    """The street with the market's front; its door stands at (512, 370)."""
    return backdrop(scenery.sky(), rect(212, 120, 600, 400, lighter(CORAL, 0.4), 20), rect(192, 100, 640, 60, RED, 16),
                    [rect(232 + x, 160, 40, 40, WHITE, 6) for x in range(0, 560, 80)],
                    rect(0, 520, 1024, 248, darker(STONE, 0.15)), rect(0, 510, 1024, 16, lighter(STONE, 0.3)))


def _door():
    """200 x 300, at (512, 370)."""
    return picture(200, 300, rect(0, 0, 200, 300, darker(WOOD, 0.2), 14), rect(14, 14, 80, 272, lighter(SKY, 0.4), 8),
                   rect(106, 14, 80, 272, lighter(SKY, 0.4), 8), circle(90, 160, 6, GOLD), circle(110, 160, 6, GOLD))


def _shop():
    """The shelves, at y 504, 369 and 267 of the app, with the floor below for the trolleys. They begin right of
    the boy's head as he stands at his trolley."""
    boards = [rect(190, 768 - y - 4, 714, 18, darker(WOOD, 0.25), 6) for y in SHELVES]
    return backdrop(rect(0, 0, 1024, 768, lighter(GOLD, 0.7)), rect(172, 40, 752, 500, lighter(WOOD, 0.3), 16),
                    boards, rect(0, 540, 1024, 228, lighter(STONE, 0.25)),
                    [rect(x, 540, 4, 228, lighter(STONE, 0.1)) for x in range(0, 1024, 128)])


def _trolley():
    """260 x 220: a basket on wheels, with a board on its side for the hint at about (130, 110)."""
    return picture(260, 220, path("M10 20H250L226 150H34Z", lighter(BLUE, 0.2), stroke=darker(BLUE, 0.3),
                                  stroke_width=6), rect(70, 50, 120, 80, WHITE, 12),
                   [stroke(f"M{x} 24V146", darker(BLUE, 0.2), 3) for x in (40, 220)],
                   stroke("M34 150L50 188H214", INK, 6), circle(60, 200, 16, INK), circle(200, 200, 16, INK))


def _others(sides, key):
    """Four things of neither side."""
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    if lesson is not None and lesson.kind is vocabulary.Kind.OPPOSITE and all(side.word in COLOURS for side in sides):
        taken = {member for side in sides for member in side.members}
        pool = [thing for name, colour in COLOURS.items() if name not in {side.word for side in sides}
                for thing in colour.things if thing not in taken]
    else:
        pool = list(_ELSEWHERE)
    return list(dict.fromkeys(pool))


def _hint(content, side, tag, words):
    if words:
        size = max(24, min(44, int(110 / text_width(side.word, 1))))
        return {"ImageName": f"LABEL{side.word}", "ImageSize": size, "PosX": 130, "PosY": 110, "SetTag": tag,
                "R": 117, "G": 51, "B": 85, "FlipX": False}
    return {"ImageName": vocabulary.picture_file(content, side.members[0]), "ImageSize": 76, "PosX": 130,
            "PosY": 110, "SetTag": tag, "R": 0, "G": 0, "B": 0, "FlipX": False}


def _entry(content, key):
    sides = sides_of(key, ACTIVITY)
    if not sides or len(sides) != 2:
        return None
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    words = lesson is not None and lesson.kind is vocabulary.Kind.OPPOSITE
    others = _others(sides, key)
    hints, stores = {}, {}
    for shop in range(SHOPS):
        hints[f"Store_{shop + 1}_Hint"] = {f"Hint_{n}": _hint(content, side, n, words) for n, side in enumerate(sides, 1)}
        store = []
        for tag, side in enumerate(sides, 1):
            pool = side.members[1:] if not words and len(side.members) > 1 else side.members
            store += [(pool[(shop * MATCHING + turn) % len(pool)], tag) for turn in range(MATCHING)]
        store += [(others[(shop * MATCHING + turn) % len(others)], 0) for turn in range(12 - len(store))]
        stores[f"Store_{shop + 1}"] = {f"Object{n}": {"ImageName": vocabulary.picture_file(content, thing),
                                                       "ImageSize": _THING_SIZE, "FlipX": False, "SetTag": tag}
                                       for n, (thing, tag) in enumerate(store, 1)}
    return {"Hint": hints, **stores}


def describe(content):
    content.add_all({
        "01_Soating_1_Bg_Start_View.jpg": _start_view(),
        "01_Soating_1_Door.png": _door(),
        "01_Soating_1_Bg_3.jpg": _shop(),
        "01_Soating_1_Tolli_Front.png": _trolley(),
    })
    content.add("Help children to find the item from super market.ogg",
                voice("Help the children to find the things in the market."))
    entries = {key: entry for key in table.keys(ACTIVITY) if (entry := _entry(content, key))}
    content.add("Market_Sorting.plist", plist(entries))
    content.instruct("Sorting_SuperMarket", "Put the things that match into the trolleys")
    content.serve(ACTIVITY, keys=entries)
