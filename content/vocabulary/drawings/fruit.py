"""Fruit. Where the skin alone would not tell it, a cut half lies in front."""

from kit.palette import BROWN, CREAM, FOREST, darker, lighter
from kit.svg import circle, ellipse, path, place, stroke
from vocabulary.drawings.parts import LEAF, PALE_LEAF, SEED, around, dots, leaf, ring, shine, stalk


def _half(x, y, radius, skin, flesh):
    return circle(x, y, radius, skin) + circle(x, y, radius - 0.9, flesh)


def draw_papaya():
    outline = "M0-13C4-13 4.5-7 6-2C9 7 6 13 0 13C-6 13-9 7-6-2C-4.5-7-4-13 0-13Z"
    seeds = [(0, -3), (-0.9, -1), (0.9, -0.6), (-1.4, 1.3), (0.3, 1.5), (1.7, 2.4), (-1.6, 3.7), (0.2, 3.8),
             (1.4, 5.2), (-0.7, 5.9), (0.3, 7.3)]
    cut = [path(outline, "#8fbf3c"), place(path(outline, "#ff8433"), scale=(0.86, 0.93)),
           ellipse(0, 2.3, 3.1, 6.8, "#ffb560"), dots(seeds, 0.8, SEED)]
    whole = [stalk("M0-12V-14.3", 1.6), path(outline, "#b4cc3a"), ellipse(-1, 5, 4.5, 6.5, "#e8cf3c")]
    return [place(whole, 10.5, 16, 0.98, -10), place(cut, 21.5, 17.5, 1, 14)]


def draw_muskmelon():
    net = stroke("M13 3Q3 13 13 25M13 3Q9 13 13 25M13 3Q17 13 13 25M13 3Q23 13 13 25", "#8ba74e", 0.7)
    wedge = [path("M-11 0A11 11 0 0 0 11 0Z", "#8ba74e"), path("M-9.8 0A9.8 9.8 0 0 0 9.8 0Z", "#ffa04d"),
             path("M-5 0A5 4 0 0 0 5 0Z", "#ffd9a0"), dots([(-2.6, 1.1), (0, 2), (2.6, 1.1)], 0.7, CREAM)]
    return [stalk("M13 4V1.8", 1.6), circle(13, 14, 11.2, "#e2cd8a"), net, place(wedge, 19.5, 19.5, 1, -14)]


def draw_chikoo():
    seed = path("M0-1C1.7-2.5 1.2-4.5 0-5.6C-1.2-4.5-1.7-2.5 0-1Z", SEED)
    return [leaf(13, 6, 10, 75), stalk("M12.5 7V3", 1.2, BROWN), ellipse(12, 16, 10, 10.6, "#9c6b45"),
            shine(7, 11), _half(22, 22, 8.4, "#7d5234", "#e0a263"), around(22, 22, 3, seed)]


def draw_litchi():
    bumps = ring(0, 0, 2.6, 6) + ring(0, 0, 5.4, 12) + [(0, 0)]
    whole = [dots(ring(0, 0, 7.2, 22), 1.1, "#e8455a"), circle(0, 0, 7.4, "#e8455a"),
             dots(bumps, 0.7, "#b92843")]
    peeled = [ellipse(0, -0.6, 6.2, 7, "#f3ece2"), shine(-2.4, -3.6, 1.8),
              path("M-7 0L-4.5 2L-2.5 0L0 2.5L2.5 0L4.5 2L7 0A7 7.5 0 0 1-7 0Z", "#d93650"),
              dots([(-3.5, 4), (0, 5.3), (3.5, 4)], 0.7, "#a82039")]
    return [stalk("M10 11Q12 5 16 3Q21 8 23 16", 1, BROWN), leaf(16, 3.5, 13, 100), place(whole, 10, 18),
            place(peeled, 23, 22.5)]


def draw_fig():
    outline = "M-1.2-12H1.2C1.5-6 9-4 9 3C9 8 5 10 0 10C-5 10-9 8-9 3C-9-4-1.5-6-1.2-12Z"
    whole = [stalk("M0-11V-13", 1.8), path(outline, "#74408f"), stroke("M-1-6Q-7 2-3 8", "#9460ad", 0.7)]
    cut = [path(outline, "#5b2f75"), place(path(outline, "#f7ecc8"), 0, 0.4, 0.87),
           circle(0, 2.8, 5.2, "#e2485f"),
           dots(ring(0, 2.8, 3.6, 10) + ring(0, 2.8, 1.6, 5), 0.42, "#ffe3a8")]
    return [place(whole, 11.5, 16, 1.05, -8), place(cut, 21.5, 21, 0.95, 10)]


