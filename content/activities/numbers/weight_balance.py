"""The weight balance: a wooden beam on a post under the counting chain's sky, with a pan hanging from each end,
apples in the left one, and a tray of numbers below."""

import table
from kit.files import picture
from kit.palette import BROWN, CREAM, GOLD, ORANGE, WOOD, darker, lighter
from kit.sound import voice
from kit.svg import circle, path, polygon, rect
from kit.things import thing
from kit.widgets import panel

ACTIVITY = "Counting_Waight"


def _stand():
    """Its top is the beam's pivot, 215 above its middle."""
    return picture(140, 430, rect(55, 10, 30, 380, darker(WOOD, 0.15), 10), circle(70, 14, 14, GOLD),
                   polygon([(10, 430), (130, 430), (100, 380), (40, 380)], darker(WOOD, 0.3)))


def _beam():
    return picture(720, 30, rect(0, 4, 720, 22, WOOD, 11), rect(0, 4, 720, 6, lighter(WOOD, 0.3), 3),
                   circle(374, 15, 9, GOLD))


def describe(content):
    content.add_all({
        "Counting_3_Level_Load.png": _stand(),
        "Counting_3_Level_kato.png": _beam(),
        # The numbers stand 24 below the tray's middle: it reaches from above them to under the screen's edge,
        # so that they lie inside it and not on its lower rim.
        "Counting_3_Panal.png": picture(1000, 180, panel(0, 48, 1000, 150, lighter(GOLD, 0.6), ORANGE, 36, 8)),
        "04_Shadow_Matching_Object_1.png": picture(110, 110, thing("red-apple", 55, 55, 106)),
        "Count the objects.ogg": voice("Count the objects."),
    })
    # in the sky above the beam, between the guide's box and the menu's tab
    content.instruct(ACTIVITY, "Put the number of apples\non the empty pan", at=(300, 712), size=26)
    content.serve(ACTIVITY, numbers=[row.number for row in table.rows(ACTIVITY)])
