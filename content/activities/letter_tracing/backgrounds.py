"""Four places to write in. Other activities show them too, so all that is lively keeps to the edges."""

from kit import scenery
from kit.files import backdrop
from kit.palette import (BLUE, CORAL, FOREST, GOLD, GREEN, LILAC, MIST, PEACH, PINK, RAINBOW, RED, SAND,
                         STONE, TEAL, WATER, WHITE, WOOD, YELLOW, darker, lighter)
from kit.svg import circle, ellipse, line, place, polygon, rect, star, stroke
from kit.things import thing


def meadow():
    return backdrop(
        scenery.sky(), scenery.sun(925, 95, 50), scenery.cloud(95, 130, 170), scenery.cloud(770, 130, 110),
        scenery.rainbow(70, 650, 170, 11), scenery.hills(610), scenery.tree(985, 640, 170, fruit=RED),
        scenery.bush(880, 650, 90), scenery.flowers(18, 10, 744, 1000, 22),
        thing("snail", 130, 680, 70, flip=True), thing("butterfly", 50, 350, 56, rotate=20),
        thing("honeybee", 980, 270, 48))


def seaside():
    ripples = [stroke(f"M{x} {y}q9 7 18 0q9 7 18 0", WHITE, 3, opacity=0.7)
               for x, y in scenery.scatter(9, 20, 592, 960, 22)]
    gulls = [stroke(f"M{x} {y}q12-12 22 2q10-14 22-2", WHITE, 4)
             for x, y in ((830, 110), (890, 70), (930, 130))]
    return backdrop(
        scenery.sky(lighter(LILAC, 0.1), lighter(PEACH, 0.35), height=600), scenery.sun(95, 105, 46),
        scenery.cloud(170, 150, 130), scenery.cloud(985, 230, 140, opacity=0.8), gulls,
        rect(0, 578, 1024, 190, lighter(WATER, 0.2)), ripples, _boat(950, 590),
        scenery.hill(628, WHITE, 7, 4), scenery.hill(638, SAND, 7, 4, 0.04),
        scenery.hill(735, darker(SAND, 0.05), 14, 1.2), thing("palm-tree", 50, 610, 200),
        thing("crab", 150, 722, 72), thing("spiral-shell", 800, 738, 46), star(300, 738, 20, CORAL))


def sea_bed():
    beams = [polygon([(x, 0), (x + 70, 0), (x + 10, 660), (x - 150, 660)], WHITE, opacity=0.09)
             for x in (170, 450, 730, 1010)]
    bubbles = [_bubble(*spot) for spot in ((120, 130, 9), (138, 96, 13), (116, 56, 7), (905, 165, 8),
                                           (890, 130, 12), (910, 88, 16), (40, 430, 8), (58, 396, 11))]
    weeds = [_seaweed(*weed) for weed in ((22, 690, 4, FOREST), (62, 700, 3, GREEN), (98, 690, 2, TEAL),
                                          (1002, 680, 4, GREEN), (965, 690, 3, FOREST))]
    pebbles = [ellipse(x, y, 13, 7, lighter(STONE)) for x, y in scenery.scatter(7, 260, 730, 560, 28)]
    return backdrop(
        scenery.sky(lighter(WATER, 0.45), WATER), beams, bubbles,
        scenery.hill(600, lighter(BLUE, 0.25), 22, 2.2), scenery.hill(628, SAND, 12, 1.4, 0.3), weeds,
        scenery.hill(720, darker(SAND, 0.05), 14, 1.1), pebbles, thing("coral", 90, 700, 120),
        thing("blowfish", 68, 175, 90, flip=True), thing("octopus", 962, 225, 80), star(210, 725, 24, CORAL))


def exercise_book():
    """Capitals stand higher than the other characters; this ruling suits both."""
    rules = [line([(60, y), (964, y)], lighter(BLUE, 0.5), 2.5) for y in range(110, 571, 92)]
    rings = [circle(x, 46, 7, darker(WOOD)) + stroke(f"M{x} 46V14", STONE, 8) for x in range(92, 940, 56)]
    crayons = [_crayon(30 + 30 * index, 672 + 9 * index, colour, 4 * index - 4)
               for index, colour in enumerate(RAINBOW)]
    return backdrop(
        rect(0, 0, 1024, 768, lighter(WOOD, 0.25)), rect(22, 30, 980, 712, TEAL, 26),
        rect(40, 28, 944, 700, MIST, 18), rect(40, 22, 944, 698, lighter(YELLOW, 0.78), 18), rules,
        line([(112, 70), (112, 716)], lighter(PINK, 0.2), 2.5), rings, crayons, star(925, 150, 30, GOLD),
        star(880, 175, 15, PINK), thing("lady-beetle", 76, 160, 48, rotate=20))


def _boat(x, y):
    sails = [polygon([(4, -84), (40, -28), (4, -28)], WHITE, 2),
             polygon([(-5, -70), (-5, -28), (-30, -28)], YELLOW, 2)]
    return place([sails, polygon([(-40, -17), (44, -17), (30, 0), (-28, 0)], CORAL, 3)], x, y)


def _bubble(x, y, radius):
    return (circle(x, y, radius, WHITE, fill_opacity=0.25, stroke=WHITE, stroke_width=2)
            + circle(x - radius / 3, y - radius / 3, radius / 5, WHITE))


def _seaweed(x, y, bends, colour):
    return stroke(f"M{x} {y}q18-26 0-52" + "t0-52" * (bends - 1), colour, 15)


def _crayon(x, y, colour, lean):
    """Placed by its tip."""
    art = [polygon([(0, 0), (10, 26), (-10, 26)], colour, 2), rect(-13, 26, 26, 120, colour, 4),
           rect(-13, 42, 26, 80, lighter(colour, 0.45)), rect(-13, 48, 26, 5, darker(colour))]
    return place(art, x, y, rotate=lean)
