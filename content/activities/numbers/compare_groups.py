"""Comparing two groups: two cream panels of pictures by the sea, a box under each for its count, and a box
between them for the sign."""

import re

import table
import vocabulary
from kit.files import picture, plist
from kit.palette import CREAM, GOLD, INK, ORANGE, WHITE, WOOD, darker
from kit.sound import voice
from kit.svg import rect
from kit.widgets import panel

ACTIVITY = "Less_then_Greater_then"

# The inside of each panel as the screen places it (520 x 430 at 0.92 x 1.12), with room to spare at the rims.
_LEFT_PANEL = (50, 310, 470, 720)
_RIGHT_PANEL = (551, 308, 971, 718)
_THINGS = "apple, ball, fish, duck, strawberry, car, butterfly, balloon, ladybug, star"


def _group(count, area, thing, content):
    left, bottom, right, top = area
    columns = min(count, 5)
    rows = -(-count // columns)
    pitch = min((right - left) / columns, (top - bottom) / rows, 120)
    x0 = (left + right) / 2 - pitch * (columns - 1) / 2
    y0 = (bottom + top) / 2 + pitch * (rows - 1) / 2
    return {"Total_Image": count, "Image_Name": vocabulary.picture_file(content, thing),
            "Image_Size": round(pitch * 0.85), "Start_POSX": round(x0), "Start_POSY": round(y0),
            "PosX_Diff": round(pitch), "PosY_Diff": round(pitch), "Colum": columns}


def _entry(content, key, index):
    found = re.fullmatch(r"(\d+)_(\d+)", key)
    if not found or not all(1 <= int(number) <= 20 for number in found.groups()):
        return None
    things = vocabulary.things(_THINGS)
    left, right = things[index % len(things)], things[(index + 3) % len(things)]
    return {"Left_Data": _group(int(found[1]), _LEFT_PANEL, left, content),
            "Right_Data": _group(int(found[2]), _RIGHT_PANEL, right, content)}


def describe(content):
    entries = {key: entry for index, key in enumerate(table.keys(ACTIVITY))
               if (entry := _entry(content, key, index))}
    content.add_all({
        "Right_Down_Panal.png": picture(520, 430, panel(0, 0, 520, 430, CREAM, WOOD, 40, 12)),
        "Panel_Back.png": picture(150, 130, rect(5, 5, 140, 120, WHITE, 26, stroke=ORANGE, stroke_width=8)),
        "Less_Then_Greater_Then.plist": plist(entries),
    })
    content.share("select the right answer.ogg", voice("Select the right answer."))
    # Over the sea, between the boxes and the number tiles: across the top it crossed both panels' frames.
    content.instruct("Less_Greater", "Count each group, then choose the sign", at=(512, 175), size=28, colour=INK)
    content.serve(ACTIVITY, keys=entries)
