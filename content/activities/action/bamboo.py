"""The bamboo crossing: a gorge between two grassy banks, bamboos that rise from the river below, and an
entry for every key that says what it teaches."""

import random

import table
from activities.action.picks import pick_items, pick_object
from activities.common.item_sets import PICTURES
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import FOREST, GRASS, GREEN, LIME, SAND, WATER, WHITE, BROWN, darker, lighter
from kit.sound import Note, effect, voice
from kit.svg import ellipse, path, rect, stroke
from kit.text import text_width, wrap

ACTIVITY = "Bamboo_Jump"
BAMBOO_HEIGHT = 496  # placed by its middle; the character lands on its top, 248 above
PICTURE_SCALE = 0.28  # 400 x 400 things come to 112, under the 125 between two bamboos of a row
# Words are drawn at 80 and wrap at 325. One line comes to 58 at 0.6; two lines at 0.5 come to 96, which
# leaves a gap under the 124 between two bamboos of a row.
WORD_SIZE, WORD_WIDTH = 80, 325
WORD_SCALES = {1: 0.6, 2: 0.5}
WIDEST_WORD = 200  # a word's widest line, so that it keeps clear of the next row's
TARGET_WORD_SCALE = 0.7
# The target stands at x 70, its widest line between 8 and 132 with room left for its black edge and for its
# pulse, which grows it by 0.03 of its size.
TARGET_ROOM = 100
LAND_HEIGHT = 378  # the land picture stands at (512, 189)


def _background():
    far = [scenery.hill(430, lighter(LIME, 0.35), 50, 1.3, 0.3), scenery.hill(470, LIME, 40, 1.8, 0.7)]
    # The sun keeps left of where the baseball ground, which shares this sky, stands its right floodlight.
    return backdrop(scenery.sky(), scenery.sun(700, 85), far,
                    [scenery.pine(x, 500, 120 + 30 * (index % 2), lighter(FOREST, 0.2))
                     for index, x in enumerate(range(60, 1024, 140))])


def _land():
    """The near bank's top at 280 and the far side's at 321, in the frame; the river in the gorge between."""
    top = LAND_HEIGHT
    near = f"M0 {top - 280}H215C250 {top - 250} 235 {top - 120} 200 {top}H0Z"
    far = f"M1024 {top - 321}H860C830 {top - 290} 840 {top - 150} 880 {top}H1024Z"
    water = rect(0, top - 90, 1024, 90, WATER)
    waves = [stroke(f"M{x} {top - 60}q15 -10 30 0q15 10 30 0", WHITE, 4, opacity=0.5) for x in range(230, 840, 90)]
    banks = [[path(bank, darker(SAND, 0.2)), stroke(bank, darker(GRASS), 4),
              path(bank.replace("Z", ""), "none")] for bank in (near, far)]
    grass = [rect(0, top - 292, 222, 24, GRASS, 10), rect(852, top - 333, 172, 24, GRASS, 10)]
    return picture(1024, LAND_HEIGHT, water, waves, banks, grass,
                   scenery.flowers(4, 10, top - 300, 180, 20, seed=2), scenery.bush(990, top - 330, 80))


def _bamboo():
    """160 x 496: a green pole in the middle, with joints and a leaf below the thing that it carries."""
    joints = [rect(46, y, 68, 10, darker(GREEN), 5) for y in range(150, BAMBOO_HEIGHT, 90)]
    leaf = path("M100 150Q140 126 158 140Q134 164 100 160Z", GREEN)
    pole = rect(54, 0, 52, BAMBOO_HEIGHT, lighter(GREEN, 0.2), 14)
    return picture(160, BAMBOO_HEIGHT, [pole, stroke(f"M68 8V{BAMBOO_HEIGHT - 8}", lighter(GREEN, 0.5), 6), joints], leaf)


def _cloud(width):
    return picture(width, width / 2, scenery.cloud(width / 2, width / 4, width - 10))


def _word_scale(word, most, room):
    """The largest scale up to `most` at which the word's widest line fits into `room`."""
    widest = max(text_width(line, WORD_SIZE) for line in wrap(word, WORD_SIZE, WORD_WIDTH))
    return round(min(most, room / widest), 2)


def _object_word_scale(word):
    lines = len(wrap(word, WORD_SIZE, WORD_WIDTH))
    return _word_scale(word, WORD_SCALES.get(lines, 0.4), WIDEST_WORD)


def _entry(content, key):
    items = pick_items(content, key, ACTIVITY, 4)
    if not items:
        return None
    rng = random.Random(key)
    wrong = list(items.wrong)
    rows, number = {}, 1
    # One size for every word of the sheet, so that a longer word does not look like the odd one out.
    word_scale = 0 if items.which_type == PICTURES else min(map(_object_word_scale, [*items.right, *wrong]))
    for row, width in enumerate((2, 3, 2)):
        names = [items.right[row % len(items.right)]] + [wrong[(row * 2 + index) % len(wrong)] for index in range(width - 1)]
        rng.shuffle(names)
        objects = {}
        for name in names:
            objects[f"Object_{number}"] = pick_object(items, name, 10 if name in items.right else 1 + wrong.index(name),
                                                       PICTURE_SCALE, word_scale)
            number += 1
        rows[f"Row_{row + 1}"] = objects
    pictured = items.which_type == PICTURES
    scale = 0.3 if pictured else _word_scale(items.target, TARGET_WORD_SCALE, TARGET_ROOM)
    target = {"Name": items.target, "Scale": scale, "Sound": items.sound}
    return {**rows, "Target": target}


def describe(content):
    content.add("Bamboo_jump_bg.jpg", _background())
    content.add("Bamboo_jump_land.png", _land())
    content.add("Bamboo_jump_Tree.png", _bamboo())
    content.add("Bamboo_jump_cloud_1.png", _cloud(200))
    content.add("Bamboo_jump_cloud_2.png", _cloud(160))
    content.add("Character_Jump.ogg", effect(Note(0, "G4", 0.15, slide_to="G5"), peak=0.4))
    content.add("Character_Die.ogg", effect(Note(0, "E5", 0.5, slide_to="C3"), peak=0.4))
    content.add("select the right answer and help children to cross the bridge.ogg",
                voice("Select the right answer, and help me cross the river."))
    entries = {key: entry for key in table.keys(ACTIVITY) if (entry := _entry(content, key))}
    content.add("Bamboo_jump.plist", plist(entries))
    content.serve(ACTIVITY, keys=entries)
