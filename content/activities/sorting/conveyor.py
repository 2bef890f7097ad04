"""The conveyor belt below two roads, where two to four trucks wait, each with the hint of a group on its side."""

import table
import vocabulary
from activities.sorting.sorts import sides_of
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import (BLUE, BROWN, CREAM, GOLD, GRASS, GREEN, INK, ORANGE, RED, SKY, STONE, TEAL, WHITE,
                         YELLOW, darker, lighter)
from kit.sound import Note, effect
from kit.svg import circle, ellipse, path, place, rect, stroke
from kit.text import text_width
from vocabulary import Thing

ACTIVITY = "sorting_pattern_1"
LOAD = 3  # things to a truck
_THING_SCALE, _HINT_SCALE = 0.3, 0.2  # of 400 x 400 pictures: 120 on the belt, 80 on a truck's side


def _background():
    """Sky and hills, a back road for trucks 3 and 4 (y 440) and the front road's verge."""
    back_road = 768 - 445
    return backdrop(scenery.sky(), scenery.sun(880, 90), scenery.cloud(600, 80, 160), scenery.hills(260),
                    rect(0, back_road - 10, 1024, 44, darker(STONE, 0.2)),
                    [rect(x, back_road + 10, 50, 5, WHITE, 2) for x in range(10, 1024, 110)])


def _road():
    """1024 x 150 at y 245: where trucks 1 and 2 stand, their wheels at about 291."""
    return picture(1024, 150, rect(0, 20, 1024, 90, darker(STONE, 0.25)), rect(0, 14, 1024, 8, lighter(STONE, 0.3)),
                   [rect(x, 62, 60, 6, WHITE, 3) for x in range(20, 1024, 120)], rect(0, 110, 1024, 40, GRASS))


def _panel():
    """1024 x 172 at y 86: the belt's frame, opaque."""
    return picture(1024, 172, rect(0, 0, 1024, 172, darker(TEAL, 0.35)), rect(0, 0, 1024, 12, darker(TEAL, 0.5)),
                    [circle(x, 130, 10, darker(TEAL, 0.55)) for x in range(40, 1024, 120)])


def _belt(frame):
    """1024 x 60 at y 103: the belt's face, its ridges moving to the right frame by frame."""
    ridges = [rect(x + 12 * frame, 8, 10, 44, darker(STONE, 0.35), 3) for x in range(-60, 1024, 60)]
    return picture(1024, 60, rect(0, 4, 1024, 52, STONE, 8), ridges)


def _front():
    """1024 x 60 at y 89: the lip in front of the belt, over the lower edge of what it carries."""
    return picture(1024, 60, rect(0, 22, 1024, 38, darker(TEAL, 0.15), 6), rect(0, 22, 1024, 8, lighter(TEAL, 0.3), 4),
                   [circle(x, 44, 5, GOLD) for x in range(30, 1024, 80)])


_PLATE_ROOM = 94  # the width that a hint's word may take on the truck's white plate, 110 across


def _truck():
    """424 x 240, facing left: a cab, and a low bed on the right whose side hides the lower half of the cargo
    at y 144 to 158 (art 82 to 96). The white panel between the wheels shows the hint at (205, 78)."""
    return picture(424, 240, rect(10, 70, 140, 140, RED, 20), rect(26, 84, 90, 56, lighter(SKY, 0.3), 10),
                   rect(262, 24, 14, 40, INK, 4), rect(140, 120, 280, 90, RED, 12),
                   rect(150, 128, 110, 72, WHITE, 10), rect(236, 100, 184, 30, darker(RED, 0.2), 8),
                   circle(18, 180, 9, YELLOW), rect(10, 196, 410, 14, darker(RED, 0.35), 6))


def _wheel():
    return picture(80, 80, circle(40, 40, 38, INK), circle(40, 40, 24, STONE),
                   [place(stroke("M0-22V22", darker(STONE, 0.3), 6), 40, 40, rotate=angle) for angle in (0, 90)],
                   circle(40, 40, 8, GOLD))


def _shadow():
    return picture(420, 40, ellipse(210, 20, 205, 12, INK, opacity=0.2))


def _pool(side, skip_first):
    members = side.members[1:] if skip_first and len(side.members) > 1 else side.members
    return [members[turn % len(members)] for turn in range(LOAD)]


def _entry(content, key):
    sides = sides_of(key, ACTIVITY)
    if not sides:
        return None
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    words = lesson is not None and lesson.kind is vocabulary.Kind.OPPOSITE or not isinstance(sides[0].members[0], Thing)
    hints, scales, things = [], [], []
    for side in sides:
        if words:
            hints.append(side.word)
            scales.append(float(min(40, int(_PLATE_ROOM / text_width(side.word, 1)))))
        else:
            hints.append(vocabulary.picture_file(content, side.members[0]))
            scales.append(_HINT_SCALE)
        things += [vocabulary.picture_file(content, member) for member in _pool(side, not words)]
    return {"max_car": len(sides), "max_item": len(things), "which_use_image": 1 if words else 0,
            "car_display": {f"scale_{n}": scale for n, scale in enumerate(scales, 1)},
            "Scale_panel": {f"scale_{n}": _THING_SCALE for n in range(1, len(things) + 1)},
            "image_name": {f"image_{n}": name for n, name in enumerate(things, 1)},
            "hint_name": {f"image_{n}": hint for n, hint in enumerate(hints, 1)}}


def describe(content):
    content.add_all({
        "Soating_2_BG.jpg": _background(),
        "Soating_3_Road.png": _road(),
        "Soating_3_Pnanal_Back.jpg": _panel(),
        "Soating_3_Front.png": _front(),
        "Soating_3_Truck.png": _truck(),
        "Soating_3_Truck_Wheel.png": _wheel(),
        "Soating_3_Truck_Shadow.png": _shadow(),
    })
    content.add_all({f"Soating_3_Belt_{frame}.png": _belt(frame) for frame in range(1, 6)})
    content.add("Car start up sound effect.ogg",
                effect(Note(0, 110, 0.5, "noise", 0.5), Note(0.1, "C3", 0.6, "pluck", 0.6, slide_to="G3")))
    entries = {key: entry for key in table.keys(ACTIVITY) if (entry := _entry(content, key))}
    content.add("sorting_car.plist", plist(entries))
    content.instruct(ACTIVITY, "Put each thing on its truck")
    content.serve(ACTIVITY, keys=entries)
