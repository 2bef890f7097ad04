"""The gloved hand that shows the child what to do."""

from kit.files import picture
from kit.palette import CORAL, INK, WHITE
from kit.svg import path, place, rect, stroke


def glove():
    """A right hand that points upwards, with its fingertip at the origin; about 155 wide and 215 high."""
    edge = {"stroke": INK, "stroke_width": 6, "stroke_linejoin": "round"}
    outline = ("M-17 15A17 17 0 0 1 17 15V74A15 15 0 0 1 46 80A14 14 0 0 1 73 89A13 13 0 0 1 98 98V130"
               "Q98 164 76 184H6Q-18 168-48 124A16 16 0 0 1-24 103L-17 112Z")
    return [path(outline, WHITE, **edge), stroke("M17 74V100M46 80V103M73 89V107", INK, 5),
            rect(-4, 178, 90, 32, CORAL, 14, **edge)]


def describe(content):
    # The activities hold it by its top edge, three quarters along: that is where the fingertip must be.
    hand = picture(104, 104, place(glove(), 78, 3, 0.47, flip=True))
    content.add("tuvina_Hand.png", hand)
    content.add("Hand.png", hand)
