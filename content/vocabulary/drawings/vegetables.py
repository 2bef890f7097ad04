"""Vegetables, leaves for the pot, and what else the kitchen holds."""

from kit.palette import BROWN, CREAM, FOREST, GOLD, RED, STONE, WOOD, darker
from kit.svg import circle, ellipse, path, place, polar, stroke
from vocabulary.drawings.parts import LEAF, PALE_LEAF, around, bowl, dots, leaf, shine, stalk


def draw_cabbage():
    wrapper = [path("M16 29C5 29 1 20 2.5 10C10 10 17 17 16 29Z", LEAF),
               stroke("M14 27Q9 21 5.5 14M10.5 22L5.5 21M9 19.5L10 15.5", "#c9eda0", 0.7)]
    return [dots(((9, 11), (23, 11), (16, 9)), 6.5, FOREST), circle(16, 16.5, 11, "#bfe58a"),
            path("M7 11Q20 10 23 25L10 25Z", PALE_LEAF), stroke("M15 11.5Q19 8 23 9", PALE_LEAF, 0.8),
            wrapper, place(wrapper, 32, flip=True)]


def draw_cauliflower():
    florets = ((10, 9.5), (16, 7), (22, 9.5), (7.5, 14.5), (24.5, 14.5), (13, 13), (19, 13), (11, 18),
               (21, 18), (16, 18))
    return [leaf(14, 26, 20, -38, FOREST), leaf(18, 26, 20, 38, FOREST),
            [circle(x, y, 4.3, "#e3d3a8") + circle(x, y - 0.3, 3.7, CREAM) for x, y in florets],
            leaf(16, 29, 17, -56, LEAF), leaf(16, 29, 17, 56, LEAF), leaf(16, 30.5, 11, 0, PALE_LEAF, 0.42)]


def draw_lady_finger():
    pod = [stalk("M0-12Q0-14.5 1.5-15.5", 1.3), path("M-2.7-10H2.7Q3.4 5-1 15Q-3 5-2.7-10Z", LEAF),
           stroke("M-.9-9Q-1 4-.9 11M1-9Q1.3 2-.2 10", FOREST, 0.4),
           path("M-3-9.5Q-2.6-13 0-13Q2.6-13 3-9.5Z", PALE_LEAF)]
    return [place(pod, 11.5, 16, 0.95, 22), place(pod, 21, 17, 0.92, 14)]


def draw_bottle_gourd():
    body = "M0-14C3.5-14 3.2-9 3.2-5C3.2 0 6 3 6 9C6 17-6 17-6 9C-6 3-3.2 0-3.2-5C-3.2-9-3.5-14 0-14Z"
    return place([stalk("M0-13Q0-16 2-17", 1.3), path(body, "#a9d96c"),
                  stroke("M-2 2Q-4 6-3.4 10", "#d8f2ae", 1.2)],
                 15.5, 16.5, 1, 35)


def draw_bitter_gourd():
    spots = [(ridge * (1 - (y / 14) ** 2), y) for ridge in (-4.6, 4.6, -1.6, 1.6) for y in range(-12, 13, 2)]
    warts = [place(path("M-1.2 0L0-1.5L1.2 0L0 1.5Z", "#62b548", stroke=FOREST, stroke_width=0.3), x, y)
             for x, y in spots]
    gourd = [stalk("M0-13Q0-17 2-18M0 13V17", 0.9),
             path("M0-15C6.5-8 6.5 8 0 15C-6.5 8-6.5-8 0-15Z", "#3f9c44"), warts]
    return place(gourd, 16, 16, 1.05, 42)


def draw_radish():
    root = [[leaf(0, -5, 12, angle, fill) for angle, fill in ((-28, LEAF), (28, LEAF), (0, FOREST))],
            path("M0-6.5C7-6.5 4 8 0 19C-4 8-7-6.5 0-6.5Z", "#f7f3ea", stroke="#d5cdbd", stroke_width=0.5),
            stroke("M-3.5 0H-1M1 4H3M-2.2 8H-.5", "#d5cdbd", 0.5)]
    return place(root, 17, 15, 1, 38)


def draw_pumpkin():
    lobes = ((9.5, 7.5, "#e8701c"), (22.5, 7.5, "#e8701c"), (12.5, 6, "#f78422"), (19.5, 6, "#f78422"),
             (16, 4.4, "#ff9d3b"))
    return [stalk("M16 10Q15.5 5 18.5 3.5", 2.4),
            [ellipse(x, 18.5, width, 10.5, fill) for x, width, fill in lobes]]


def _bunch(tip, sprigs):
    """Stalks tied together, each (angle, length) ending in `tip`."""
    stalks = [place([stalk(f"M0 4V{-length}", 0.8, PALE_LEAF), place(tip, 0, -length)], 16, 26, rotate=angle)
              for angle, length in sprigs]
    return [stalks, stroke("M14.6 26H17.4", RED, 1.2)]


def draw_spinach():
    blade = [path("M0 0C6 0 6-9 0-13C-6-9-6 0 0 0Z", "#2b8a42", stroke="#1f6e34", stroke_width=0.4),
             stroke("M0 0V-10M0-2L2.5-4.5M0-2L-2.5-4.5M0-5.5L2-7.5M0-5.5L-2-7.5", "#8fd177", 0.45)]
    return _bunch(blade, ((-38, 8), (38, 8), (-14, 11.5), (15, 11)))


