"""The grey stone of the river scenes: a flat top that a label and a picture fit on, and a darker side."""

from kit.files import picture
from kit.palette import STONE, WHITE, darker, lighter
from kit.svg import ellipse, path, stroke


def river_stone():
    """166 x 140, its top centred about 70 above its bottom."""
    side = path("M12 60C4 100 30 134 83 136C136 134 162 100 154 60Z", darker(STONE))
    top = ellipse(83, 62, 78, 52, STONE)
    shine = ellipse(60, 40, 30, 12, lighter(STONE, 0.5), opacity=0.7)
    return picture(166, 140, side, top, shine, stroke("M40 120Q83 132 126 120", WHITE, 4, opacity=0.35))
