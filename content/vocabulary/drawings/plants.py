"""Flowers and the parts of a plant."""

from kit.palette import BROWN, FOREST, GOLD, PINK, RED, SAND, SKY, WHITE, YELLOW
from kit.scenery import cloud
from kit.svg import circle, ellipse, path, place, rect, stroke
from vocabulary.drawings.parts import LEAF, around, dots, leaf, ring, shine, stalk


def draw_marigold():
    layers = ((8.6, 16, "#f07a12"), (6.2, 13, "#ff981f"), (3.8, 9, "#ffb12e"), (1.4, 5, "#f58a17"))
    ruffles = [circle(x, y, 2.2, fill, stroke="#d9660b", stroke_width=0.25) for radius, count, fill in layers
               for x, y in ring(16, 12.5, radius, count)]
    return [stalk("M16 20V30.5", 1.5), leaf(16, 29.5, 11, -68, width=0.2), leaf(16, 29.5, 11, 68, width=0.2),
            ruffles]


def draw_jasmine():
    petal = ellipse(0, -4, 2.1, 3.6, WHITE, stroke="#c9cfc0", stroke_width=0.35)
    bloom = [around(0, 0, 6, petal), circle(0, 0, 1.2, "#e6dd72")]
    return [[leaf(16, 17, 17, angle, FOREST) for angle in (-130, -25, 45, 150)], place(bloom, 11, 12, 1.1),
            place(bloom, 22.5, 17, 0.95, 20), place(bloom, 13, 23.5, 0.75, 10)]


def draw_lily():
    petal = [path("M0 0C5-4 3.5-9 0-12.5C-3.5-9-5-4 0 0Z", "#fff5f8", stroke="#e9a9c2", stroke_width=0.4),
             path("M0 0Q2.2-4 0-9.5Q-2.2-4 0 0Z", PINK)]
    stamen = stroke("M0 0V-4.6", "#9cc24a", 0.4) + ellipse(0, -5, 1, 0.5, "#c9661f")
    return [stalk("M16 16V30.5", 1.4), leaf(16, 30, 12, 66, width=0.14), leaf(16, 30, 12, -66, width=0.14),
            around(16, 13.5, 3, petal, 60), around(16, 13.5, 3, petal), around(16, 13.5, 6, stamen, 30)]


def draw_orchid():
    wing = ellipse(4.6, -0.6, 4.4, 3.7, "#b866dd")
    bloom = [around(0, 0, 3, ellipse(0, -4.6, 2.4, 4, "#8f42bd")), wing, place(wing, flip=True),
             path("M0-1L3 2L1 2.6L0 5.5L-1 2.6L-3 2Z", "#e0308f"), circle(0, -0.4, 1.5, WHITE),
             circle(0, 0.8, 0.9, YELLOW)]
    return [stalk("M19 30Q27 12 12 7", 1), leaf(19, 30, 14, -80, FOREST), leaf(19, 30, 12, 72, FOREST),
            place(bloom, 22, 17.5, 0.88, 12), place(bloom, 11, 10, 1, -12)]


def draw_lotus():
    petal = "M0 0C7-4 6-13 0-18C-6-13-7-4 0 0Z"
    rows = ((72, 0.82, "#e8558f"), (38, 0.95, "#f877a8"), (0, 1.1, "#ffa3c6"))
    return [ellipse(16, 25.5, 14.5, 3.6, LEAF),
            [place(path(petal, fill), 16, 24.5, size, side * angle) for angle, size, fill in rows
             for side in (-1, 1)]]


_PETAL = "M0 0C6-3 4.5-9.5 0-9.5C-4.5-9.5-6-3 0 0Z"


def draw_flower():
    return [stalk("M16 16V30.5", 1.4), leaf(16, 29, 10, 60), leaf(16, 29, 10, -60),
            around(16, 11.5, 5, path(_PETAL, PINK)), circle(16, 11.5, 3, YELLOW)]


def draw_petal():
    """One petal, beside the flower that it fell from."""
    rest = [place(path(_PETAL, PINK), 8, 8, 0.6, angle) for angle in (-144, -72, 0, 72)]
    petal = path(_PETAL, "#f7527f") + stroke("M0-1V-7M0-1.5L-2-5.5M0-1.5L2-5.5", PINK, 0.3)
    return [stalk("M8 8Q6 16 5 22", 0.8), rest, circle(8, 8, 1.8, YELLOW), place(petal, 13, 12.5, 2.1, 140)]


def draw_leaf():
    veins = "".join(f"M0 {y}l4-3.5M0 {y}l-4-3.5" for y in (-6, -11, -16, -21))
    art = [stalk("M0 5V-4", 1.4), leaf(0, 0, 31, 0, LEAF, 0.32), stroke(veins, "#98d8a1", 0.7)]
    return place(art, 6.5, 26, 1, 42)


