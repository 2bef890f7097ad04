"""Instruments, clothes and things about the house."""

from kit.palette import (BLUE, BROWN, CREAM, GOLD, GREEN, INK, LILAC, MIST, ORANGE, PINK, RAINBOW, RED, STONE,
                         TEAL, WATER, WHITE, WOOD, darker, lighter)
from kit.svg import circle, ellipse, line, path, place, polygon, rect, stroke
from vocabulary.drawings.parts import dots, shine


def _drum_skin(x, y, radius):
    return ellipse(x, y, radius, radius * 0.42, "#f3dfb5") + ellipse(x, y, radius * 0.38, radius * 0.17, INK)


def _lacing(left, right, top, bottom, count):
    step = (right - left) / count
    corners = [(left + step * index, (top, bottom)[index % 2]) for index in range(count + 1)]
    return line(corners, CREAM, 0.5)


def draw_tabla():
    return [ellipse(9.5, 26, 6.5, 2, RED), path("M2.5 13C-1 29 20 29 16.5 13Z", "#9d9ab0"),
            _lacing(3.5, 15.5, 14, 23, 6), _drum_skin(9.5, 13, 7.2), ellipse(24.5, 26.5, 6.4, 2, BLUE),
            path("M20 9L18.5 23Q24.5 29 30.5 23L29 9Z", BROWN), _lacing(20.3, 28.7, 10, 24, 6),
            [rect(x, 18, 1.7, 3.4, GOLD, 0.5) for x in (19.8, 23.6, 27.5)], _drum_skin(24.5, 9, 4.8)]


def draw_dhol():
    barrel = [path("M-7.5-11Q-12 0-7.5 11Q0 14.5 7.5 11Q12 0 7.5-11Z", "#c9552e"),
              _lacing(-7, 7, -10, 11, 6), ellipse(0, -11, 7.8, 3, "#f3dfb5")]
    return [stroke("M6 13Q16-6 26 13", GOLD, 1.1), place(barrel, 16, 19.5, 1, -90)]


def draw_damru():
    return [path("M7 6Q8 13 14 16Q8 19 7 26Q16 32 25 26Q24 19 18 16Q24 13 25 6Z", "#b5622f"),
            stroke("M9 8L15 16L9 27M23 8L17 16L23 27M16 9V28", CREAM, 0.5),
            ellipse(16, 6, 9.2, 3.2, "#f3dfb5"),
            stroke("M13.5 16H18.5", RED, 1.8), stroke("M14 16Q7 19 3.5 14M18 16Q25 13 28.5 18", RED, 0.6),
            dots(((3.5, 14), (28.5, 18)), 1.5, INK)]


def draw_xylophone():
    bars = [rect(3 + 4.4 * index, 3 + 1.3 * index, 3.8, 22 - 2.6 * index, fill, 1)
            for index, fill in enumerate(RAINBOW)]
    return [stroke("M2 7L30 11.5M2 21L30 16.5", BROWN, 1.2), bars, stroke("M10 30L25 26", WOOD, 1),
            circle(26, 25.7, 2.2, RED)]


def draw_sweater():
    return [path("M12 4L6 6Q4 7 3.5 10L1.5 24H6L8 14V27H24V14L26 24H30.5L28.5 10Q28 7 26 6L20 4Z", RED),
            stroke("M12 4.5Q16 9.5 20 4.5M2.3 24.5H5.3M26.7 24.5H29.7M9 27.5H23", darker(RED), 2),
            _lacing(8.5, 23.5, 13, 15.5, 8), _lacing(8.5, 23.5, 18.5, 21, 8),
            dots([(x, 17) for x in (10, 14, 18, 22)], 0.6, CREAM)]


def draw_black_cap():
    return [circle(19, 7.5, 1.3, "#26262b"), path("M8 20C7 3 31 3 30 21Q19 23 8 20Z", "#33333a"),
            path("M8 18.5Q16 18 22 22Q14 23 10 26Q3 26 1.5 23Z", "#1c1c20"),
            stroke("M19 8Q14 11 14 18M19 8Q24 12 24 20", "#5a5a66", 0.5)]


def draw_table():
    return [rect(5, 12, 2.6, 16, BROWN, 1), rect(24.4, 12, 2.6, 16, BROWN, 1), rect(5, 12, 22, 3, BROWN),
            rect(2, 9.5, 28, 3.2, WOOD, 1.2)]


def draw_jug():
    return [stroke("M21 9C31 7 30 21 22 22", darker(TEAL), 2.2),
            path("M4 4H22Q20 10 23 17C26 26 22 29 15 29C8 29 4 26 7 17Q10 9 4 4Z", TEAL),
            stroke("M7.6 20H22.4", WHITE, 1.6)]


def draw_cup():
    return [stroke("M11 9q-2-2 0-3.5t0-3.5M17 9q-2-2 0-3.5t0-3.5", STONE, 1),
            ellipse(14.5, 28, 12, 1.8, darker(BLUE)),
            stroke("M23 15C31 13 30 23 21 23", BLUE, 2), path("M4 13H25Q25 27 14.5 28Q4 27 4 13Z", BLUE),
            ellipse(14.5, 13, 10.5, 2, lighter(BLUE)), ellipse(14.5, 13.2, 9, 1.3, BROWN)]


def draw_pillow():
    return [path("M2 7Q16 10 30 7Q27 16 30 25Q16 22 2 25Q5 16 2 7Z", LILAC, stroke=LILAC, stroke_width=2,
                 stroke_linejoin="round"), ellipse(16, 16, 13.5, 9, LILAC),
            dots([(x, y) for x in (9, 16, 23) for y in (12.5, 19.5)], 1.1, WHITE)]


