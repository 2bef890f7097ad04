"""What several drawings share."""

from kit.palette import FOREST, GREEN, WHITE, lighter
from kit.svg import circle, ellipse, path, place, polar, stroke

LEAF = "#44b854"
PALE_LEAF = "#a5d866"
SEED = "#3d2a2a"
SKIN = "#e8b48c"


def leaf(x, y, length, angle, fill=GREEN, width=0.3):
    """Grows from (x, y), `angle` degrees clockwise from straight up."""
    bulge = 13 * width
    blade = path(f"M0 0C{bulge} -2 {bulge} -6 0 -10C{-bulge} -6 {-bulge} -2 0 0Z", fill)
    return place(blade + stroke("M0 0V-7", lighter(fill, 0.45), 0.35), x, y, length / 10, angle)


def stalk(data, width=1.2, colour=FOREST):
    return stroke(data, colour, width)


def shine(x, y, size=2.4, angle=35):
    return place(ellipse(0, 0, size * 0.55, size, WHITE, opacity=0.4), x, y, rotate=angle)


def dots(points, radius, fill):
    return [circle(x, y, radius, fill) for x, y in points]


def ring(x, y, radius, count, start=0):
    """Points evenly round a circle."""
    return [polar(x, y, radius, start + 360 * index / count) for index in range(count)]


def around(x, y, count, art, start=0, scale=1):
    """Art that stands on its origin, repeated round (x, y) like petals."""
    return [place(art, x, y, scale, start + 360 * index / count) for index in range(count)]


def bowl(x, y, width, fill, heap):
    """With the middle of its rim at (x, y)."""
    art = path("M-9 0Q-5-8 0-9Q5-8 9 0Z", heap) + path("M-10 0H10Q10 8 3 9H-3Q-10 8-10 0Z", fill)
    return place(art, x, y, width / 20)
