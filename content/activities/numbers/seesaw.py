"""The seesaw: a long plank on a wooden stand under the counting sky, a crate of apples on its left end, an
empty crate on its right, and the numbers on round buttons below."""

import table
import vocabulary
from kit.files import picture, plist
from kit.palette import BLUE, CREAM, GOLD, ORANGE, WOOD, darker, lighter
from kit.sound import Note, effect, voice
from kit.svg import circle, polygon, rect
from kit.things import thing
from kit.widgets import panel

ACTIVITY = "Seashow_Balance"
NUMBERS = range(1, 21)
# The board's ends stay in the frame at its steepest tilt, with the crate on its left end.
BOARD_WIDTH = 880
CRATE_WIDTH, CRATE_HEIGHT = 600, 700


def _thing():
    """Drawn tall, since the crate that holds it is squeezed to 0.75 across and 0.46 up."""
    apple = thing("red-apple", 60, 60, 116)
    return picture(120, 196, f'<g transform="scale(1 1.633)">{apple}</g>')


def _crate():
    """The crate, also the right plate. The objects stand at their own places in its picture, between about x 58
    and 492 and y 116 and 604 from its bottom left; the picture is wider than the crate on its right, so that those
    places lie further left, clear of the character who stands beside it."""
    left, right, bottom, top = 36, 514, 86, 634
    return picture(CRATE_WIDTH, CRATE_HEIGHT,
                   panel(left, CRATE_HEIGHT - top, right - left, top - bottom, CREAM, ORANGE, 56, 24))


def describe(content):
    keys = [key for key in table.keys(ACTIVITY) if key.startswith("Count_")]
    numbers = [vocabulary.picture_file(content, str(number)) for number in NUMBERS]
    entries = {key: ["Count_05"] for key in keys} | {"Count_05": ["seaShow_object.png"], "Numbers": numbers}
    content.add_all({
        "seaShow_board.png": picture(BOARD_WIDTH, 40, rect(0, 6, BOARD_WIDTH, 30, WOOD, 15),
                                      rect(0, 6, BOARD_WIDTH, 8, lighter(WOOD, 0.3), 4)),
        "seaShow_Behind_Arm.png": picture(170, 180, polygon([(85, 0), (170, 180), (0, 180)], darker(WOOD, 0.25)),
                                          circle(85, 20, 14, GOLD)),
        "seashow_counting.png": _crate(),
        "seashow_Button.png": picture(180, 170, rect(5, 5, 170, 160, lighter(BLUE, 0.55), 40, stroke=BLUE,
                                                     stroke_width=8)),
        "seaShow_object.png": _thing(),
        "seaShow.plist": plist(entries),
        "put the right answer and balance the seesaw.ogg": voice("Put the right number, and balance the seesaw."),
        "seesaw.ogg": effect(Note(0, "C4", 0.18, slide_to="G4"), Note(0.16, "G4", 0.18, slide_to="C4"), peak=0.4),
        "clapping-beginning-and-e.ogg": effect(*(Note(0.12 * beat, "C6", 0.05) for beat in range(8)), peak=0.3),
    })
    for number in NUMBERS:
        content.share(f"{number}.ogg", voice(vocabulary.number_name(number)))
    # In the sky right of the menu's tab, above the raised pan: the boy stands in the middle, and the seesaw's
    # stand below him.
    content.instruct(ACTIVITY, "Balance the seesaw\nwith the right number", at=(790, 700), size=30)
    content.serve(ACTIVITY, keys=keys)
