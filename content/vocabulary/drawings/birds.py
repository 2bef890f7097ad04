"""Birds. They look left, as those of the picture set do."""

from kit.palette import CREAM, GOLD, ORANGE, RED, WHITE
from kit.svg import circle, ellipse, path, stroke
from vocabulary.drawings.parts import SEED, dots


def _legs(colour):
    return stroke("M13.5 24V29.5H11M17.5 24V29.5H15", colour, 0.9)


def _small_bird(back, wing, breast, marks=""):
    return [_legs("#b9804f"), path("M21 18L31 17.5L30 22L20 23Z", wing), path("M5 8.5L1 10.5L5 12Z", GOLD),
            path("M4 11C4 3 15 3 16 11Q20 14 25 19C20 29 4 27 4 11Z", back),
            path("M4.1 13Q10 12 12 18Q14 23 20 23.7C13 27 5 23 4.1 13Z", breast),
            path("M12 14C18 11 23 16 26 21C18 23 12 20 12 14Z", wing), marks, circle(8.4, 9.4, 1, SEED)]


def draw_sparrow():
    marks = [stroke("M15 15.5L20 17M16 18.5L22 19.6", "#ecd2ab", 0.7), ellipse(10, 12, 2.6, 1.6, CREAM),
             path("M4.1 12Q7.5 12.5 7 17L5 16.5Z", SEED)]
    return _small_bird("#a9713f", "#71462a", "#e3d5c0", marks)


def draw_bluebird():
    return _small_bird("#3392f0", "#1b68c9", "#bfe1ff")


def draw_pigeon():
    return [_legs("#e8636f"), path("M22 18L31 21L29 25L20 23Z", "#5c6478"),
            path("M5.5 5.5L2 7.5L5.5 8Z", SEED),
            path("M5 7C5 1 13 1 13 7Q13 12 18 13Q23 15 26 21C18 29 3 26 4.5 15Z", "#949db3"),
            path("M4.85 9.5Q9 11.5 13.3 9.3L14.6 11.6Q9 14.5 4.6 12.4Z", "#3fae94"),
            path("M4.6 12.4Q9 14.5 14.6 11.6L16 12.5Q10 17 4.45 14.5Z", "#9569b8"),
            path("M11 16C17 12 24 16 27 22C19 24 12 22 11 16Z", "#bcc3d4"),
            stroke("M19.5 16.5L18 21M22.3 18.4L21.2 21.6", "#4d5468", 1), circle(8, 5.8, 1.2, ORANGE),
            circle(8, 5.8, 0.65, SEED), circle(5, 6, 0.6, WHITE)]


def draw_hen():
    return [_legs(GOLD), dots(((7, 4.2), (9.3, 3.3), (11.4, 4.4)), 1.5, RED), ellipse(5.6, 11, 1.1, 1.8, RED),
            dots(((26, 8.5), (28, 11), (28, 14.5)), 2.6, "#8f4620"), path("M5.5 6.5L2 8.5L5.5 9.6Z", GOLD),
            path("M5 8C5 3 13 3 13.2 8Q14 13 19 13Q23 13 25 8Q30 13 27 19C23 29 3 28 5 14Z", "#cf7635"),
            path("M11 16Q17 14.5 23 16.5C21 24 12 23 11 16Z", "#a85626"), circle(8.2, 7.4, 0.9, SEED)]


def draw_ostrich():
    return [stroke("M17 19L18 25L16.5 30.3H14M20.5 19L22.5 25L22 30.3H19.5", "#e8a798", 1.1),
            stroke("M13 16Q8 15 8.6 4", "#eeb9ab", 1.9), ellipse(8, 3.6, 2.5, 1.9, "#eeb9ab"),
            path("M6 2.8L2.8 4.3L6.2 5Z", ORANGE), circle(7.8, 3.1, 0.6, SEED),
            dots(((27, 11.5), (28, 14), (26.5, 16.5)), 2.3, "#e9e4dc"), ellipse(19, 15.5, 8, 5.4, "#3d3747"),
            stroke("M15.5 16.5Q19 20 24 16.5", "#e9e4dc", 1.2)]
