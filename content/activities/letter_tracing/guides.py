"""What shows the child the way: the strokes' numbers and the pointing hand."""

from kit.files import picture
from kit.palette import CORAL, INK, NIGHT, WHITE, YELLOW
from kit.svg import circle, path, place, rect, stroke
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
    edge = {"stroke": INK, "stroke_width": 6, "stroke_linejoin": "round"}
    glove = ("M-17 15A17 17 0 0 1 17 15V74A15 15 0 0 1 46 80A14 14 0 0 1 73 89A13 13 0 0 1 98 98V130"
             "Q98 164 76 184H6Q-18 168-48 124A16 16 0 0 1-24 103L-17 112Z")
    art = [path(glove, WHITE, **edge), stroke("M17 74V100M46 80V103M73 89V107", INK, 5),
           rect(-4, 178, 90, 32, CORAL, 14, **edge)]
    return picture(240, 240, place(art, 24, 24, rotate=-30))
