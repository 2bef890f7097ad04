"""The odd one out on boards that hang on chains and on four television screens: three pictures that belong
together and one that does not, the odd one always the last of the entry."""

import table
import vocabulary
from activities.blanks.odd_sets import odd_set
from kit.files import backdrop, picture, plist
from kit.palette import CREAM, GOLD, INK, LILAC, MIST, NIGHT, PEACH, PURPLE, WOOD, darker, lighter
from kit.sound import voice
from kit.svg import circle, ellipse, gradient, rect, star

# A picture of 400 x 400 at its scale fills the face of a board or a screen.
ACTIVITIES = {"odd_one_out_chain": ("odd_one_chain.plist", 0.32), "odd_one_out_tv": ("odd_one_tv.plist", 0.3)}
# The screens' heading names the game; the HUD's instruction above it says what to do.
TITLE = "Odd one out"
# The screens' middles, as the game places its covers; art runs down from the top.
SCREENS = (136, 381, 621, 863)
SCREEN_Y = 768 - 479
SCREEN_W, SCREEN_H = 200, 124


def _television(x):
    """A set on a low cabinet, its screen centred where the pictures stand."""
    top = SCREEN_Y - SCREEN_H / 2
    return [rect(x - 112, top - 12, 224, SCREEN_H + 24, darker(PURPLE, 0.35), 16),
            rect(x - SCREEN_W / 2, top, SCREEN_W, SCREEN_H, lighter(MIST, 0.35), 8),
            rect(x - 40, top + SCREEN_H + 12, 80, 18, darker(PURPLE, 0.45)),
            circle(x + 96, top + SCREEN_H + 2, 4, GOLD)]


def _room():
    wall = rect(0, 0, 1024, 768, lighter(PEACH, 0.45))
    stripes = [rect(x, 0, 30, 520, lighter(PEACH, 0.3)) for x in range(20, 1024, 90)]
    cabinet = [rect(0, 372, 1024, 40, darker(WOOD, 0.05)), rect(0, 408, 1024, 14, darker(WOOD, 0.25))]
    floor = [rect(0, 520, 1024, 248, lighter(WOOD, 0.25)), ellipse(512, 690, 430, 60, lighter(LILAC, 0.35))]
    return backdrop(wall, stripes, floor, cabinet, [_television(x) for x in SCREENS])


def _blank_screen():
    """A screen that has let its picture go: a soft glow and a star."""
    glow = gradient(lighter(NIGHT, 0.3), darker(NIGHT, 0.1))
    return picture(SCREEN_W, SCREEN_H, rect(0, 0, SCREEN_W, SCREEN_H, glow),
                   star(SCREEN_W / 2, SCREEN_H / 2, 30, GOLD), circle(40, 30, 4, CREAM), circle(160, 96, 3, CREAM))


def _entries(content, activity, scale):
    entries = {}
    for key in table.keys(activity):
        things = odd_set(key)
        if not things:
            continue
        pictures = [vocabulary.picture_file(content, thing) for thing in things]
        entries[key] = {"label_text": TITLE, "font_size": 34,
                        "image_name": {f"image_{n}": name for n, name in enumerate(pictures, 1)},
                        "scale": {f"scale_{n}": scale for n in range(1, 5)}}
    return entries


def describe(content):
    content.add_all({
        "Odd_One_Out_1_background.jpg": _room(),
        "Odd_One_Out_1_Screen.jpg": _blank_screen(),
        "select the odd object from the group of object.ogg": voice("Tap the one that does not belong."),
    })
    for activity, (file, scale) in ACTIVITIES.items():
        entries = _entries(content, activity, scale)
        content.add(file, plist(entries))
        content.serve(activity, keys=entries)
    # On the wall below the screens or the hanging boards, left of the character: the boards' chains run up
    # to the top of the frame. It shows once the four have come in, one after another, in the first 4 s.
    content.instruct("odd_one_out_tv", "Tap the one that does not belong", at=(410, 290), colour=INK, delay=4.0)
