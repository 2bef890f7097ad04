"""Tracing letters and numbers. Every key is served: its pictures come from the dots that the game uses."""

import table
from activities.letter_tracing import backgrounds, guides
from activities.letter_tracing.character_pictures import pictures_of
from activities.letter_tracing.characters import read_characters
from kit.palette import RED

STROKE_LABELS = 14


def describe(content):
    for character in read_characters():
        content.add_all(pictures_of(character))
    for number in range(1, STROKE_LABELS + 1):
        content.add(f"playarea_number{number}.png", guides.stroke_label(number))
    content.add_all({
        "Tracing Hand.png": guides.hand(),
        "Letter_Tracing_BG_3.png": backgrounds.meadow(),
        "FC_Body_Part_BG.jpg": backgrounds.seaside(),
        "Letter_Tracing_BG_1.png": backgrounds.sea_bed(),
        "tracing_three_line_bg.jpg": backgrounds.exercise_book(),
    })
    for key, what in (("Letter_Tracing", "letter"), ("Number_Tracing", "number")):
        content.instruct(key, f"Trace the {what} with your finger", at=(512, 85), colour=RED)
    content.serve("Letter_Tracing", keys=table.keys("Letter_Tracing"))
