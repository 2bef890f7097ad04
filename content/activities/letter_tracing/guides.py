"""What shows the child the way: the strokes' numbers and the pointing hand."""

from activities.common.hint_hand import glove
from kit.files import picture
from kit.palette import INK, NIGHT, WHITE, YELLOW
from kit.svg import circle, place
from kit.text import text

LABEL_RADIUS = 11  # two labels may stand as close as 17


def stroke_label(number):
    """The first one, where the finger starts, stands out."""
    disc, figure = (YELLOW, INK) if number == 1 else (NIGHT, WHITE)
    middle = LABEL_RADIUS + 1
    return picture(2 * middle, 2 * middle, circle(middle, middle, LABEL_RADIUS - 0.75, disc, stroke=NIGHT,
                                                  stroke_width=1.5),
                   text(str(number), middle, middle, 19, figure, width=16))


def hand():
    """The fingertip is a tenth in from the top left corner, where the game holds the picture."""
    return picture(240, 240, place(glove(), 24, 24, rotate=-30))