def draw_guava():
    return [leaf(12, 6, 11, 80, FOREST), stalk("M12 7V2.5", 1.2, BROWN), ellipse(12, 16, 10, 10.5, "#9ccc48"),
            shine(7, 11), _half(22, 22, 8.5, "#72ad38", "#f1f5cb"), circle(22, 22, 6.2, "#ff8c96"),
            dots(ring(22, 22, 3.6, 10), 0.6, CREAM)]


def draw_pomegranate():
    seeds = ring(22.5, 22.5, 5, 12) + ring(22.5, 22.5, 2.4, 6) + [(22.5, 22.5)]
    return [path("M10 8L8.5 2.5L11.3 4.2L13 1.5L14.7 4.2L17.5 2.5L16 8Z", "#b8243a"),
            ellipse(13, 17, 11.2, 10.8, "#db3345"), shine(7.5, 12),
            _half(22.5, 22.5, 8, "#b8243a", "#ffe9cf"),
            dots(seeds, 1.1, "#c9173a")]


def draw_plum():
    return [stalk("M16 9Q16 5 14 2.5", 1.3, BROWN), leaf(16, 6.5, 12, 72),
            path("M16 8C23 4.5 28 11 28 18C28 25 22 30 16 30C10 30 4 25 4 18C4 11 9 4.5 16 8Z", "#7d3596"),
            stroke("M16 8.5Q22 17 18 28", "#5c2273", 0.9), shine(9.5, 14, 3.2, 20)]


def draw_custard_apple():
    rows = ((26.5, 2), (23, 4), (19, 5), (15, 5), (11.4, 4), (8.6, 2))
    scales = [(16 + (index - (count - 1) / 2) * 4.8, y) for y, count in rows for index in range(count)]
    return [stalk("M16 7Q16 4 17.5 2.2", 1.8, BROWN), circle(16, 17.7, 11.6, "#5f9a45"),
            [circle(x, y, 3.2, "#5f9a45") + circle(x, y - 0.2, 2.6, "#a9d373") for x, y in scales]]


def draw_sweet_lime():
    segment = path("M0-.9L-1.9-5.8Q0-6.6 1.9-5.8Z", "#f5e26b")
    return [leaf(12, 5.5, 11, 80, FOREST), circle(12.5, 15.5, 10.8, "#b5cf45"), circle(12, 5.6, 1, FOREST),
            shine(7, 11), _half(22, 22, 8.4, "#96b932", "#fffbe0"), around(22, 22, 8, segment)]


def draw_tamarind():
    joints = ((0, 0), (0.4, 4.6), (1.8, 9), (4.2, 13), (7.4, 16.2))
    pod = [stroke("M0 0Q0 10 7.4 16.2", "#a06a3c", 4.6), dots(joints, 2.9, "#a06a3c"),
           dots([(x - 0.8, y - 0.6) for x, y in joints], 0.9, lighter("#a06a3c"))]
    leaflets = [leaf(18 + 2.4 * step, 3.8 + 0.5 * step, 3.6, angle, LEAF) for step in range(5)
                for angle in (40, 160)]
    return [stalk("M7.5 9L14 3L16.5 10M14 3L29 6", 0.9, darker(BROWN)), leaflets, place(pod, 7, 10.5, 1, 8),
            place(pod, 17, 11.5, 0.95, -5)]


def draw_sugarcane():
    joints = [stroke(f"M-1.8 {y}H1.8", "#e6d58c", 0.8) for y in (-3.5, -8, -12.5, -17)]
    cane = [[leaf(0, -19, 10, angle, fill, 0.11)
             for angle, fill in ((-40, LEAF), (0, PALE_LEAF), (40, LEAF))],
            path("M-1.8 0V-20H1.8V0Z", "#8c4a6b"), joints]
    return [place(cane, x, 30.5, 1, angle) for x, angle in ((11.5, -11), (20.5, 11), (16, 0))]
