"""The boats: a river seen from above its bank, a headland with a sign, and boats with wide sails."""

import math

import table
import vocabulary
from activities.character_worksheets.signs import sign_face
from activities.common.item_sets import Fit, item_set, picked_entry
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import (BLUE, BROWN, CORAL, GRASS, GREEN, RED, SAND, WATER, WHITE, WOOD, YELLOW,
                         darker, mix)
from kit.sound import voice
from kit.svg import circle, clip, ellipse, gradient, path, place, rect, stroke

ACTIVITY = "boat_view"
WATER_FRAMES = 10
_CURRENT = 400  # its width

# The ducks and fish swim over whatever lies in their way, so the land keeps out of their lanes.
_BANKS = ("M1040 300H880C780 296 700 360 706 440C712 520 820 548 1040 540Z",
          "M-20-20H130C136 50 100 96-20 104Z", "M1040 660C930 660 880 720 870 790H1040Z")


def _water(frame):
    ripples = []
    for index, (x, y) in enumerate(scenery.scatter(44, 0, 10, 1024, 750, seed=4)):
        if abs(abs(x - 512) - _CURRENT / 2) < 40:  # it would be cut where the current meets the still water
            continue
        turn = 2 * math.pi * (frame / WATER_FRAMES + index * 0.37)
        ripples.append(place(stroke("M-24 0Q-12 10 0 0Q12 10 24 0", WHITE, 4), x + 6 * math.sin(turn), y,
                             opacity=0.3 + 0.15 * math.cos(turn)))
    return [rect(0, 0, 1024, 768, gradient(mix(BLUE, WATER, 0.2), WATER)), ripples]


def _current(frame):
    """The whole frame: the porthole search shows all of it, while the banks leave the boats only the middle."""
    return backdrop(_water(frame))


def _still_water():
    side = (1024 - _CURRENT) / 2
    return clip(_water(0), rect(0, 0, side, 768, WHITE) + rect(1024 - side, 0, side, 768, WHITE))


def _banks():
    land = [(stroke(bank, WHITE, 52, opacity=0.3), stroke(bank, SAND, 30), path(bank, GRASS))
            for bank in _BANKS]
    sign = [rect(926, 370, 18, 70, BROWN, 6), rect(858, 256, 156, 128, WOOD, 20),
            sign_face(867, 265, 138, 110, 13)]
    pad = path("M0 0L26-9A30 16 0 1 0 28 6Z", GREEN)
    lilies = [place(pad, 50, 420), place(pad, 96, 452, 0.7)]
    return backdrop(_still_water(), land, lilies, scenery.bush(1000, 450, 100), scenery.bush(770, 392, 70),
                    sign, scenery.flowers(6, 860, 480, 150, 40), scenery.bush(980, 760, 120),
                    scenery.flower(742, 460, 38))


def _boat():
    """184 x 220, with its item in the middle."""
    return picture(184, 220, ellipse(92, 208, 88, 10, WHITE, opacity=0.5), stroke("M92 10V180", BROWN, 7),
                   path("M95 6L134 19L95 32Z", RED),
                   path("M24 46H160Q180 106 162 168H22Q4 106 24 46Z", WHITE, stroke=SAND, stroke_width=4),
                   stroke("M20 45H164", BROWN, 7), path("M4 176H180Q168 214 132 214H52Q16 214 4 176Z", CORAL),
                   stroke("M6 177H178", darker(CORAL), 8), [circle(x, 197, 6, YELLOW) for x in (62, 92, 122)])


def _entry(content, key):
    # The boats paint a word in any colour at all, even their sail's, so letters travel as pictures.
    items = item_set(content, key, ACTIVITY, texts=vocabulary.picture_file)
    return picked_entry(items, Fit(0.29, 130, 80), Fit(0.27, 80, 60))


def describe(content):
    content.add_all({f"Water_{frame + 1}.jpg": _current(frame) for frame in range(WATER_FRAMES)})
    content.add("Bot_view_bg_up.png", _banks())
    content.add("Bot_view_bot_down.png", _boat())
    content.share("select the right answer.ogg", voice("Select the right answer."))
    entries = {key: _entry(content, key) for key in table.keys(ACTIVITY)}
    content.add("boatview.plist", plist(entries))
    content.serve(ACTIVITY, keys=entries)
