"""Baseball: the ground in front of the stands, with its home plate and chalk lines, and a ball for every key
that carries its answer, with its question on the board."""

import table
from activities.action.bat_and_ball import (QUESTION_FONT_SIZE, bat_and_ball_entry, finish_backdrop, font_size,
                                           shared_files)
from kit.files import picture, plist
from kit.palette import GRASS, SAND, WHITE, darker, lighter
from kit.sound import voice
from kit.svg import ellipse, path, polygon, rect, stroke

ACTIVITY = "Baseball_View"
INSTRUCTION = "let’s play baseball and hit the correct answer.ogg"
BACKGROUND = "Bamboo_jump_bg.jpg"
QUESTION_ROOM = 190 / 1.05  # the board is about 200 wide, and the question pulses up to 1.05


def _ground():
    """1024 x 362, drawn at (512, 181): the stands' turf covers all above 168, so the plate shows below it."""
    grass = [rect(0, top, 1024, 60, lighter(GRASS, 0.08 * (index % 2))) for index, top in enumerate(range(0, 362, 60))]
    dirt = ellipse(470, 362, 330, 150, darker(SAND, 0.1))
    lines = [stroke("M450 330L40 60", WHITE, 5, opacity=0.85), stroke("M470 330L1000 60", WHITE, 5, opacity=0.85)]
    boxes = [rect(x, 272, 60, 80, None, stroke=WHITE, stroke_width=4, opacity=0.85) for x in (370, 500)]
    plate = polygon([(440, 310), (480, 310), (480, 326), (460, 340), (440, 326)], WHITE)
    return picture(1024, 362, grass, dirt, lines, boxes, plate, path("M0 0H1024V4H0Z", darker(GRASS, 0.1)))


def _entry(key):
    entry = bat_and_ball_entry(key, ACTIVITY)
    entry["Target_Font_Size"] = font_size((entry["Question"],), QUESTION_ROOM, QUESTION_FONT_SIZE)
    entry["Target_Pos_X"], entry["Target_Pos_Y"] = 903, 510
    del entry["Sound"]
    return entry


def describe(content):
    shared_files(content)
    content.add_all({"Base_Ball_Ground.png": _ground(), INSTRUCTION: voice("Let's play baseball, and hit the right answer!")})
    entries = {key: _entry(key) for key in table.keys(ACTIVITY)}
    content.add("baseBall_view.plist", plist(entries))
    content.serve(ACTIVITY, keys=entries)


def finish(content):
    finish_backdrop(content, BACKGROUND)
