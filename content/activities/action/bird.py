"""The bubble catch: a sky of three panels that follow each other without a seam, three kinds of bubble,
the parachute that carries the target, and a bubble catch entry for every key."""

import table
import vocabulary
from activities.common.item_sets import PICTURES, item_set
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import (BROWN, CORAL, CREAM, GOLD, LIME, MIST, ORANGE, PINK, PURPLE, RED, SKY, WHITE, WOOD,
                         YELLOW, darker, lighter)
from kit.sound import voice
from kit.svg import circle, ellipse, path, place, rect, star, stroke
from vocabulary import Kind

ACTIVITY = "Bird_View"
# Bubble and bird's box together stay under the 312 between the lanes' edges, and a bubble of the upper
# lane stays under the catch counter at the top right.
BUBBLE = 160
PICTURE_ROOM = 88


def _sky(number):
    """A panel whose edges meet those of the next: the hills start and end at one height."""
    clouds = [scenery.cloud(x, y, width, opacity=0.9)
              for x, y, width in {1: ((240, 150, 220), (700, 300, 160)), 2: ((380, 220, 260), (840, 110, 150)),
                                  3: ((200, 320, 180), (620, 140, 240))}[number]]
    phase = {1: 0.0, 2: 0.33, 3: 0.66}[number]
    hills = [path(f"M0 690C{200 + 100 * phase} {640 - 30 * phase} {700 - 120 * phase} {720 + 20 * phase} 1024 690"
                  "V768H0Z", lighter(LIME, 0.3)),
             path("M0 730C300 700 700 760 1024 730V768H0Z", LIME)]
    return backdrop(scenery.sky(SKY, MIST), clouds, hills)


def _bubble(shape, colour):
    shine = [ellipse(64, 58, 26, 14, WHITE, opacity=0.7, transform="rotate(-30 64 58)")]
    return picture(BUBBLE, BUBBLE, place([shape(colour), shine], scale=BUBBLE / 200))  # drawn on 200 x 200


def _balloon(colour):
    return [stroke("M100 176Q92 188 100 198", darker(colour), 4), path("M92 172H108L100 160Z", darker(colour)),
            ellipse(100, 86, 84, 86, colour, opacity=0.55, stroke=WHITE, stroke_width=6)]


def _heart(colour):
    outline = "M100 184C40 140 6 104 10 62C14 26 44 8 72 12C88 14 98 26 100 36C102 26 112 14 128 12C156 8 186 26 190 62C194 104 160 140 100 184Z"
    return [path(outline, colour, opacity=0.55, stroke=WHITE, stroke_width=6)]


def _star(colour):
    return [star(100, 104, 98, colour, inner=0.6, opacity=0.55, stroke=WHITE, stroke_width=6)]


def _parachute():
    """202 x 330: a board whose middle stands 181 above the picture's bottom, under a striped canopy."""
    stripes = [path("M6 62C20 10 182 10 196 62Z", RED), path("M60 62C64 20 138 20 142 62Z", YELLOW),
               path("M90 62C92 22 110 22 112 62Z", RED)]
    strings = [stroke(f"M{x} 62L{x2} 84", BROWN, 3) for x, x2 in ((10, 22), (70, 70), (132, 132), (192, 180))]
    board = [rect(14, 82, 174, 136, BROWN, 20), rect(22, 90, 158, 120, WOOD, 14),
             rect(30, 98, 142, 104, CREAM, 10)]
    return picture(202, 330, stripes, strings, board)


def _cross():
    mark = "M40 40L120 120M120 40L40 120"
    return picture(160, 160, circle(80, 80, 70, WHITE, opacity=0.85), stroke(mark, RED, 22, stroke_linecap="round"))


def _entry(content, key):
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    listening = lesson.kind is Kind.LETTER_SOUND
    # The voice hides a picture, so the letters of a listening key are pictures.
    items = item_set(content, key, ACTIVITY, wrong=6, texts=vocabulary.picture_file if listening else None)
    names = items.right[:1] + items.wrong
    if items.which_type != PICTURES:
        names = ["LABEL" + name for name in names]
    info = {f"Image{index + 1}": {"ImageName": name, "ImageSize": PICTURE_ROOM} for index, name in enumerate(names)}
    return {"ImageInfo": info, "SoundName": items.sound if listening else ""}


def describe(content):
    content.add_all({f"Bird_view_background_{number}.jpg": _sky(number) for number in (1, 2, 3)})
    content.add("Bird_view_Ballon.png", _bubble(_balloon, PINK))
    content.add("Bird_view_Heart.png", _bubble(_heart, CORAL))
    content.add("Bird_view_Star.png", _bubble(_star, GOLD))
    content.add("Perasoot.png", _parachute())
    content.add("Close.png", _cross())
    content.add("come on children.let\u2019s fly and find the right answer From the sky.ogg",
                voice("Come on children. Let's fly and find the right answer in the sky!"))
    entries = {key: _entry(content, key) for key in table.keys(ACTIVITY)}
    content.add("Bird_View.plist", plist(entries))
    # The HUD says what the squirrel says under the same key.
    content.serve(ACTIVITY, keys=entries)
