"""The certificate, with gaps for what the app writes on it, and its Share button."""

from app.brand import wordmark
from app.star_screen import menu_button
from kit.files import backdrop
from kit.palette import BLUE, CORAL, CREAM, GOLD, INK, ORANGE, PURPLE, RAINBOW, SAND, WHITE, YELLOW, darker
from kit.scenery import rays
from kit.svg import circle, clip, place, polar, polygon, rect, star, stroke
from kit.text import text
from kit.things import thing


def _paper():
    sheet = rect(30, 30, 964, 708, CREAM, 22)
    return [rect(0, 0, 1024, 768, YELLOW, 40), rect(24, 24, 976, 720, ORANGE, 28), sheet,
            clip(rays(512, 190, 900, SAND, 18, opacity=0.3), sheet)]


def _rosette(x, y):
    tail = polygon([(6, 20), (44, 10), (62, 96), (38, 84), (24, 106)], CORAL, 3)
    scallops = [circle(*polar(0, 0, 52, angle), 13, GOLD) for angle in range(0, 360, 24)]
    return place([tail, place(tail, flip=True), scallops, circle(0, 0, 54, WHITE), circle(0, 0, 49, PURPLE),
                  star(0, 2, 36, YELLOW)], x, y)


def _rule(left, right, y):
    return stroke(f"M{left} {y}H{right}", GOLD, 3, stroke_dasharray="1 8")


def _certificate():
    """The app writes the name at y 425, the grade at 505, the topic at 564 and the date at 665."""
    stars = [star(512 + 56 * (index - 2.5), 292, 17, colour) for index, colour in enumerate(RAINBOW)]
    return backdrop(
        _paper(), rect(12, 17, 176, 176, ORANGE, 22), rect(18, 23, 164, 164, WHITE, 16), _rosette(892, 122),
        text("Certificate", 512, 130, 100, PURPLE, outline=WHITE, outline_width=8),
        text("of achievement", 512, 220, 48, darker(CORAL, 0.1)), stars,
        text("This is to say that", 505, 356, 30, INK, bold=False), _rule(170, 840, 460),
        text("has earned the grade", 570, 508, 30, INK, bold=False, anchor="end"),
        text("in", 168, 568, 30, INK, bold=False, anchor="end"), _rule(184, 904, 598),
        _rule(80, 304, 686), text("Date", 192, 706, 20, INK, bold=False),
        thing("trophy", 512, 672, 96), wordmark(806, 672, 0.42))


def describe(content):
    normal, pressed = menu_button("share", BLUE)
    content.add_all({"certificate.png": _certificate(),
                     "Button_Share.png": normal, "Button_Share2.png": pressed})
