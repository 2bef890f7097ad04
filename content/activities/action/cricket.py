"""Cricket under floodlights: the ground with its pitch, the stumps, and a ball for every key that carries its
answer, its question on the board, and for the phonics keys the sound to listen for."""

import table
import vocabulary
from activities.action.bat_and_ball import bat_and_ball_entry, finish_backdrop, shared_files
from kit.files import picture, plist
from kit.palette import CREAM, GRASS, SAND, WHITE, WOOD, darker, lighter
from kit.sound import voice
from kit.svg import path, place, rect, stroke
from vocabulary import Kind

ACTIVITY = "Cricket_View"
INSTRUCTION = "it’s time to find the answer shown in the board,can you help.ogg"
# The question is shown between 0.8 and 0.9 of its size on a board about 200 wide; one of seven characters
# or more at 40, whatever its entry says.
QUESTION_ROOM = 200 / 0.9


def _ground():
    """The whole frame: the stands' own turf covers its middle, so the pitch shows nearest the batsman."""
    stripes = [rect(0, top, 1024, 96, lighter(GRASS, 0.1 * (index % 2))) for index, top in enumerate(range(380, 768, 96))]
    pitch = path("M470 380H566L640 768H400Z", SAND)
    creases = [stroke("M420 700H620", WHITE, 5), stroke("M430 650H612", WHITE, 4)]
    return picture(1024, 768, stripes, pitch, creases)


def _stumps(out=False):
    """60 x 130, standing on its foot; knocked over, the stumps lean and the bails fly."""
    stump = [rect(-5, -110, 10, 110, CREAM, 4), rect(-5, -110, 10, 14, darker(WOOD, 0.1), 4)]
    if not out:
        return picture(80, 130, [place(stump, x, 128) for x in (22, 40, 58)],
                       rect(18, 14, 44, 6, WOOD, 3))
    leaning = [place(stump, x, 128, rotate=angle) for x, angle in ((22, -24), (40, 8), (58, 30))]
    bails = [place(rect(-11, -3, 22, 6, WOOD, 3), x, y, rotate=angle) for x, y, angle in ((16, 8, -30), (64, 16, 40))]
    return picture(80, 130, leaning, bails)


def _entry(content, key):
    entry = bat_and_ball_entry(key, ACTIVITY, QUESTION_ROOM)
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    entry["Sound"] = vocabulary.lesson_voice_file(content, lesson) if lesson.kind is Kind.LETTER_SOUND else ""
    return entry


def describe(content):
    shared_files(content)
    content.add_all({
        "Cricket_Ground.png": _ground(),
        "Stump.png": _stumps(),
        "Stump_Out.png": _stumps(out=True),
        INSTRUCTION: voice("It's time to find the answer shown on the board. Can you help?"),
    })
    entries = {key: _entry(content, key) for key in table.keys(ACTIVITY)}
    content.add("Cricket_View.plist", plist(entries))
    content.instruct("CricketView", "Hit the ball that shows the answer", at=(540, 700),
                     size=30)
    content.serve(ACTIVITY, keys=entries)


def finish(content):
    finish_backdrop(content, "Truck_background_road.jpg")
