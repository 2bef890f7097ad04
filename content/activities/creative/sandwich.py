"""sandwich_view: a sandwich built on a serving dish in nine steps, each ingredient on a plate of its own.
No worksheet opens it."""

from kit.files import backdrop, picture
from kit.palette import (BROWN, CREAM, GOLD, GREEN, INK, LIME, PINK, SAND, SKY, STONE, WHITE, WOOD, YELLOW, darker,
                         lighter)
from kit.sound import voice
from kit.svg import circle, ellipse, path, rect, stroke

BREAD, CRUST = "#f3d9a4", "#c98b45"
TOMATO, ONION, CUCUMBER, CORIANDER, CHEESE, SAUCE = "#e8412f", "#e9b8d6", "#7cc35a", "#3f9b3a", "#ffd23f", "#c9261d"


def _bread(width, height, top=False):
    crust = path(f"M8 {height * 0.35}Q8 4 {width * 0.3} 6Q{width / 2} -2 {width * 0.7} 6Q{width - 8} 4 {width - 8} "
                 f"{height * 0.35}V{height - 8}Q{width - 8} {height - 2} {width - 16} {height - 2}H16Q8 {height - 2} 8 "
                 f"{height - 8}Z", CRUST)
    inside = rect(18, height * 0.3, width - 36, height * 0.58, BREAD, 10)
    return picture(width, height, crust, inside, ellipse(width / 2, height * 0.3, width * 0.3, 6, WHITE,
                                                          opacity=0.3) if top else "")


def _slices(colour, rim, count, width=200, height=110, size=26):
    spots = [(width * (0.2 + 0.3 * (index % 3)), height * (0.35 + 0.35 * (index // 3))) for index in range(count)]
    return picture(width, height, [[circle(x, y, size, rim), circle(x, y, size - 5, colour)] for x, y in spots])


def _round(colour, rim, size=56, ring=False):
    art = [circle(size / 2, size / 2, size / 2 - 2, rim), circle(size / 2, size / 2, size / 2 - 7, colour)]
    if ring:
        art.append(circle(size / 2, size / 2, size / 4, rim))
    return picture(size, size, art)


def _leaves(width, height, count):
    return picture(width, height, [path(f"M{x} {height / 2}Q{x + 14} {height * 0.1} {x + 28} {height / 2}"
                                        f"Q{x + 14} {height * 0.9} {x} {height / 2}Z", CORIANDER)
                                   for x in range(4, width - 28, max(1, (width - 32) // max(1, count - 1)))])


def _knife(buttered):
    art = [rect(4, 14, 70, 14, darker(WOOD, 0.1), 6), path("M70 12H150Q160 20 150 30H70Z", lighter(STONE, 0.3))]
    if buttered:
        art.append(ellipse(128, 20, 20, 8, YELLOW))
    return picture(160, 44, art)


def _bottle():
    return picture(80, 180, path("M22 60Q22 36 32 30V10H48V30Q58 36 58 60V168Q58 178 48 178H32Q22 178 22 168Z",
                                 SAUCE), rect(30, 0, 20, 14, GREEN, 4), rect(22, 96, 36, 40, WHITE, opacity=0.8))


def describe(content):
    # The kitchen is the boy-or-girl sorting's "Soating_4_backgroud.png" (activities.sorting).
    content.add("bread-down_panel.png", _bread(200, 110))
    content.add("bread-up_plate.png", _bread(200, 110, top=True))
    content.add("bread-up-plate.png", _bread(200, 110, top=True))
    content.add("butter_plate.png", picture(120, 70, rect(10, 16, 100, 44, lighter(YELLOW, 0.4), 10),
                                            rect(10, 16, 100, 14, YELLOW, 6)))
    content.add("butter-knife.png", _knife(False))
    content.add("butter-knife_cheese.png", _knife(True))
    content.add("chess_down_panel.png", picture(200, 110, rect(22, 36, 156, 60, lighter(YELLOW, 0.3), 14)))
    content.add("tometo_plate.png", _round(TOMATO, darker(TOMATO, 0.2)))
    content.add("tomato_palte.png", _slices(TOMATO, darker(TOMATO, 0.2), 5))
    content.add("onian_plate.png", _round(ONION, darker(ONION, 0.2), ring=True))
    content.add("onion_plate.png", _slices(ONION, darker(ONION, 0.25), 4, size=22))
    content.add("kukember_plate.png", _round(CUCUMBER, darker(CUCUMBER, 0.3), 50))
    content.add("cucumber_plate.png", _slices(CUCUMBER, darker(CUCUMBER, 0.3), 6, size=18))
    content.add("Cabbage_plate.png", _leaves(80, 50, 2))
    content.add("kothmir_plate.png", _leaves(190, 100, 7))
    content.add("cheese_panel.png", picture(110, 70, rect(6, 6, 98, 58, CHEESE, 8),
                                            [circle(x, y, 6, darker(CHEESE, 0.15)) for x, y in ((30, 26), (70, 44))]))
    content.add("cheese_slice_plate_up.png", picture(200, 110, rect(24, 24, 152, 66, CHEESE, 10)))
    content.add("tomato-sauce-bottel.png", _bottle())
    content.add("tomato-sauce_plate.png", picture(200, 110, stroke("M30 50Q70 20 100 52T170 48", SAUCE, 10)))
    content.add("let\u2019s make a sandwich.ogg", voice("Let's make a sandwich! Put it together, step by step."))
    content.instruct("Sandwich_Maker", "Make a sandwich", at=(292, 735), size=30)  # between the owl and the menu tab