def draw_root():
    roots = stroke("M16 13V28M16 15Q10 16 7 23M16 15Q22 16 25 23M16 20Q12 22 11 27M16 20Q20 22 21 27"
                   "M10 18L5 17.5M22 18L27 17.5", "#fbe6c0", 1.1)
    return [rect(2, 11, 28, 19.5, BROWN, 3), stalk("M16 12V7", 1.6), leaf(16, 8, 7, -55), leaf(16, 8, 7, 55),
            roots]


def draw_stem():
    return [stalk("M16 29Q14 16 16 3M15.2 21L22 15M15.2 13L9.5 8", 3, LEAF), leaf(22, 15, 6, 50, FOREST),
            leaf(9.5, 8, 6, -50, FOREST), path("M8 30.5Q16 24.5 24 30.5Z", BROWN)]


def draw_plant_fruit():
    fruit = [stalk("M0-5V-11", 0.8), circle(0, 0, 6.4, RED), shine(-2.6, -2, 1.8),
             [leaf(0, -6, 3.6, angle, FOREST) for angle in (-100, 180, 100)]]
    return [stalk("M2 9Q16 5 30 12", 1.6), leaf(12, 7.4, 8, 50), leaf(23, 9, 8, 40), place(fruit, 9, 18.5),
            place(fruit, 23, 21.5, 1.1)]


def draw_sky():
    return [rect(1, 3, 30, 26, "#5db9f5", 4), rect(1, 17, 30, 12, SKY, 4), circle(24, 10, 3.4, GOLD),
            dots(ring(24, 10, 5, 10), 0.5, YELLOW), cloud(11, 16, 16), cloud(23, 23, 11),
            stroke("M5 8q1.5-1.5 3 0q1.5-1.5 3 0", WHITE, 0.6)]


def _fruit_tree(fruit, places):
    """A round tree that bears the fruit at these places."""
    canopy = dots(((16, 9), (9, 12.5), (23, 12.5), (12, 17), (20, 17)), 6.6, FOREST)
    return [rect(14, 15, 4, 15.5, BROWN, 1), path("M8 30.5Q16 27.5 24 30.5Z", BROWN), canopy,
            dots(((14, 7.5), (10, 12), (21, 11)), 2.4, LEAF), [place(fruit, x, y) for x, y in places]]


_TREE_FRUIT = ((10, 15), (16, 10.5), (22, 15.5), (13, 19.5), (20, 20), (25, 11), (7, 11))


def draw_apple_tree():
    apple = [circle(0, 0, 1.9, RED), shine(-0.7, -0.6, 0.7)]
    return _fruit_tree(apple, _TREE_FRUIT)


def draw_mango_tree():
    mango = [stalk("M0-2.6V-3.8", 0.4), ellipse(0, 0, 1.6, 2.5, "#ffb01f"), ellipse(0.5, 0.8, 0.9, 1.4, "#ff8a1f")]
    return _fruit_tree(mango, _TREE_FRUIT)


def draw_banana_plant():
    leaves = [leaf(16, 12, 15, angle, LEAF, 0.22) for angle in (-70, -35, 35, 70)] + [leaf(16, 12, 12, 0, FOREST, 0.22)]
    finger = path("M0 0Q3.6 1.6 4.6 5.4Q2 3.6 0 1.4Z", YELLOW, stroke=GOLD, stroke_width=0.3)
    bunch = [place(finger, 17.5, 13 + 2.3 * row, 1, 15 * side) for row in range(3) for side in (-1, 0, 1)]
    return [path("M14.3 31L15 11H17L17.7 31Z", "#8fc25b"), stroke("M15.5 14V30", "#6da33f", 0.4), leaves,
            stalk("M17 12Q18.5 12 18.5 13", 0.8), bunch, path("M8 31.5Q16 28.5 24 31.5Z", BROWN)]


def draw_coconut_tree():
    frond = leaf(0, 0, 13, 0, LEAF, 0.2)
    crown = [place(frond, 19, 7, 1, angle) for angle in (-110, -70, -30, 30, 70, 110)]
    return [stroke("M13 30.5Q12 18 19 7.5", "#a0703f", 2.6),
            stroke("M12.6 26h1.6M12.4 21h1.8M13.6 16h1.8", "#7a512b", 0.5),
            crown, dots(((17.2, 9), (20.5, 9.2), (18.8, 10.8)), 1.9, "#7a4a2c"), path("M6 31.5Q14 28.5 22 31.5Z", SAND)]
