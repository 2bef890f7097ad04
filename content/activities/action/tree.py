"""The tree climb: a tall tree whose branches hold eight rows of six things, the sky behind it from the
meadow to the clouds, and an entry for every key that says what it teaches."""

import random

import table
from activities.action.picks import pick_items, pick_object
from activities.common.item_sets import PICTURES
from kit import scenery
from kit.files import picture, plist
from kit.palette import BROWN, FOREST, GRASS, GREEN, LIME, MIST, SKY, WHITE, darker, lighter, mix
from kit.sound import voice
from kit.svg import circle, ellipse, gradient, path, rect, stroke
from kit.text import text_width

ACTIVITY = "Tree_Jump"
HEIGHT = 1536
UPPER_HEIGHT = 1616  # the upper part reaches down over the lower one's top, and up to the crown
SLOT_X = (75, 245, 410, 565, 775, 945)
ODD_Y = (625, 920, 1215, 1515, 1810, 2105, 2405, 2700)
EVEN_Y = (550, 850, 1145, 1440, 1740, 2035, 2330, 2625)
# The first row's last slot, under the target's board at the top right, stands lower: there the board, which
# reaches down to 622, leaves its thing in view. (Row and slot from 0.)
LOWERED = {(0, 5): 490}
PICTURE_SCALE = 0.3  # 400 x 400 things come to 120, under the 150 between two slots
WORD_SCALE = 0.6
WORD_SIZE = 90
# A word may stand in the first slot or the last, 75 and 79 from the edges: its width keeps inside the frame.
WIDEST_WORD = 140
# The target's board at the top right shows a word at 85 across its face, 133 wide.
BOARD_WORD_SIZE, BOARD_ROOM = 85, 120
TRUNK = 90


def slot_height(row, slot):
    return LOWERED.get((row, slot)) or (ODD_Y if slot % 2 == 0 else EVEN_Y)[row]


def _sky(bottom, top, height=HEIGHT):
    return rect(0, 0, 1024, height, gradient(top, bottom))


def _lower_sky():
    sky = _sky(MIST, mix(SKY, MIST, 0.5))
    hills = [scenery.hill(HEIGHT - 260, lighter(LIME, 0.3), 40, 1.2, 0.2, bottom=HEIGHT),
             scenery.hill(HEIGHT - 200, LIME, 30, 1.6, 0.6, bottom=HEIGHT)]
    return picture(1024, HEIGHT, sky, hills, rect(0, HEIGHT - 150, 1024, 150, GRASS))


def _upper_sky():
    """Its top is the colour of the sky that is mirrored above it; its bottom that of the lower sky's top."""
    return picture(1024, HEIGHT, _sky(mix(SKY, MIST, 0.5), SKY))


def _branches(rows, base, height):
    """The branches of these rows, in a picture whose bottom stands at `base` in the tree."""
    art = []
    for row in rows:
        points = [(x, height - (slot_height(row, index) - base) + 10) for index, x in enumerate(SLOT_X)]
        for side in (points[:3], points[3:]):
            ends = [(512 - TRUNK / 2 if side[0][0] < 512 else 512 + TRUNK / 2, (side[0][1] + side[-1][1]) / 2 + 40)]
            line = sorted(side + ends)
            data = "M" + " L".join(f"{x - 55 if index == 0 and x < 512 else x} {y}" for index, (x, y) in enumerate(line))
            if line[-1][0] > 512:
                data += f" L{line[-1][0] + 55} {line[-1][1]}"
            art += [stroke(data, darker(BROWN), 30), stroke(data, BROWN, 22)]
            art += [circle(x + dx, y + 12, 16, GREEN) for x, y in side for dx in (-60, 60)
                    if 0 < x + dx < 1024]
    return art


def _trunk(top, bottom):
    bark = [stroke(f"M{512 + dx} {top}V{bottom}", darker(BROWN), 3, opacity=0.4) for dx in (-22, 8, 30)]
    return [rect(512 - TRUNK / 2, top, TRUNK, bottom - top, BROWN), bark]


