"""What the cricket and baseball screens share: the white ball, its shadow, the sounds of a stroke, and the
options that the balls carry.

    entry = bat_and_ball_entry(key, "Cricket_View", question_room=200)
"""

import vocabulary
from kit import scenery
from kit.files import backdrop, picture
from kit.palette import GRASS, MIST, SKY, darker, mix
from kit.sound import Note, effect
from kit.svg import circle, ellipse, radial
from kit.text import text_width
from vocabulary import Kind

BALL = "Word_Building_2_ball_1.png"
SHADOW = "cricket_ball_shadow.png"
# The ball comes down onto the batsman and grows as it passes him: at this size it leaves him in view.
BALL_SIZE = 240
BALL_TEXT_WIDTH = 204  # in the ball's own picture, whose middle is 230 across
BALL_FONT_SIZE = 102
QUESTION_FONT_SIZE = 136
# Where a colour is asked for, the two wrong balls are tinted red and yellow: their texts say so.
WRONG_COLOURS = ("Red", "Yellow")


def _ball():
    """White, to be tinted: its shading is grey."""
    middle = BALL_SIZE / 2
    return picture(BALL_SIZE, BALL_SIZE, circle(middle, middle, middle - 5, radial("#ffffff", "#f4f4f4", "#cfcfcf")))


def shared_files(content):
    content.share(BALL, _ball())
    content.share(SHADOW, picture(240, 36, ellipse(120, 18, 118, 16, darker(GRASS, 0.5), opacity=0.45)))
    content.share("basket ball ring.ogg", effect(Note(0, "C6", 0.12, "pluck"), Note(0, 1800, 0.06, "noise"),
                                                 peak=0.55))
    content.share("basket ball throw.ogg", effect(Note(0, 600, 0.25, "wind"), Note(0.18, "C4", 0.2, "pluck"),
                                                  peak=0.45))
    content.share("Shot.ogg", effect(Note(0, 900, 1.4, "wind", volume=0.8), Note(0.2, 1400, 1.2, "wind", 0.6),
                                     peak=0.4))


def finish_backdrop(content, name):
    """The sky above the stands is the backdrop of another screen, drawn as that screen sees it; where none
    draws it, this plain one."""
    if name not in content.recipes:
        content.add(name, backdrop(scenery.sky(mix(SKY, "#33407f", 0.45), MIST), scenery.hills(560)))


def _options(lesson, key):
    """The answer and two wrong options, as texts."""
    if lesson.kind is Kind.COLOUR:
        return key, *WRONG_COLOURS
    right = vocabulary.right_options(lesson)
    wrong = vocabulary.wrong_options(lesson, 2)
    name = lambda option: str(option)  # noqa: E731
    if lesson.kind is Kind.CATEGORY:
        return name(right[0]), name(wrong[0]), name(wrong[1])
    return name(right[0]).capitalize() if lesson.kind is Kind.NUMBER_NAME else name(right[0]), *(
        name(each).capitalize() if lesson.kind is Kind.NUMBER_NAME else name(each) for each in wrong)


def _question(lesson, key):
    if lesson.kind in (Kind.COLOUR, Kind.CATEGORY):
        return key
    if lesson.kind is Kind.NUMBER_NAME:
        return lesson.word.capitalize()
    return lesson.word


def font_size(texts, width, largest):
    return float(int(min(largest, *(width / text_width(text, 1) for text in texts))))


def bat_and_ball_entry(key, activity, question_room=None):
    """The entry of a key. The balls' three texts share one size, so that size does not give the answer away;
    with `question_room`, the question's width at that size, the size fits the question too."""
    lesson = vocabulary.lesson_of(key, activity)
    answer, first, second = _options(lesson, key)
    question = _question(lesson, key)
    size = font_size((answer, first, second), BALL_TEXT_WIDTH, BALL_FONT_SIZE)
    if question_room:
        size = min(size, font_size((question,), question_room, BALL_FONT_SIZE))
    return {"Question": question, "Option_1": first, "Option_2": second, "Option_3": answer,
            "Font_Size_1": size, "Font_Size_2": size, "Font_Size_3": size, "Sound": ""}
