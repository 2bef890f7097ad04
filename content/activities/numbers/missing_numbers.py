"""Missing numbers on three stages: the magic theatre, a living room's television sets, and boards on chains.
Every key makes three levels of counting sequences (or letters) by the rule that its name gives."""

import random
import re
import string
from dataclasses import replace

import table
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import (BLUE, CORAL, CREAM, GOLD, GRASS, INK, LILAC, MIST, NIGHT, ORANGE, PEACH, PINK,
                         PURPLE, SAND, STONE, TEAL, WOOD, darker, lighter)
from kit.sound import voice
from kit.svg import circle, ellipse, polygon, rect, stroke
from rig.children import GIRL
from rig.gestures import REST
from rig.person import Person
from rig.pose import BACK
from rig.skeleton import part

ACTIVITIES = {"Magic_MissingNumber": "magic_missingNumber.plist", "TV_MissingNumber": "tv_missingNumber.plist",
              "Board_MissingNumber": "board_missingNumber.plist"}
# Four buttons stand clear in every stage's row: a fifth runs past the frame's right edge under the boards, and
# stands behind the television's watcher.
MOST_OPTIONS = 4
LEVELS = 3
BOARD_FONT, OPTION_FONT = 70, 60


def _sequence(digits):
    """ "8910" is 8, 9, 10: each number follows the one before."""
    numbers = [int(digits[0])]
    rest = digits[1:]
    while rest:
        following = str(numbers[-1] + 1)
        if not rest.startswith(following):
            return None
        numbers.append(int(following))
        rest = rest[len(following):]
    return numbers


def _blanks(kind, count, rng):
    """Places from 0: before, after, middle, or anywhere."""
    if kind == "B":
        return [0]
    if kind == "A":
        return [count - 1]
    if kind == "M":
        return list(range(1, count - 1)) if count > 3 else [1]
    return sorted(rng.sample(range(count), 1 if count == 3 else 2))


def _level(values, blanks, pool, rng):
    shown = set(values)
    others = [value for value in pool if value not in shown]
    wanted = min(len(values) + 1, MOST_OPTIONS)
    options = [values[place] for place in blanks]
    options += rng.sample(others, wanted - len(options))
    rng.shuffle(options)
    return {"Question": {"Numbers": [str(value) for value in values], "Font_Size": BOARD_FONT,
                         "Missing_Index": [place + 1 for place in blanks]},
            "Options": {"Numbers": [str(value) for value in options], "Font_Size": OPTION_FONT,
                        "Answer_Index": list(range(1, len(blanks) + 1))}}


def _numbers_around(values):
    low, high = min(values), max(values)
    return list(range(max(0, low - 6), high + 7))


def _run(first, last, count, rng):
    start = rng.randint(first, max(first, last - count + 1))
    return list(range(start, start + count))


def _levels(key):
    rng = random.Random(key)
    if key == "ABCD_1":
        letters = string.ascii_uppercase
        starts = rng.sample(range(len(letters) - 3), LEVELS)
        return [_level(list(letters[start:start + 3]), [1], letters, rng) for start in starts]
    if found := re.fullmatch(r"(\d+)_(\d+)_([MBA])", key):
        groups = [_sequence(found[1]), _sequence(found[2])]
        if not all(groups) or not all(3 <= len(group) <= 4 for group in groups):
            return None
        groups.append([value + 1 for value in groups[1]])
        return [_level(group, _blanks(found[3], len(group), rng), _numbers_around(group), rng) for group in groups]

    board_count, kind, first, last = 3, "X", 1, 20
    if found := re.fullmatch(r"(\d+)_TO_(\d+)_MIX_([MBA])", key):
        first, last, kind = int(found[1]), int(found[2]), found[3]
    elif found := re.fullmatch(r"(\d+)_TO_(\d+)_MIX_\d+", key):
        first, last = int(found[1]), int(found[2])
    elif found := re.fullmatch(r"(\d+)_TO_(\d+)_([AB])_\d+", key):
        first, last, kind = int(found[1]), int(found[2]), found[3]
    elif found := re.fullmatch(r"ASCENDING_(\d+)_TO_(\d+)", key):
        first, last, board_count = int(found[1]), int(found[2]), 4
    elif found := re.fullmatch(r"ASCENDING_(\d+)", key):
        first, board_count = (int(found[1]) - 1) * 10 + 1, 4
        last = first + 9
    elif found := re.fullmatch(r"NUMBER_MIX_(\d+)", key):
        last = {2: 30, 3: 50, 4: 100}.get(int(found[1]), 20)
    elif found := re.fullmatch(r"(AFTER|BEFORE|BETWEEN)(?:_NUMBER)?_MIX_\d+", key):
        kind = {"AFTER": "A", "BEFORE": "B", "BETWEEN": "M"}[found[1]]
    elif key not in ("ALL_MIX_1", "MISSING_MIX_1"):
        return None
    levels = []
    for _ in range(LEVELS):
        values = _run(first, last, board_count, rng)
        levels.append(_level(values, _blanks(kind, board_count, rng), _numbers_around(values), rng))
    return levels


def _entries(activity):
    entries = {}
    for key in table.keys(activity):
        if levels := _levels(key):
            entries[key] = {f"Level_{number}": level for number, level in enumerate(levels, 1)}
    return entries