def _lower_tree():
    roots = path(f"M{512 - TRUNK} {HEIGHT}Q512 {HEIGHT - 120} {512 + TRUNK} {HEIGHT}Z", BROWN)
    return picture(1024, HEIGHT, _trunk(0, HEIGHT), roots, _branches(range(4), 0, HEIGHT))


def _upper_tree():
    base = 2343 - UPPER_HEIGHT / 2
    crown = [circle(512 + dx, dy, radius, colour) for dx, dy, radius, colour in
             ((-180, 60, 120, FOREST), (180, 60, 120, FOREST), (0, 0, 170, GREEN), (-90, 90, 110, GREEN),
              (90, 90, 110, GREEN))]
    return picture(1024, UPPER_HEIGHT, _trunk(0, UPPER_HEIGHT), _branches(range(4, 8), base, UPPER_HEIGHT), crown)


def _grass():
    tufts = [scenery.tuft(x, 230, 30 + 10 * (index % 3), GREEN) for index, x in enumerate(range(20, 1024, 46))]
    return picture(1024, 240, rect(0, 150, 1024, 90, GRASS), tufts,
                   scenery.flowers(10, 0, 180, 1024, 50, seed=5))


def _cloud():
    return picture(220, 110, scenery.cloud(110, 58, 210))


def _word_scale(words, size=WORD_SIZE, room=WIDEST_WORD, largest=WORD_SCALE):
    """One scale for every word of the sheet, so that its size gives nothing away, at which the widest fits."""
    return round(min(largest, room / max(text_width(str(word), size) for word in words)), 3)


def _rows(items, right_tag, rng):
    """Eight rows of six: in each, one or two right things among wrong ones, all of one scale."""
    rows = {}
    wrong = list(items.wrong)
    word_scale = PICTURE_SCALE if items.which_type == PICTURES else _word_scale([*items.right, *wrong])
    for row in range(8):
        rights = 2 if row % 3 == 2 and len(items.right) > 0 else 1
        names = [items.right[(row + index) % len(items.right)] for index in range(rights)]
        names += [wrong[(row * 4 + index) % len(wrong)] for index in range(6 - rights)]
        rng.shuffle(names)
        rows[f"Row_{row + 1}"] = {
            f"Object_{slot + 1}": pick_object(items, name, right_tag if name in items.right else 2 + wrong.index(name),
                                          PICTURE_SCALE, word_scale)
            for slot, name in enumerate(names)}
        for (lowered_row, slot), height in LOWERED.items():
            if lowered_row == row:
                rows[f"Row_{row + 1}"][f"Object_{slot + 1}"]["Pos_Y"] = height  # the height of that slot
    return rows


def _entry(content, key):
    items = pick_items(content, key, ACTIVITY, 5)
    rng = random.Random(key)
    pictured = items.which_type == PICTURES
    scale = 0.3 if pictured else _word_scale([items.target], BOARD_WORD_SIZE, BOARD_ROOM, 0.7)
    target = {"Name": items.target if pictured else "LABEL" + items.target,
              "Pos_X": 0, "Pos_Y": 0, "Scale_X": scale, "Scale_Y": scale, "Tag": 1, "Sound": items.sound}
    return {**_rows(items, 1, rng), "Target": target}


def describe(content):
    content.add("Tree_Jump_background_1.jpg", _lower_sky())
    content.add("Tree_Jump_background_2.jpg", _upper_sky())
    content.add("Tree_Jump_Level_1.png", _lower_tree())
    content.add("Tree_Jump_Level_2.png", _upper_tree())
    content.add("tree_grass.png", _grass())
    content.share("Cloud_sky.png", _cloud())
    content.add("Tap on the right answer to climb a tree.ogg", voice("Tap on the right answer to climb the tree."))
    entries = {key: _entry(content, key) for key in table.keys(ACTIVITY)}
    content.add("tree_jump.plist", plist(entries))
    content.instruct(ACTIVITY, "Tap the right answers to climb", at=(512, 400))  # in the sky under the lowest row
    content.serve(ACTIVITY, keys=entries)
