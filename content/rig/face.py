"""A person's expressions, drawn about the middle of the head."""

from kit.palette import CORAL, WHITE, darker
from kit.svg import circle, clip, ellipse, path, place, rect, stroke
from rig.skeleton import part

DARK = "#2e1b24"
LIPS = "#6e2433"


def pair(art, x, y=0):
    """Art at x, and its mirror image at -x."""
    return place(art, x, y) + place(art, -x, y, flip=True)


def eyes(lashes):
    flicks = stroke("M19-20L31-29M25-9L38-14", DARK, 5) if lashes else ""
    wide = ellipse(0, 0, 28, 32, WHITE) + stroke("M-27-6A28 32 0 0 1 27-6", DARK, 5) + flicks
    drawn = {"open": wide, "shut": stroke("M-24 6Q0 26 24 6", DARK, 8),
             "happy": stroke("M-23 10Q0-22 23 10", DARK, 9)}
    return {name: part(-98, -28, 98, 48, pair(art, 55, 12)) for name, art in drawn.items()}


def pupils():
    pupil = [ellipse(0, 0, 20, 23, "#5c3320"), ellipse(0, -2, 15, 17, DARK), circle(-7, -10, 7.5, WHITE),
             circle(8, 9, 3.5, WHITE)]
    return part(-76, -12, 76, 38, place(pupil, -53, 13), place(pupil, 53, 13))


def brows(colour):
    shapes = {"calm": "M-16 0Q2-10 20 2", "raised": "M-16-4Q2-18 20-2", "sad": "M-20-10Q0 2 22 5",
              "cross": "M-22 12L20-6"}
    return {name: part(-86, -56, 86, -18, pair(stroke(shape, colour, 7), 56, -37))
            for name, shape in shapes.items()}


def cheeks(skin):
    nose = stroke("M-10 46Q0 55 10 46", darker(skin, 0.3), 6)
    return part(-110, 38, 110, 78, pair(ellipse(0, 0, 23, 15, CORAL, opacity=0.55), 85, 60), nose)


def mouths():
    grin = path("M-36 68Q0 76 36 68Q34 110 0 110Q-34 110-36 68Z", LIPS)
    drawn = {
        "smile": stroke("M-31 73Q0 102 31 73", LIPS, 8),
        "laugh": grin + clip(ellipse(0, 111, 22, 16, CORAL) + rect(-26, 64, 52, 17, WHITE, 7), grin),
        "oh": ellipse(0, 86, 14, 17, LIPS) + ellipse(0, 95, 8, 6, CORAL),
        "flat": stroke("M-18 86Q0 82 18 86", LIPS, 8),
        "sad": stroke("M-24 94Q0 70 24 94", LIPS, 8),
    }
    return {name: part(-40, 64, 40, 113, art) for name, art in drawn.items()}
