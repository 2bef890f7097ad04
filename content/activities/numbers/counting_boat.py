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
SHOWN = 86  # about how big a passenger looks on the deck

# The passengers of the twenty levels, with the scale at which the screen shows them.
_PASSENGERS = {
    "Pencil.png": ("pencil", 0.2), "Ball.png": ("soccer-ball", 0.2), "Banana.png": ("banana", 0.2),
    "Mango.png": ("mango", 0.2), "Chokolate.png": ("chocolate-bar", 0.25), "Watermelon.png": ("watermelon", 0.2),
    "Bottle_1.png": ("baby-bottle", 0.5), "Car_Purple.png": ("automobile", 0.25),
    "Alarm.png": ("alarm-clock", 0.25), "Cap.png": ("billed-cap", 0.25),
    "Arrow.png": ("bow-and-arrow", 0.25), "Smiley_HeadPhone.png": ("headphone", 0.2),
    "Helicopter_1.png": ("helicopter", 0.22), "IceCream_Cone.png": ("soft-ice-cream", 0.22),
    "X_ray.png": ("x-ray", 0.2), "Pressure_Cooker.png": ("pot-of-food", 0.2),
}


def _passenger(source, scale):
    side = round(SHOWN / scale)
    return picture(side, side, thing(source, side / 2, side / 2, side * 0.96))


def _eraser():
    side = round(SHOWN / 0.3)
    return picture(side, side, rect(side * 0.1, side * 0.3, side * 0.8, side * 0.4, PINK, side * 0.08),
                   rect(side * 0.1, side * 0.3, side * 0.3, side * 0.4, lighter(BLUE, 0.3), side * 0.08))


def _cricket_ball():
    side = round(SHOWN / 0.25)
    middle = side / 2
    return picture(side, side, circle(middle, middle, side * 0.4, darker(RED, 0.1)),
                   path(f"M{middle - side * 0.12} {middle - side * 0.38}Q{middle + side * 0.1} {middle} "
                        f"{middle - side * 0.12} {middle + side * 0.38}", "none", stroke=CREAM,
                        stroke_width=side * 0.03, stroke_dasharray=f"{side * 0.04} {side * 0.03}"))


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
        "boat_Button.png": picture(150, 120, ellipse(75, 60, 70, 55, lighter(GOLD, 0.5), stroke=CORAL,
                                                     stroke_width=8)),
        "Eraser.png": _eraser(),
        "Ball_Cricket.png": _cricket_ball(),
        "Count the number of object and balance the boat.ogg": voice("Count the things, and balance the boat."),
        **{f"Number_{value}.png": _number(value) for value in range(1, 21)},
        **{file: _passenger(source, scale) for file, (source, scale) in _PASSENGERS.items()},
    })
    content.instruct(ACTIVITY, "Count them, and put the number on the boat", at=(560, 700))
    content.serve(ACTIVITY, numbers=[row.number for row in table.rows(ACTIVITY)])