def _living_room():
    floor = rect(0, 560, 1024, 208, lighter(WOOD, 0.25))
    rug = ellipse(512, 690, 420, 60, lighter(CORAL, 0.3))
    window = [rect(60, 80, 200, 160, lighter(MIST, 0.2), 10, stroke=CREAM, stroke_width=10),
              rect(155, 80, 10, 160, CREAM)]
    shelf = rect(0, 548, 1024, 24, darker(WOOD, 0.1))
    return backdrop(rect(0, 0, 1024, 560, lighter(PEACH, 0.45)), [rect(0, y, 1024, 6, lighter(PEACH, 0.3))
                    for y in range(40, 560, 80)], window, floor, rug, shelf)


def _television():
    """The screen stands a little above the middle of the set, where the number is."""
    return picture(250, 230, rect(60, 200, 20, 30, NIGHT), rect(170, 200, 20, 30, NIGHT),
                   rect(5, 5, 240, 200, darker(PURPLE, 0.3), 24), rect(22, 20, 206, 150, lighter(LILAC, 0.5), 14),
                   circle(200, 186, 6, GOLD), circle(222, 186, 6, CORAL))


def _watcher():
    """A girl seen from behind, at the right of the row of options, pointing a remote control up at the sets."""
    # The screens put her origin below the frame's bottom edge: she is drawn higher, so that her shoes show.
    aiming = REST.but(view=BACK, at=(40, 90), left_arm=(-122, -18), hands=("fist", "open"))
    child = Person("Back_Remote_Charcter", replace(GIRL, shirt=TEAL), rest=aiming, sharpness=0.6, size=0.5)
    child.bone("remote", "left_hand", (0, -40))
    child.slot("remote", "remote", part(-14, -40, 14, 40, rect(-12, -38, 24, 76, INK, 8), circle(0, -22, 6, CORAL),
                                        circle(-5, 0, 4, STONE), circle(5, 0, 4, STONE)), under="left_hand")
    breathing = aiming.but(tilt=2, hips=(0, -2), left_arm=(-118, -22))
    child.learn("Idle", [(0, aiming), (1.2, breathing), (2.4, aiming)])
    clicking = aiming.but(left_arm=(-110, -8), lean=-3)  # a click at the screens
    child.learn("Tap", [(0, aiming), (0.2, clicking), (0.4, aiming), (0.6, clicking), (0.8, aiming)])
    return child


def _classroom():
    wall = rect(0, 0, 1024, 768, lighter(TEAL, 0.7))
    dado = rect(0, 600, 1024, 168, lighter(SAND, 0.2))
    rail = rect(0, 596, 1024, 10, WOOD)
    return backdrop(wall, [rect(x, 0, 4, 600, lighter(TEAL, 0.6)) for x in range(64, 1024, 128)], dado, rail)


# The screens hang a board's chain at 307 above the board's bottom, by the chain's middle; the board is drawn low
# enough that a character standing under its corner stays in view, and the chain long enough to reach it.
BOARD_WIDTH, BOARD_HEIGHT = 216, 180
CHAIN_HEIGHT = 270


def _hanging_board():
    """Its face's middle 16 below the board's, between the number that the missing numbers write 25 below it and
    the picture that the odd one out hangs 15 below it."""
    return picture(BOARD_WIDTH, BOARD_HEIGHT, rect(4, 4, 208, BOARD_HEIGHT - 8, WOOD, 20),
                   rect(16, 44, 184, BOARD_HEIGHT - 56, CREAM, 14), circle(60, 22, 7, STONE), circle(156, 22, 7, STONE))


def _chain():
    links = [ellipse(108, 12 + 22 * n, 8 if n % 2 else 11, 14, "none", stroke=darker(STONE, 0.3), stroke_width=5)
             for n in range(CHAIN_HEIGHT // 22 - 1)]
    return picture(216, CHAIN_HEIGHT, links, stroke(f"M60 {CHAIN_HEIGHT - 10}L108 40L156 {CHAIN_HEIGHT - 10}",
                                                    darker(STONE, 0.3), 5))


def describe(content):
    content.add_all({
        "tv_missing_number_bg.jpg": _living_room(),
        "tv_missing_number_TV.png": _television(),
        "Tv_missing_button.png": picture(160, 120, rect(5, 5, 150, 110, BLUE, 28, stroke=darker(BLUE, 0.3),
                                                        stroke_width=7)),
        "Odd_One_Out_2_background.jpg": _classroom(),
        "Odd_One_Out_2_bord.png": _hanging_board(),
        "Odd_One_Out_2_chain.png": _chain(),
        "Fill in blank with right answers.ogg": voice("Fill in the blanks with the right answers."),
        **_watcher().files(),
    })
    for activity, file in ACTIVITIES.items():
        entries = _entries(activity)
        content.add(file, plist(entries))
        content.serve(activity, keys=entries)
    instruction = "Fill in what is missing"  # one gap or several, a number or a letter
    content.instruct("Magic_MissingNumber", instruction, at=(560, 700))
    # Dark on the light walls. The boards hang from the top of the frame, so their line stands on the wall below
    # them, under the title that drops in at the same time.
    content.instruct("TV_MissingNumber", instruction, at=(560, 700), colour=darker(PURPLE, 0.45))
    content.instruct("Board_MissingNumber", instruction, at=(512, 232),
                     colour=darker(TEAL, 0.6))