def draw_toothpaste():
    tube = [path("M-13-5L7-3.6L9-2V2L7 3.6L-13 5Z", BLUE), rect(-14, -5, 2, 10, darker(BLUE), 0.5),
            stroke("M-9 1Q-5-3-2 0T4-1", WHITE, 1.6), rect(9, -1.8, 2.5, 3.6, STONE),
            stroke("M12.5 0Q16-1 15 3.5", lighter(TEAL), 2.6)]
    return place(tube, 15, 16, 1, -30)


def draw_mortar():
    return [ellipse(16, 14, 11, 3.2, darker(STONE, 0.45)), stroke("M15 17L23 3.5", WOOD, 3.6),
            path("M5 14Q16 20 27 14Q27 23 20 25L23 30H9L12 25Q5 23 5 14Z", darker(STONE, 0.12))]


def draw_bag():
    return [stroke("M11 13C10 0 22 0 21 13", BROWN, 1.5),
            polygon([(7, 12), (25, 12), (27, 29), (5, 29)], ORANGE, 1),
            stroke("M6 18H26M5.5 24H26.5", CREAM, 1.2), dots(((11, 13.5), (21, 13.5)), 1, BROWN)]


def draw_eraser():
    return place([rect(-13, -6, 26, 12, PINK, 2.5), rect(-3, -6.3, 16.3, 12.6, BLUE, 1),
                  rect(-3, -1.5, 16.3, 3, WHITE)], 16, 16, 1, -35)


def draw_bat():
    blade = path("M-1-8Q-3.6-6-3.6-4V15Q0 18 3.6 15V-4Q3.6-6 1-8Z", "#e8bd7d")
    return place([rect(-1.1, -18, 2.2, 12, RED, 1), blade, stroke("M0-3V13", WOOD, 0.8)], 16, 16, 1.05, 42)


def draw_igloo():
    joints = "M3.5 19H28.5M7 12.5H25M13 7.5V12.5M20 7.8V12.5M9 12.5V19M24 12.5V19M6 19V26M27 19V26"
    return [path("M2 26C2 0 30 0 30 26Z", MIST, stroke="#8cc4e6", stroke_width=0.7),
            stroke(joints, "#8cc4e6", 0.6),
            path("M9.5 27C9.5 11 22.5 11 22.5 27Z", WHITE, stroke="#8cc4e6", stroke_width=0.7),
            path("M12.5 27C12.5 15.5 19.5 15.5 19.5 27Z", "#3d5a8f")]


def draw_cart():
    wheel = [stroke("M-4 0H4M0-4V4M-2.8-2.8L2.8 2.8M-2.8 2.8L2.8-2.8", STONE, 0.5),
             circle(0, 0, 4.2, None, stroke=INK, stroke_width=1.2)]
    heaps = [dots(((x - 2, 13), (x + 2, 13), (x, 9.8)), 2.1, fill)
             for x, fill in ((7, RED), (15, GREEN), (23, GOLD))]
    return [heaps, stroke("M8 18V24M22 18V24M27 16L30.5 12.5", BROWN, 1.2), rect(2, 15, 26, 3, WOOD, 0.8),
            place(wheel, 8, 24), place(wheel, 22, 24)]


def draw_ship():
    funnels = [rect(x, 6, 3.6, 6, RED, 0.6) + rect(x, 6, 3.6, 1.6, INK, 0.6) for x in (12, 18)]
    decks = [rect(9.5, 11, 15, 5, lighter(STONE, 0.6), 1), rect(6, 15, 21, 5, lighter(STONE, 0.4), 1)]
    windows = [dots([(x, 13.2) for x in range(12, 24, 5)], 0.9, BLUE),
               dots([(x, 17.2) for x in range(9, 26, 3)], 0.9, BLUE)]
    return [funnels, decks, windows, polygon([(2, 19.5), (30, 19.5), (27, 26), (7, 26)], darker(BLUE), 0.5),
            stroke("M3 27Q5.2 25 7.3 27T11.7 27T16 27T20.3 27T24.7 27T29 27", WATER, 2.4)]


def draw_arrow():
    return place([stroke("M0-12V17", BROWN, 1.3),
                  polygon([(0, -18), (3, -11), (-3, -11)], darker(STONE), 0.4),
                  path("M0 9L3.2 12V18L0 15L-3.2 18V12Z", RED)], 16, 16, 1, 45)


def draw_hot_air_balloon():
    outline = "M0 2C15 2 13 16 3.5 22H-3.5C-13 16-15 2 0 2Z"
    return [stroke("M13 22L14 26.5M19 22L18 26.5", BROWN, 0.5), rect(13, 26, 6, 4.5, WOOD, 1),
            [place(path(outline, fill), 16, 0, (width, 1))
             for width, fill in ((1, RED), (0.66, GOLD), (0.26, RED))]]


def draw_tyre():
    treads = [place(rect(-1.6, -14.6, 3.2, 3.4, "#1f1f26", 0.8), 16, 16, rotate=angle) for angle in range(0, 360, 30)]
    return [treads, circle(16, 16, 12.5, "#34343f"), circle(16, 16, 12.5, "none", stroke="#4b4b58", stroke_width=1.2),
            circle(16, 16, 6.2, STONE), circle(16, 16, 2.2, darker(STONE, 0.3)), shine(10, 9, 2.2, 40)]
