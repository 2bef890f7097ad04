"""Ordering on steps: a stone staircase climbs a green hill to a cottage, and six numbers wait on the grass."""

import re

import table
from activities.numbers.life_cycles import butterfly_stages, person_stages, plant_stages
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import (BROWN, CORAL, CREAM, GOLD, GRASS, LIME, MIST, ORANGE, PURPLE, RED, SKY, STONE, WHITE,
                         WOOD, YELLOW, darker, lighter)
from kit.svg import circle, group, path, rect
from kit.things import thing
from kit.text import text
from kit.widgets import panel

ACTIVITY = "Ascending_DescendingOrder"
STEPS = 6
NUMBER_SIZE = 120  # the touch area of a number, which also decides its drop

# The first number of a key that says nothing, and of one that names a range.
_BETWEEN = {"Beetwen_Mising_1": 1, "Beetwen_Mising_2": 11}
_GIVEN_IN_DATA = {"Beetwen_Mising_1": (1, 6), "Beetwen_Mising_2": (1, 6)}
_GIVEN_OTHERWISE = (1, 2, 4)

# Stages of a life, the first on the lowest step.
_LIFE_CYCLES = {"ButterFly": butterfly_stages, "ButterFly_Lilecycle": butterfly_stages, "Plantation": plant_stages,
                "Human_Cycle": person_stages}
STAGE_SIZE = 140

# Balls from the smallest to the biggest, each a size that the step can hold.
_BALL_SIZES = (45, 60, 75, 90, 105, 120)


def _first_number(key):
    if key in _BETWEEN:
        return _BETWEEN[key]
    if found := re.fullmatch(r"Game_(\d+)", key):
        return int(found[1])
    if found := re.fullmatch(r"(\d+)_(\d+)_(?:Missing|Number)", key):
        return int(found[1])
    return None


def _item(name, size, placed):
    return {"ImageName": name, "ImageSize": size, "ImageOpacity": 255, "PlacedOrnot": int(placed),
            "Origine_PosX": 0, "Origine_PosY": 0, "Targat_PosX": 0, "Targat_PosY": 0}


def _entry(content, key):
    given = _GIVEN_IN_DATA.get(key, _GIVEN_OTHERWISE)
    if key in _LIFE_CYCLES:
        stages = _LIFE_CYCLES[key](content)
        items = [_item(name, STAGE_SIZE, step in given) for step, name in enumerate(stages, 1)]
    elif key == "Ball":
        items = [_item("Ascending_ball.png", size, step in given) for step, size in enumerate(_BALL_SIZES, 1)]
    else:
        first = _first_number(key)
        if first is None:
            return None
        items = [_item(f"LABEL{first + step - 1}", NUMBER_SIZE, step in given) for step in range(1, STEPS + 1)]
    return {"ImageInfo": {f"Image{step}": item for step, item in enumerate(items, 1)}}


def _background():
    # The sun stands between the middle steps, below the instruction, whichever way the staircase climbs.
    greens = (lighter(LIME, 0.6), lighter(LIME, 0.3), LIME)
    return backdrop(scenery.sky(SKY, MIST), scenery.sun(512, 195, 40), scenery.hills(430, greens),
                    scenery.hill(560, GRASS, 20), scenery.tree(60, 600, 170, fruit=RED),
                    scenery.tree(990, 640, 150), scenery.flowers(14, 20, 600, 980, 80, seed=4))


def _pillar():
    """A stone column of 150 x 366 whose flat top is the step."""
    stone = lighter(STONE, 0.2)
    return picture(150, 366, rect(12, 20, 126, 346, stone, 10), rect(12, 20, 126, 346, "none", 10,
                   stroke=darker(STONE, 0.2), stroke_width=6), rect(0, 0, 150, 32, WOOD, 12),
                   rect(0, 22, 150, 10, darker(WOOD, 0.2)), rect(30, 120, 40, 18, lighter(STONE, 0.5), 9),
                   rect(78, 230, 44, 18, lighter(STONE, 0.5), 9))


def _house():
    """A cottage in the lower half of 300 x 340, standing on a porch whose top is 319 from the picture's top."""
    walls = rect(70, 225, 180, 94, CREAM, 8)
    roof = path("M50 232L160 160L270 232Z", CORAL)
    door = rect(140, 255, 44, 64, BROWN, 10)
    window = [rect(84, 245, 40, 34, SKY, 6), rect(204, 245, 40, 34, SKY, 6)]
    porch = rect(30, 319, 270, 21, WOOD, 6)
    return picture(300, 340, roof, walls, door, circle(176, 290, 4, GOLD), window, porch)


def _curtain():
    puffs = [circle(x, y, r, WHITE) for x, y, r in
             ((120, 80, 140), (420, 120, 160), (250, 300, 190), (500, 400, 170), (130, 500, 180),
              (420, 640, 190), (200, 740, 150), (560, 760, 120), (40, 300, 150), (560, 230, 120))]
    shade = [circle(x, y, r, MIST) for x, y, r in ((300, 520, 80), (140, 200, 60), (470, 300, 60))]
    return picture(640, 800, rect(40, 40, 540, 720, WHITE), puffs, shade)


def _cloud(width, height):
    return picture(width, height, scenery.cloud(width / 2, height / 2 - 10, width * 0.9))


def _far_cloud():
    """A thin haze far off, which drifts behind the middle of the staircase."""
    return picture(240, 70, group(scenery.cloud(120, 30, 220), opacity=0.45))


def _question():
    return picture(80, 96, circle(40, 52, 38, lighter(PURPLE, 0.2)), text("?", 40, 54, 66, fill=WHITE))


def _ball():
    return picture(150, 150, thing("soccer-ball", 75, 75, 150))


def describe(content):
    entries = {key: entry for key in table.keys(ACTIVITY) if (entry := _entry(content, key))}
    content.add_all({
        "Ascending_Descending_background.jpg": _background(),
        "Ascending_cloud.png": _cloud(300, 160),
        "Ascendingextra_cloud1.png": _far_cloud(),
        "Ascending_House.png": _house(),
        "Ascending_PillorBack.png": _pillar(),
        "Ascending_BottomPanel.png": picture(1024, 184, panel(4, 4, 1016, 200, lighter(GRASS, 0.5), GRASS, 40, 8)),
        "Ascending_button.png": picture(150, 70, rect(5, 5, 140, 60, PURPLE, 30, stroke=darker(PURPLE, 0.3),
                                                      stroke_width=6)),
        "Ascending_question.png": _question(),
        "Ascending_CloudFull.png": _curtain(),
        "Ascending_ball.png": _ball(),
        "Ascending_Descending.plist": plist(entries),
    })
    content.instruct("Ascending_Descending_1", "Put them on the steps in order", at=(540, 700))
    content.instruct("Ascending_Descending_2", "Fill the empty steps in order", at=(540, 700))
    content.instruct("Ascending_Descending_3", "Put them on the steps in order", at=(540, 700))
    content.instruct("Ascending_Descending_4", "Fill the empty steps in order", at=(540, 700))
    content.instruct("Ascending_Descending_6", "Fill the empty steps in order", at=(540, 700))
    content.serve(ACTIVITY, keys=entries)
