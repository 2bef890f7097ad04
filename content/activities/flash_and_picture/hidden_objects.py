"""hidden_object: a playroom whose shelves and floor hold five wanted things among ten others."""

import random
from itertools import cycle, islice

import table
import vocabulary
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import CORAL, LILAC, PEACH, PURPLE, RAINBOW, SAND, SKY, TEAL, WHITE, WOOD, darker, lighter
from kit.sound import voice
from kit.svg import circle, clip, ellipse, path, polygon, rect, stroke
from kit.widgets import panel
from vocabulary import Kind

ACTIVITY = "hidden_object"

_SIZE = 112
# Each shelf's left end and top, in the art's coordinates, and how many things stand on it.
_SHELVES = ((36, 312, 2), (36, 462, 2), (716, 262, 2), (716, 412, 2), (376, 400, 2))
_PLACE_WIDTH = 136
_FLOOR = ((110, 572), (310, 590), (512, 566), (714, 590), (914, 566))
_CARDS_X = (272, 392, 512, 632, 752)
_TOYS = vocabulary.things("ball, kite, robot, drum, teddy bear, yo-yo, car, boat, guitar, book, balloon, cap")


def _window():
    pane = rect(396, 140, 232, 252, WHITE)
    view = [scenery.sky(height=420), scenery.sun(570, 190, 24), scenery.cloud(450, 215, 90),
            scenery.hills(320, bottom=420)]
    curtains = [path(f"M{x} 128h{side * 84}Q{x + side * 70} 220 {x + side * 14} 270Q{x} 272 {x} 260Z", CORAL)
                for x, side in ((372, 1), (652, -1))]
    return [rect(384, 128, 256, 272, WHITE), clip(view, pane), curtains,
            stroke("M360 126H664", WOOD, 12)]


def _bunting():
    return [stroke("M0 14Q256 70 512 14Q768 70 1024 14", WHITE, 4),
            [polygon([(x - 17, y), (x + 17, y), (x, y + 36)], lighter(colour), 3)
             for colour, x in zip(cycle(RAINBOW), range(32, 1024, 64))
             for y in [14 + 112 * (x % 512 / 512) * (1 - x % 512 / 512)]]]


def _shelf(left, top, count):
    width = count * _PLACE_WIDTH
    return [[rect(left + x, top, 14, 34, darker(WOOD), 6) for x in (30, width - 44)],
            rect(left, top, width, 16, WOOD, 8)]


def _playroom():
    wall = lighter(TEAL, 0.62)
    dots = [circle(x + y % 128 // 2, y, 6, lighter(wall, 0.35)) for x in range(16, 1024, 64)
            for y in range(0, 500, 64)]
    boards = [rect(0, y, 1024, 3, PEACH) for y in range(570, 768, 52)]
    rug = [ellipse(512, 612, 330 - inset, 72 - inset * 0.6, fill)
           for inset, fill in ((0, lighter(PURPLE)), (14, LILAC))]
    return backdrop(rect(0, 0, 1024, 768, wall), dots, _bunting(), _window(), rect(0, 520, 1024, 248, SAND),
                    boards, rect(0, 506, 1024, 18, WHITE), rug, [_shelf(*shelf) for shelf in _SHELVES])


def _panel():
    slots = [rect(x - 192 - 53, 12, 106, 96, lighter(SKY, 0.4), 20) for x in _CARDS_X]
    return picture(640, 124, panel(0, 0, 640, 124, WHITE, CORAL, 30, 7), slots)


def _places():
    shelved = [(left + _PLACE_WIDTH * (index + 0.5), top - _SIZE / 2 + 4)
               for left, top, count in _SHELVES for index in range(count)]
    return [(x, 768 - y) for x, y in (*shelved, *_FLOOR)]


def _stands_alone(option):
    return isinstance(option, vocabulary.Thing) and option.category != "comparison"


def _things(row):
    """The targets and the decoys. A key that says nothing goes over the lessons before it."""
    lesson = vocabulary.lesson_of(row.keys[0], ACTIVITY)
    earlier = list(islice(vocabulary.lessons_before(row.number), 20))
    if lesson or earlier[0].kind is Kind.COLOUR:
        lesson = lesson or earlier[0]
        return vocabulary.right_options(lesson), vocabulary.wrong_options(lesson, 10)
    shown = (next(filter(_stands_alone, vocabulary.right_options(each)), None) for each in earlier)
    targets = list(dict.fromkeys(filter(None, shown)))[:5]
    return targets, [toy for toy in _TOYS if toy not in targets]


def _listed(content, kind, shown, places, size):
    fields = {}
    for number, (each, (x, y)) in enumerate(zip(cycle(shown), places), 1):
        fields |= {f"{kind}image{number}": vocabulary.picture_file(content, each),
                   f"{kind}_image_scale{number}": size / 400,
                   f"{kind}_posx{number}": float(x), f"{kind}_posy{number}": float(y)}
    return {f"{kind}_image": fields}


def _entry(content, row):
    targets, decoys = _things(row)
    places = random.Random(row.keys[0]).sample(_places(), 15)
    return {"Bg_image": "hidden_object_playroom.jpg",
            **_listed(content, "panel", targets, [(x, 64) for x in _CARDS_X], 84),
            **_listed(content, "use", targets, places[:5], _SIZE),
            **_listed(content, "other", decoys, places[5:], _SIZE)}


def describe(content):
    content.add("hidden_object_playroom.jpg", _playroom())
    content.add("hidden_object_panel.png", _panel())
    content.share("identify the object and select the right answer.ogg",
                  voice("Look at the pictures below. Can you find them in the room?"))
    content.instruct("hidden_object", "Find these five things", at=(512, 676))
    entries = {row.keys[0]: _entry(content, row) for row in table.rows(ACTIVITY)}
    content.add("hiddenobject.plist", plist(entries))
    content.serve(ACTIVITY, keys=entries)
