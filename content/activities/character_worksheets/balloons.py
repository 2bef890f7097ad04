"""Pop the balloon: a meadow, a toy catapult on a cart that shows the target, and the balloons."""

import table
from activities.character_worksheets.signs import sign_face
from activities.common.item_sets import Fit, item_set, picked_entry
from activities.common.open_sky import DEEP_SKY
from activities.common.rimmed import rimmed_thing
from kit import scenery
from kit.files import backdrop, cut_out, picture, plist
from kit.palette import (BROWN, CORAL, CREAM, FOREST, GOLD, RED, TEAL, WHITE, WOOD, YELLOW, darker,
                         lighter)
from kit.sound import Note, effect, voice
from kit.svg import circle, clip, ellipse, path, place, polar, rect, star, stroke

ACTIVITY = "ballon_view"


def _meadow():
    return backdrop(scenery.sky(DEEP_SKY), scenery.rainbow(760, 520, 270, 16, opacity=0.9),
                    scenery.hills(470), scenery.pine(960, 520, 110), scenery.tree(880, 545, 90),
                    scenery.bush(560, 560, 90), ellipse(250, 648, 150, 16, FOREST, opacity=0.25),
                    scenery.flowers(14, 170, 680, 840, 80))


def _sprig():
    """It is held near the frame's left edge, so it is drawn far to the right, growing out of the tree."""
    leaf = path("M0 0Q22-20 48 0Q22 20 0 0Z", FOREST)
    spots = ((322, 218, -95), (316, 214, 150), (296, 200, -110), (292, 198, 165), (280, 186, -140))
    return picture(400, 280, stroke("M340 228Q304 210 280 186", BROWN, 7),
                   [place(leaf, x, y, rotate=angle) for x, y, angle in spots])


def _balloon():
    """White, to be tinted; the greys become its shading."""
    shape = "M88 4C140 4 172 48 172 102C172 158 126 204 88 210C50 204 4 158 4 102C4 48 36 4 88 4Z"
    body = path(shape, "#e2e2e2")
    return [stroke("M88 216Q80 224 88 229T87 238", "#777777", 3), path("M88 202L100 222H76Z", "#cfcfcf"),
            body, clip(ellipse(80, 92, 82, 100, WHITE), body), stroke(shape, "#a8a8a8", 3)]


def _cart_side():
    wheels = [place([circle(0, 0, 30, BROWN), circle(0, 0, 21, GOLD), star(0, 0, 14, CREAM)], x, 176)
              for x in (56, 184)]
    return cut_out((120, 88), 240, 240, rect(4, 8, 232, 160, CORAL, 26), wheels,
                   sign_face(14, 18, 212, 136, 18))


def _arm():
    """It turns about its lower right corner, and its cup holds the ball at (70, 51)."""
    return picture(190, 270, stroke("M176 256L74 92", darker(WOOD), 26), stroke("M176 256L74 92", WOOD, 16),
                   path("M22 58H118Q114 108 70 108T22 58Z", TEAL), rect(16, 52, 108, 14, lighter(TEAL), 7))


def _crank():
    spokes = [place(stroke("M0 0V42", BROWN, 9), 50, 50, rotate=angle) for angle in range(0, 360, 60)]
    return picture(100, 100, spokes, circle(50, 50, 28, None, stroke=WOOD, stroke_width=10))


def _smoke(step):
    puffs = [circle(*polar(60, 60, 4 + 5 * step, angle), 20 - abs(step - 3) * 2.5, WHITE)
             for angle in range(0, 360, 60)]
    return picture(120, 120, place(puffs, opacity=min(0.9, (7.4 - step) / 4)))


def _catapult():
    return {
        "Ballon_1_Top_up.png": _cart_side(),
        "Ballon_1_Top_Main.png": _arm(),
        "Ballon_1_Top_Back.png": picture(90, 60, path("M14 34L78 6L70 26L86 44Z", YELLOW)),
        "Ballon_1_Goala.png": picture(36, 36, circle(18, 18, 17, RED), star(18, 18, 11, YELLOW)),
        "Ballon_1_CarAd.png": _crank(),
        **{f"gun_smoke_{step}.png": _smoke(step) for step in range(1, 8)},
    }


def _entry(content, key):
    bare = key.startswith(("color_", "select_"))
    items = item_set(content, key, ACTIVITY, things=None if bare else rimmed_thing, hindi=None)
    if bare:
        items = items.showing("balloon_target.png")
    fit = Fit(0.3, 112, 80, wraps=True) if key.startswith("Number_Name_") else Fit(0.3, 140, 96)
    return picked_entry(items, fit, Fit(0.32, 194, 100))


def describe(content):
    content.add_all({
        "Ballon_1_background.jpg": _meadow(),
        "Ballon_1_Tree.png": picture(446, 560, scenery.tree(223, 440, 430)),
        "Ballon_1_Tree_Leaf.png": _sprig(),
        "Ballon_1_ballon.png": picture(176, 264, place(_balloon(), 0, 24)),
        "balloon_target.png": picture(400, 400, place(_balloon(), 55, 2, 1.65)),
        **_catapult(),
        "bomb_blast.ogg": effect(Note(0, "C5", 0.14, slide_to="C6"), Note(0.3, 2400, 0.16, "noise"),
                                 Note(0.3, "G5", 0.2, slide_to="C5"), peak=0.4),
        "Pop the right ballon to find the answer.ogg": voice("Pop the right balloon to find the answer."),
    })
    entries = {key: _entry(content, key) for key in table.keys(ACTIVITY)}
    content.add("ballon_pop.plist", plist(entries))
    content.instruct("ballon_worksheet", "Pop the right balloons", at=(600, 690))
    content.serve(ACTIVITY, keys=entries)
