"""The boy and the girl under a sky over the sea, the frame around them, and the bubbles of their hints."""

import table
import vocabulary
from activities.sorting.sorts import sides_of
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import BLUE, CORAL, CREAM, GOLD, GRASS, PINK, SAND, WATER, WHITE, WOOD, darker, lighter
from kit.svg import path, rect, stroke
from kit.text import text_width
from vocabulary import Thing

ACTIVITY = "sorting_pattern_2"
BOYS, GIRLS = 255, 254
_PLACES = [(70, 390), (860, 390), (170, 270), (960, 270), (70, 150), (860, 150), (170, 390), (960, 390),
           (170, 150), (960, 150)]  # the boy's and the girl's things take turns, the boy's first
_PICTURE, _HINT = 0.25, 0.3  # of 400 x 400 pictures

# The dress that a boy or a girl wears is theirs to choose: no key sorts it by who wears it.
_SKIPPED = {"girl_boy_dress"}


def _background():
    return backdrop(scenery.sky(), scenery.sun(520, 90, 40), rect(0, 430, 1024, 338, WATER),
                    [stroke(f"M{x} {y}q14-8 28 0", WHITE, 3, opacity=0.4)
                     for x, y in scenery.scatter(24, 0, 450, 1024, 200, seed=5)],
                    path("M0 640Q300 600 512 630T1024 620V768H0Z", SAND), scenery.bush(40, 690, 110),
                    scenery.bush(990, 700, 120))


def _frame():
    """The picture's border; its middle is open."""
    rim = 18
    return picture(1024, 768, rect(0, 0, 1024, rim, darker(WOOD, 0.2)), rect(0, 768 - rim, 1024, rim, darker(WOOD, 0.2)),
                   rect(0, 0, rim, 768, darker(WOOD, 0.2)), rect(1024 - rim, 0, rim, 768, darker(WOOD, 0.2)))


def _bubble():
    """260 x 200; its tail points down at the lower left, where its anchor (0.4, 0.2) is."""
    return picture(260, 200, path("M30 10H240Q256 10 256 26V140Q256 156 240 156H120L100 196L92 156H30"
                                  "Q14 156 14 140V26Q14 10 30 10Z", WHITE, stroke=lighter(BLUE, 0.3),
                                  stroke_width=5))


def _word_size(word, width, largest):
    return float(max(20, min(largest, int(width / text_width(word, 1)))))


def _entry(content, key):
    if key.lower() in _SKIPPED:
        return None
    sides = sides_of(key, ACTIVITY)
    if not sides or len(sides) != 2:
        return None
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    words = not isinstance(sides[0].members[0], Thing)
    word_hints = words or (lesson is not None and lesson.kind is vocabulary.Kind.OPPOSITE)
    names, xs, ys, tags, sizes = {}, {}, {}, {}, {}
    for n, (x, y) in enumerate(_PLACES, 1):
        side = sides[(n - 1) % 2]
        member = side.members[((n - 1) // 2) % len(side.members)]
        names[f"image_{n}"] = member if words else vocabulary.picture_file(content, member)
        xs[f"posx{n}"], ys[f"posy{n}"] = float(x), float(y)
        tags[f"object_{n}"] = BOYS if side is sides[0] else GIRLS
        sizes[f"object_{n}"] = _word_size(member, 110, 60) if words else _PICTURE
    hints = {}
    for k, side in enumerate(sides, 1):
        if word_hints:
            hints[f"hint_image_{k}"], hints[f"Scale_{k}"] = side.word, _word_size(side.word, 200, 56)
        else:
            hints[f"hint_image_{k}"], hints[f"Scale_{k}"] = vocabulary.picture_file(content, side.members[0]), _HINT
    return {"which_use_image": int(words), "which_panel_image": int(word_hints), "image_name": names,
            "positionx": xs, "positiony": ys, "Tag": tags, "Scale": sizes, "hint_images": hints}


def describe(content):
    content.add_all({
        "Soating_4_backgroud.png": _background(),
        "Soating_4_Frame.png": _frame(),
        "Soating_1_Popoup.png": _bubble(),
    })
    entries = {key: entry for key in table.keys(ACTIVITY) if (entry := _entry(content, key))}
    content.add("sorting_girlboy.plist", plist(entries))
    content.instruct(ACTIVITY, "Give each thing to the boy or to the girl")
    content.serve(ACTIVITY, keys=entries)
