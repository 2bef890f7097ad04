"""Flat shapes, solids and direction arrows."""

from kit.palette import (BLUE, CORAL, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, STONE, TEAL, WHITE, YELLOW,
                         darker, lighter)
from kit.svg import circle, clip, ellipse, path, place, polygon, rect, star
from vocabulary.drawings.parts import ring, shine


def draw_circle():
    return circle(16, 16, 13.5, RED)


def draw_white_circle():
    return circle(16, 16, 13.5, WHITE, stroke=STONE, stroke_width=0.6)


def draw_triangle():
    return polygon([(16, 4), (29.5, 27.4), (2.5, 27.4)], GREEN, 0.3)


def draw_square():
    return rect(4, 4, 24, 24, BLUE, 0.4)


def draw_rectangle():
    return rect(1.5, 8.5, 29, 15, ORANGE, 0.4)


def draw_oval():
    return ellipse(16, 16, 14.5, 9.5, PURPLE)


def draw_semicircle():
    return path("M1.5 23A14.5 14.5 0 0 1 30.5 23Z", TEAL)


def draw_star():
    return star(16, 17, 15, YELLOW, inner=0.42)


def draw_heart():
    return path("M16 29C8 22 2 18 2 11C2 3 13 1.5 16 9C19 1.5 30 3 30 11C30 18 24 22 16 29Z", "#f7527f")


def draw_pentagon():
    return polygon(ring(16, 17.3, 14.2, 5), GOLD, 0.3)


def draw_hexagon():
    return polygon(ring(16, 16, 14.2, 6, 30), PINK, 0.3)


def draw_cube():
    return [rect(3.5, 10.5, 18, 18, BLUE), path("M3.5 10.5L10.5 3.5H28.5L21.5 10.5Z", lighter(BLUE, 0.45)),
            path("M21.5 10.5L28.5 3.5V21.5L21.5 28.5Z", darker(BLUE, 0.3))]


def draw_sphere():
    ball = circle(16, 15, 13, darker(CORAL, 0.3))
    lights = [circle(14, 12.5, 12.5, CORAL), circle(12, 10, 6.5, lighter(CORAL, 0.2))]
    return [ellipse(17, 28.5, 9, 1.8, STONE, opacity=0.6), ball, clip(lights, ball), shine(10.5, 8.5)]


def draw_cone():
    return [path("M16 2L27 25A11 4.5 0 0 1 5 25Z", ORANGE),
            path("M16 2L27 25Q26.5 28 21 29Z", darker(ORANGE)),
            path("M16 2L11.5 29.1L8.5 28.3Z", lighter(ORANGE))]


def draw_cylinder():
    return [path("M7 7V25A9 4 0 0 0 25 25V7Z", GREEN), path("M21 7V28.3Q25 27.2 25 25V7Z", darker(GREEN)),
            ellipse(16, 7, 9, 4, lighter(GREEN, 0.45))]


def draw_pyramid():
    return [path("M16 3L2 25L20 29Z", YELLOW), path("M16 3L20 29L30 22Z", darker(GOLD))]


def arrow(angle, fill):
    """Points `angle` degrees clockwise from straight up."""
    outline = [(0, -13), (10, -2), (4, -2), (4, 13), (-4, 13), (-4, -2), (-10, -2)]
    return place(polygon(outline, fill, 1), 16, 16, rotate=angle)


def draw_left():
    return arrow(-90, ORANGE)


def draw_right():
    return arrow(90, ORANGE)


def draw_straight():
    return arrow(0, ORANGE)
