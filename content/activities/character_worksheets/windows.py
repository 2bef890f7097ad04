"""Peekaboo at the windows: a long house with eight shuttered windows, and a sign over its door."""

import table
import vocabulary
from activities.character_worksheets.signs import sign_face
from activities.common.item_sets import item_set
from activities.common.open_sky import DEEP_SKY
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import (BLUE, CORAL, CREAM, GOLD, GRASS, GREEN, LIME, PEACH, PINK, SAND, TEAL, WHITE,
                         WOOD, YELLOW, darker, lighter, mix)
from kit.sound import voice
from kit.svg import circle, ellipse, group, line, path, place, polygon, radial, rect, stroke
from kit.text import paragraph

ACTIVITY = "bannyhole_worksheet"

_EAVES, _GROUND = 180, 590
_WALL = mix(PEACH, SAND, 0.35)


def _wall():
    bricks = [rect(x + dx, y + dy, 30, 13, darker(_WALL, 0.08), 5)
              for x, y in ((160, 364), (812, 366), (590, 520), (384, 478), (372, 204), (602, 214))
              for dx, dy in ((0, 0), (16, 17))]
    return [rect(0, _EAVES - 10, 1024, _GROUND - _EAVES + 10, _WALL), bricks,
            rect(0, _GROUND - 26, 1024, 28, darker(_WALL, 0.16))]


def _roof():
    def tiles(y, shift, colour):
        return [circle(x + shift, y, 24, colour) for x in range(0, 1072, 48)]

    return [rect(892, 78, 54, 60, darker(CORAL), 4), rect(884, 68, 70, 18, CREAM, 7),
            tiles(_EAVES - 14, 0, darker(_WALL, 0.12)), tiles(_EAVES - 22, 0, darker(CORAL, 0.12)),
            rect(0, 122, 1024, 20, CORAL), tiles(_EAVES - 44, 24, CORAL),
            rect(0, 108, 1024, 16, darker(CORAL))]


def _porch():
    """The gable, the sign that holds the target, and the door before which the companion stands."""
    gable = [(362, 200), (508, 92), (654, 200)]
    return [polygon(gable, _WALL), line(gable, darker(CORAL), 24), circle(508, 174, 27, WHITE),
            circle(508, 174, 20, lighter(DEEP_SKY)), stroke("M488 174H528M508 154V194", WHITE, 5),
            rect(398, 246, 220, 184, darker(WOOD), 26), rect(398, 242, 220, 182, WOOD, 26),
            sign_face(408, 252, 200, 162, 18),
            path(f"M440 {_GROUND}V500A64 58 0 0 1 568 500V{_GROUND}Z", WHITE),
            path(f"M449 {_GROUND}V500A55 50 0 0 1 559 500V{_GROUND}Z", CORAL), circle(546, 530, 6, YELLOW)]


def _garden():
    return [rect(0, _GROUND, 1024, 768 - _GROUND, GRASS), scenery.hill(660, LIME, 8, 2, 0.2),
            path(f"M446 {_GROUND}H562Q570 690 650 730H360Q438 690 446 {_GROUND}Z", SAND),
            rect(0, 722, 1024, 46, SAND), rect(428, _GROUND - 4, 152, 18, CREAM, 8),
            [scenery.bush(x, _GROUND + 16, 96, GREEN) for x in (182, 376, 632, 834)],
            scenery.flowers(9, 10, 640, 370, 66), scenery.flowers(9, 640, 640, 374, 66, seed=2)]


def _window(*inside):
    return picture(176, 172, rect(12, 4, 152, 156, WHITE, 18), inside, rect(4, 152, 168, 16, WOOD, 8))


def _closed_window():
    heart = path("M0 11C-20-2-9-17 0-6C9-17 20-2 0 11Z", PINK)
    shutter = group(rect(-33, -70, 66, 140, TEAL, 10), place(heart, 0, -36, 1.25),
                    [stroke(f"M-20 {y}H20", darker(TEAL, 0.16), 5) for y in (0, 16, 32, 48)])
    return _window(rect(24, 14, 128, 136, darker(TEAL, 0.35)),
                   place(shutter, 54, 82), place(shutter, 122, 82),
                   circle(81, 86, 4, GOLD), circle(95, 86, 4, GOLD))


def _open_window():
    """Lit from within, so that the eye finds it at once."""
    shutter = polygon([(-66, -66), (-85, -80), (-85, 76), (-66, 64)], TEAL, 2)
    return _window(rect(20, 12, 136, 140, lighter(YELLOW, 0.3), 10),
                   ellipse(88, 84, 68, 68, radial(WHITE, CREAM, (CREAM, 0))),
                   place(shutter, 88, 84), place(shutter, 88, 84, flip=True))


def _lettered(content, words):
    """Even words are pictures here. A label would be only as easy to hit as it is wide, and on the sign its
    random colour could be too pale to read."""
    if words.isdecimal() or len(words) == 1:
        return vocabulary.picture_file(content, words)
    size = 112 if " " in words else 240
    return content.share(f"spelt_{words.replace(' ', '-')}.png",
                         picture(400, 400, paragraph(words, 200, 196, size, 396, darker(BLUE, 0.35))))


def _entry(content, key):
    items = item_set(content, key, ACTIVITY, wrong=2, texts=_lettered)
    # With three items, five pop-ups in nine show the first, which is the right one.
    names, _ = items.laid_out("RWW")
    return {"which_type": items.which_type, "max_item": len(names), "sound": items.sound,
            "image_name": {f"image_{number}": name for number, name in enumerate(names, 1)},
            "scale": {f"scale_{number}": 0.3 for number in range(1, len(names) + 1)},
            "Final_ans": {"imagename": items.target, "imagescale": 0.39}, "hint_sound": items.sound}


def describe(content):
    sky = [scenery.sky(DEEP_SKY, height=260), scenery.cloud(950, 36, 100)]
    content.add_all({
        "Bunny_Hole_background.jpg": backdrop(sky, _wall(), _roof(), _porch(), _garden()),
        "Bunny_Hole_Window_close.png": _closed_window(),
        "Bunny_Hole_Window_Open.png": _open_window(),
        "select the right answer popping up from the window.ogg":
            voice("Select the right answer popping up from the window."),
    })
    entries = {key: _entry(content, key) for key in table.keys(ACTIVITY)}
    content.add("banny_hole.plist", plist(entries))
    content.instruct(ACTIVITY, "Tap the right windows", at=(512, 697), size=32)
    content.serve(ACTIVITY, keys=entries)
