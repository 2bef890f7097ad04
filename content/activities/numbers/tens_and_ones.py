"""Tens and ones: a sunny meadow with a signboard for the number, two buttons that stack tens and ones, and the
blocks themselves, a long blue ten and a small orange one."""

import math

import table
from kit import scenery
from kit.files import backdrop, picture
from kit.palette import (BLUE, BROWN, CORAL, CREAM, GRASS, GREEN, INK, LIME, MIST, ORANGE, RED, SAND, SKY, WHITE,
                         WOOD, darker, lighter)
from kit.sound import voice
from kit.svg import circle, path, place, polygon, rect
from kit.text import text
from kit.widgets import panel

ACTIVITY = "Tence_Once"

# The blocks are as wide as leaves their markers in sight beside the columns: see the screen's places.
TEN = (84, 56)
ONE = (62, 56)
MARKER = 36


def _background():
    greens = (lighter(LIME, 0.6), lighter(LIME, 0.3), GRASS)
    sign = [rect(96, 420, 14, 240, BROWN), panel(13, 279, 180, 140, CREAM, WOOD, 28, 10)]
    lanes = [rect(x - 60, 200, 120, 540, WHITE, 30, opacity=0.25) for x in (595, 800)]
    return backdrop(scenery.sky(SKY, MIST), scenery.sun(915, 90, 40), scenery.hills(470, greens),
                    scenery.tree(300, 640, 170, fruit=RED), scenery.flowers(10, 20, 650, 980, 90, seed=3),
                    sign, lanes)


def _block(size, fill, cells):
    width, height = size
    edge = darker(fill, 0.25)
    cell = (width - 8) / cells
    squares = [rect(4 + cell * n + 1, 5, cell - 2, min(cell - 2, 10), lighter(fill, 0.45), 2) for n in range(cells)]
    return picture(width, height, rect(2, 2, width - 4, height - 4, fill, 10, stroke=edge, stroke_width=4), squares)


def _button(fill):
    return picture(170, 150, panel(0, 0, 170, 150, lighter(fill, 0.2), darker(fill, 0.2), 34, 10))


def _marker():
    return picture(MARKER, MARKER, circle(18, 18, 16, CORAL, stroke=WHITE, stroke_width=3),
                   rect(9, 15, 18, 6, WHITE, 3))


def _bird(frame):
    lift = math.sin(frame / 9 * 2 * math.pi) * 14
    wing = path(f"M26 20Q34 {8 - lift} 44 {6 - lift}Q40 20 30 24Z", darker(BLUE, 0.1))
    body = [circle(30, 24, 12, BLUE), circle(42, 20, 7, BLUE), polygon([(48, 19), (56, 21), (48, 23)], ORANGE),
            circle(44, 18, 2, INK), path("M18 24L6 18L8 30Z", BLUE)]
    return picture(60, 44, body, wing)


def describe(content):
    content.add_all({
        "Tens_and_Onec_background.jpg": _background(),
        # "cloud_Heel.png" is the cloud sort's (activities.sorting.compartments).
        "Tens_and_Onec_buton_3.png": _button(BLUE),
        "Tens_and_Onec_buton_4.png": _button(ORANGE),
        "Tens_and_Onec_buton_1.png": _block(TEN, BLUE, 10),
        "Tens_and_Onec_button_2.png": _block(ONE, ORANGE, 1),
        "Tens_and_Onec_buton_1_M.png": _marker(),
        "Tens_and_Onec_buton_4_M.png": _marker(),
        "Right_Text.png": picture(320, 110, text("Right!", 160, 62, 90, fill=GREEN, outline=WHITE,
                                                  outline_width=8)),
        "Let\u2019s learn the concept of tens and ones.ogg": voice("Let's learn about tens and ones."),
    })
    content.add_all({f"Bird_Ani_{frame}.png": _bird(frame) for frame in range(1, 10)})
    content.instruct("Tens_Ones_Units", "Make the number, then press OK", at=(560, 700))
    content.serve(ACTIVITY, numbers=[row.number for row in table.rows(ACTIVITY)])