def draw_coriander():
    lobe = path("M0 0L-2.2-2.8L-1.9-4.4L-.8-3.9L0-5.4L.8-3.9L1.9-4.4L2.2-2.8Z", LEAF)
    tip = [place(lobe, rotate=angle, scale=0.9) for angle in (-72, 0, 72)]
    return _bunch(tip, ((-40, 15), (40, 15), (-18, 19), (18, 19), (0, 14), (-26, 9.5), (26, 9.5)))


def draw_fenugreek():
    tip = [place(ellipse(0, -2.6, 1.35, 2.4, "#4f9e58"), rotate=angle) for angle in (-70, 0, 70)]
    return _bunch(tip, ((-41, 15), (41, 15), (-22, 18), (22, 18), (0, 19.5), (0, 12), (-30, 9), (30, 9)))


def draw_mint():
    teeth = [(side * x, y) for side in (-1, 1) for x, y in ((2.4, -2.4), (2.9, -4), (2.6, -5.7), (1.7, -7.3))]
    blade = [dots(teeth, 0.9, "#3dbd72"), leaf(0, 0, 10, 0, "#3dbd72", 0.36),
             stroke("M-2-4.5L0-2.5L2-4.5M-1.5-6.5L0-5L1.5-6.5", "#a6ebc0", 0.3)]
    pairs = [place(blade, 16, y, size, side * angle)
             for y, size, angle in ((24, 1.4, 82), (16, 1.2, 60), (10, 0.75, 28))
             for side in (-1, 1)]
    return [stalk("M16 30V9"), pairs]


def draw_spices():
    anise = around(26, 7, 7, path("M0 0Q1.7-2.5 0-4.6Q-1.7-2.5 0 0Z", BROWN))
    return [stroke("M3 10L9 3M5.5 11L11 5", BROWN, 1.8), anise, bowl(16, 14, 14, STONE, "#7d9a3c"),
            bowl(8.5, 23.5, 14.5, WOOD, GOLD), bowl(23.5, 23.5, 14.5, WOOD, "#d9381e")]


def draw_coffee_beans():
    bean = ellipse(0, 0, 5, 7, "#7a4a2c") + stroke("M0-6C-2-2 2 2 0 6", "#47281a", 0.9)
    return [place(bean, 16, 9, 1, 70), place(bean, 9, 22, 1, -25), place(bean, 23, 22, 1, 30)]


def draw_wheat():
    grains = [leaf(0, y, 4.6, side * 32, GOLD) for y in range(-22, -9, 3) for side in (-1, 1)]
    ear = [stalk("M0 0V-28M0-21L-2.5-27M0-21L2.5-27", 0.5, WOOD), grains]
    return [place(ear, 16, 30.5, 1, angle) for angle in (-24, 24, 0)]


def draw_chickpeas():
    pea = path("M0-3.4Q1-2.4 2-1.8A2.7 2.7 0 1 1-1.6-2.2Z", "#edc480", stroke=darker(WOOD, 0.1),
               stroke_width=0.35)
    heap = [polar(16, 17, radius, angle)
            for radius, angles in ((9.5, range(-84, 85, 28)), (4.8, (-75, -25, 25, 75)))
            for angle in angles]
    return [circle(16, 17, 9, WOOD), [place(pea, x, y, rotate=x * 40) for x, y in [*heap, (16, 17)]],
            path("M2 17H30Q30 28 20 29H12Q2 28 2 17Z", "#4aa3d9")]


def _kidney_bean():
    """A dark red bean with the dent along one side that gives it its name, about 8 x 5."""
    return [path("M-4 .4C-4.2-2.8-1.2-3.2 0-1.9C1.2-3.2 4.2-2.8 4-.4C3.8 2.8 1.5 2.9 0 2.6"
                 "C-1.5 2.9-3.8 2.8-4 .4Z", "#9b2d35", stroke="#5e1a22", stroke_width=0.35), shine(-1.8, 0.6, 1.1, 70)]


def _peas_heap(pea, x, y, radius):
    spots = [polar(x, y, radius * 0.95, angle) for angle in range(-160, 161, 40)]
    spots += [polar(x, y, radius * 0.5, angle) for angle in (-120, 0, 120)] + [(x, y)]
    return [place(pea, px, py, rotate=(px * 53 + py * 31) % 360) for px, py in spots]


def draw_kidney_beans():
    bean = _kidney_bean()
    heap = [polar(16, 17, radius, angle)
            for radius, angles in ((9.5, range(-84, 85, 28)), (4.8, (-75, -25, 25, 75)))
            for angle in angles]
    return [circle(16, 17, 9, darker("#9b2d35", 0.3)), [place(bean, x, y, rotate=x * 40) for x, y in [*heap, (16, 17)]],
            path("M2 17H30Q30 28 20 29H12Q2 28 2 17Z", "#f2b441")]


def draw_kidney_beans_heap():
    return [ellipse(16, 25, 13, 3, darker(WOOD, 0.1), opacity=0.35), _peas_heap(_kidney_bean(), 16, 19, 10)]


def draw_chickpeas_heap():
    pea = path("M0-3.4Q1-2.4 2-1.8A2.7 2.7 0 1 1-1.6-2.2Z", "#edc480", stroke=darker(WOOD, 0.1),
               stroke_width=0.35)
    return [ellipse(16, 25, 13, 3, darker(WOOD, 0.1), opacity=0.35), _peas_heap(pea, 16, 19, 10)]
