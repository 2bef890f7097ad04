"""The runner: a meadow road that scrolls without a seam, bricks that carry the answers, coins, and a runner's
entry for every key that says what it teaches."""

import table
import vocabulary
from activities.action.picks import pick_items
from activities.common.item_sets import PICTURES
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import (BROWN, CORAL, CREAM, GOLD, GRASS, LIME, ORANGE, SAND, WHITE, YELLOW, darker, lighter)
from kit.sound import Note, effect, voice
from kit.svg import circle, ellipse, path, rect, stroke
from kit.text import text

ACTIVITY = "Run_And_Jump"
GROUND = 768 - 150  # the runner's feet, in art coordinates


def _road(number):
    """A panel whose edges meet the other's: hills and road start and end at the same heights."""
    bump = 40 if number == 1 else -30
    far = path(f"M0 470C260 {430 - bump} 760 {430 + bump} 1024 470V768H0Z", lighter(LIME, 0.35))
    near = path(f"M0 540C340 {500 + bump} 700 {520 - bump} 1024 540V768H0Z", LIME)
    road = [rect(0, GROUND - 20, 1024, 170, SAND), rect(0, GROUND - 24, 1024, 8, darker(SAND)),
            [ellipse(x, GROUND + 60 + 30 * (index % 2), 26, 8, darker(SAND, 0.1)) for index, x in
             enumerate(range(80, 1024, 160))]]
    grass = rect(0, GROUND + 150, 1024, 768 - GROUND - 150, GRASS)
    trees = ([scenery.tree(220, 540, 160), scenery.bush(620, 545, 120), scenery.tree(860, 545, 190)]
             if number == 1 else [scenery.bush(160, 545, 140), scenery.pine(480, 545, 200), scenery.bush(800, 545, 110)])
    clouds = [scenery.cloud(x, y, 170) for x, y in ((260 + 200 * (number == 3), 120), (760, 200))]
    return backdrop(scenery.sky(), clouds, far, near, trees, road, grass)


def _brick():
    """150 x 110, with a light face for its answer."""
    return picture(150, 110, rect(4, 8, 142, 98, darker(ORANGE), 16), rect(4, 4, 142, 94, ORANGE, 16),
                   rect(14, 12, 122, 76, CREAM, 10), [circle(x, y, 4, darker(ORANGE)) for x in (9, 141) for y in (9, 93)])


def _coin():
    return picture(60, 60, circle(30, 30, 28, darker(GOLD)), circle(30, 28, 25, GOLD),
                   circle(30, 28, 17, YELLOW), stroke("M30 18V38", darker(GOLD), 6))


def _panel():
    return picture(130, 50, rect(2, 2, 126, 46, BROWN, 23, opacity=0.75), circle(25, 25, 18, darker(GOLD)),
                   circle(25, 24, 15, GOLD), stroke("M25 17V31", darker(GOLD), 4))


def _written(content, words):
    """A word or number drawn as a picture, so that a longer word still fits the target box whole."""
    art = text(words, 75, 75, 110, fill=darker(CORAL, 0.2), width=130)
    return content.share(f"Run_And_Jump_written_{words}.png", picture(150, 150, art))


def _odd_five(content):
    """The one odd number among even ones: the target says "odd", and only 5 is."""
    options = [_written(content, number) for number in ("5", "2", "4", "6")]
    sound = vocabulary.lesson_voice_file(content, vocabulary.lesson_of("Odd"))
    return {"isLabel": False, "Display_Target": _written(content, "odd"), "Sound": sound,
            "Options": {f"Option_{index + 1}": option for index, option in enumerate(options)}}


def _entry(content, key):
    if key == "ODD_5":
        return _odd_five(content)
    items = pick_items(content, key, ACTIVITY, 3)
    if not items:
        return None
    labelled = items.which_type != PICTURES
    options = items.right[:1] + items.wrong  # only the first counts as right, so no other right one is shown
    return {"isLabel": labelled, "Display_Target": items.right[0] if labelled else items.target,
            "Sound": items.sound, "Options": {f"Option_{index + 1}": option for index, option in enumerate(options)}}


def describe(content):
    content.add("Run_And_Jump_1.jpg", _road(1))
    content.add("Run_And_Jump_3.jpg", _road(3))
    content.add("Run_And_Jump_Brick.png", _brick())
    content.add("Run_And_Jump_Coin.png", _coin())
    content.add("Run_And_Jump_Panel.png", _panel())
    content.add("Jump.ogg", effect(Note(0, "C5", 0.18, slide_to="C6"), peak=0.4))
    content.add("Pickup_Coin.ogg", effect(Note(0, "E6", 0.06), Note(0.06, "C7", 0.12), peak=0.35))
    content.add("jump and collect the right answers.ogg", voice("Jump and collect the right answers!"))
    entries = {key: entry for key in table.keys(ACTIVITY) if (entry := _entry(content, key))}
    content.add("Run_and_Jump.plist", plist(entries))
    # Only once "Tap on the screen to JUMP" has faded, at 3 s: one instruction at a time.
    content.instruct(ACTIVITY, "Jump into the right answers", delay=3.0)
    content.serve(ACTIVITY, keys=entries)
