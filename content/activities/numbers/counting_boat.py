"""The counting boat: a wide river under a bright sky, a red boat whose hull hides the passengers' feet, a
number board at its stern, and the numbers on round buoys along the bank."""

import table
from kit import scenery
from kit.files import backdrop, picture
from kit.palette import (BLUE, CORAL, CREAM, GOLD, GRASS, INK, LIME, MIST, PINK, RED, SAND, SKY, WATER, WHITE,
                         WOOD, darker, lighter)
from kit.sound import voice
from kit.svg import circle, ellipse, path, rect
from kit.text import text
from kit.things import thing

ACTIVITY = "counting_number_boat"

# The passengers of the twenty levels: what each is, the scale at which the screen shows it, and how big it looks
# on the deck: the square of that side about a place meets none about the level's other places, which stand from
# 25 units apart (twenty cookers) to 119 (two balls), and a thing fills a little less, so that each one can be
# counted; the cooker's picture has room around its pot, so its square may be larger. The screen names the
# files; each shows a bright thing that a child knows and can count at that size, whatever the file's name.
# "Apple.png" is the app's measure of a word (app.measures), and its six apples stand as they are.
_PASSENGERS = {
    "Ball.png": ("soccer-ball", 0.2, 86), "Banana.png": ("banana", 0.2, 54), "Mango.png": ("mango", 0.2, 41),
    "Chokolate.png": ("chocolate-bar", 0.25, 86),
    "Watermelon.png": ("watermelon", 0.2, 40), "Bottle_1.png": ("baby-bottle", 0.5, 75),
    "Car_Purple.png": ("automobile", 0.25, 36), "Alarm.png": ("alarm-clock", 0.25, 48),
    "Cap.png": ("billed-cap", 0.25, 35), "Arrow.png": ("bow-and-arrow", 0.25, 38),
    "Smiley_HeadPhone.png": ("grinning-face", 0.2, 29), "Helicopter_1.png": ("helicopter", 0.22, 30),
    "IceCream_Cone.png": ("soft-ice-cream", 0.22, 42), "Pencil.png": ("pencil", 0.2, 26),
    "X_ray.png": ("strawberry", 0.2, 35), "Pressure_Cooker.png": ("pot-of-food", 0.2, 32),
}
# The lowest places lie under the hull's rim (y 388 on the screen), so every passenger is drawn this far above
# its place: the lowest of twenty cookers then stands on the rim.
_LIFT = 48


def _passenger(draw, scale, shown):
    """`draw(x, y, size)` fills a square of `size` about (x, y); the picture's middle is the place."""
    lift, size = _LIFT / scale, shown / scale
    side = round(2 * lift + size + 4)
    return picture(side, side, draw(side / 2, side / 2 - lift, size))


def _eraser(x, y, size):
    left, top, width, height, corner = x - 0.4 * size, y - 0.2 * size, 0.8 * size, 0.4 * size, 0.08 * size
    return [rect(left, top, width, height, PINK, corner), rect(left, top, 0.25 * width, height, lighter(BLUE, 0.3),
                                                                corner)]


def _cricket_ball(x, y, size):
    return [circle(x, y, size * 0.45, darker(RED, 0.1)),
            path(f"M{x - size * 0.13} {y - size * 0.42}Q{x + size * 0.11} {y} {x - size * 0.13} {y + size * 0.42}",
                 "none", stroke=CREAM, stroke_width=size * 0.035,
                 stroke_dasharray=f"{size * 0.045} {size * 0.035}")]


def _button():
    """150 x 168 at the screen's 1.1: the oval stands in its upper part, behind the number that its tile shows
    26 units above the button's place."""
    return picture(150, 168, ellipse(75, 60, 70, 55, lighter(GOLD, 0.5), stroke=CORAL, stroke_width=8))


def _river():
    greens = (lighter(LIME, 0.5), lighter(LIME, 0.2), GRASS)
    water = [rect(0, 430, 1024, 338, WATER)] + [path(f"M{x} {y}q20 -10 40 0", "none", stroke=WHITE,
                                                   stroke_width=4, opacity=0.6)
                                              for x, y in ((80, 520), (300, 600), (640, 540), (880, 640), (460, 700))]
    return backdrop(scenery.sky(SKY, MIST), scenery.sun(880, 110, 46), scenery.hills(400, greens), water,
                    rect(0, 690, 1024, 78, SAND))


def _number(value):
    return picture(400, 400, text(str(value), 200, 200, 300, fill=INK, outline=WHITE, outline_width=18))


def describe(content):
    content.add_all({
        "Counting_2_background.jpg": _river(),
        # The boat and its number board are the sea's (activities.sorting.ocean_boat).
        "boat_Button.png": _button(),
        "Eraser.png": _passenger(_eraser, 0.3, 86),
        "Ball_Cricket.png": _passenger(_cricket_ball, 0.25, 47),
        "Count the number of object and balance the boat.ogg": voice("Count the things, and balance the boat."),
        **{f"Number_{value}.png": _number(value) for value in range(1, 21)},
        **{file: _passenger(lambda x, y, size, source=source: thing(source, x, y, size), scale, shown)
           for file, (source, scale, shown) in _PASSENGERS.items()},
    })
    # left of the menu's tab, clear of the sun and of the birds that fly in front of it
    content.instruct(ACTIVITY, "Count them, and put\nthe number on the boat", at=(362, 686), size=30)
    content.serve(ACTIVITY, numbers=[row.number for row in table.rows(ACTIVITY)])
