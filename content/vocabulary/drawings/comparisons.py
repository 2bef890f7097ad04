"""Pictures of opposites. Those of a pair differ in one way only, so they must be shown at one scale."""

from kit.palette import (BLUE, BROWN, GOLD, GRASS, GREEN, INK, MIST, ORANGE, PINK, RED, SAND, STONE, WATER,
                         WHITE, WOOD, darker)
from kit.svg import circle, clip, ellipse, path, place, polygon, rect, stroke
from kit.things import thing
from vocabulary.drawings.objects import draw_table
from vocabulary.drawings.parts import LEAF, dots, leaf, shine, stalk
from vocabulary.drawings.shapes import arrow


def _ball(x, y, radius):
    art = [circle(0, 0, 10, RED), path("M-9.5-3Q0 2 9.5-3Q10.5 0 9.7 2.4Q0 8-9.7 2.4Q-10.5 0-9.5-3Z", GOLD),
           shine(-4, -5.5)]
    return place(art, x, y, radius / 10)


def draw_big_ball():
    return _ball(16, 16, 14)


def draw_small_ball():
    return _ball(16, 25, 5)


def _tree(top):
    return [rect(14.5, top + 6, 3, 24 - top, BROWN, 0.8),
            dots(((16, top + 4), (12.5, top + 7), (19.5, top + 7)), 4, GREEN)]


def draw_tall_tree():
    return _tree(1)


def draw_short_tree():
    return _tree(16)


def _pencil(length):
    art = [rect(0, -2, 4, 4, PINK, 1), rect(2.5, -2, length - 7, 4, GOLD),
           polygon([(length - 4.5, -2), (length, 0), (length - 4.5, 2)], SAND),
           polygon([(length - 1.8, -0.8), (length, 0), (length - 1.8, 0.8)], INK)]
    return place(art, 16 - length / 2, 16)


def draw_long_pencil():
    return _pencil(30)


def draw_short_pencil():
    return _pencil(12)


def _book(thickness):
    top = 26 - thickness
    return [rect(3, top, 25, thickness, BLUE, 1.2), rect(5, top + 0.9, 23, thickness - 1.8, "#fff3d6"),
            [stroke(f"M7 {y}H27", WOOD, 0.25) for y in range(top + 2, 25, 2)],
            polygon([(3.5, top), (8, top - 5), (30, top - 5), (27.5, top)], darker(BLUE, 0.1), 0.4)]


def draw_thick_book():
    return _book(14)


def draw_thin_book():
    return _book(3)


def _cat(girth):
    return [stroke("M16 28Q31 30 29 19", GOLD, 1.8), ellipse(16, 21, girth, 9, GOLD),
            ellipse(16, 22.5, girth * 0.6, 6, SAND), dots(((13.5, 29), (18.5, 29)), 1.7, ORANGE),
            thing("cat-face", 16, 8.5, 15)]


def draw_fat_cat():
    return _cat(11.5)


def draw_thin_cat():
    return _cat(3.6)


def _glass(level):
    outline = "M7.5 3H24.5L22.5 29H9.5Z"
    return [path(outline, MIST), clip(rect(0, 29 - 25 * level, 32, 25 * level, ORANGE), path(outline, MIST)),
            stroke("M7.5 3L9.5 29H22.5L24.5 3Z", "#8cc4e6", 0.9)]


def draw_full_glass():
    return _glass(1)


def draw_half_glass():
    return _glass(0.52)


def draw_empty_glass():
    return _glass(0)


def _box(x, inside=""):
    return place([path("M-8 17L-5 13H5L8 17Z", BROWN), inside, rect(-8, 17, 16, 11, WOOD, 0.6),
                  path("M-8 17L-10.5 21H-8ZM8 17L10.5 21H8Z", darker(WOOD))], x)


def draw_ball_in_box():
    return _box(16, _ball(0, 15.5, 4.6))


def draw_ball_out_of_box():
    return [_box(11), _ball(26.5, 23.5, 4.6)]


def draw_ball_above_table():
    return [place(draw_table(), 1.6, 5, 0.9), _ball(16, 5.5, 4.4)]


def draw_ball_under_table():
    return [place(draw_table(), 1.6, 5, 0.9), _ball(16, 25.8, 4.4)]


def draw_arrow_up():
    return arrow(0, BLUE)


def draw_arrow_down():
    return arrow(180, BLUE)


def _house_on_road(y, size):
    return [rect(1, 1, 30, 30, MIST, 3), rect(1, 10, 30, 21, GRASS, 3),
            path("M5 31L19.5 10H20.5L21 31Z", SAND),
            thing("house", 20, y, size), thing("person-standing-medium", 7, 23.5, 14)]


def draw_near_house():
    return _house_on_road(19.5, 20)


def draw_far_house():
    return _house_on_road(8, 6)


def draw_open_door():
    return [rect(6.5, 2, 19, 27, BROWN, 1), rect(8, 3.5, 16, 25.5, MIST), rect(8, 22, 16, 7, GRASS),
            path("M8 3.5L15 6.5V31L8 29Z", WOOD), circle(13.5, 19, 0.9, INK)]


def draw_closed_door():
    return [rect(6.5, 2, 19, 27, BROWN, 1), rect(8, 3.5, 16, 25.5, WOOD), circle(21.5, 17, 1, INK),
            [rect(11, y, 8.5, 8, darker(WOOD, 0.1), 0.6) for y in (6.5, 18)]]


def _teddy():
    return [dots(((10.5, 4.5), (21.5, 4.5), (10.5, 27), (21.5, 27)), 3.2, BROWN),
            stroke("M6.5 20L12 17H20L25.5 20", BROWN, 4), ellipse(16, 21.5, 6.8, 7.5, WOOD),
            circle(16, 9.5, 6.8, WOOD)]


def draw_teddy_front():
    return [_teddy(), ellipse(16, 23, 4, 4.5, SAND), ellipse(16, 12, 3, 2.4, SAND),
            dots(((13.2, 8.3), (18.8, 8.3), (16, 11.2)), 0.9, INK),
            path("M12.5 15L19.5 18.5V15L12.5 18.5Z", RED)]


def draw_teddy_back():
    return [_teddy(), circle(16, 25, 2, BROWN), stroke("M12.5 15.8Q16 17.2 19.5 15.8", RED, 1)]


def _heap(rows):
    """The middles of things stacked in rows of these lengths, from the ground up."""
    return [(16 + (index - (count - 1) / 2) * 7.5, 26 - row * 7) for row, count in enumerate(rows)
            for index in range(count)]


def _apples(*rows):
    return [thing("red-apple", x, y, 7.6) for x, y in _heap(rows)]


def draw_one_apple():
    return thing("red-apple", 16, 22, 15)


def draw_few_apples():
    return _apples(3)


def draw_many_apples():
    return _apples(4, 4, 3, 2)


def draw_more_balls():
    return [_ball(x, y, 3.6) for x, y in _heap((4, 3, 2, 1))]


def draw_fewer_balls():
    return [_ball(x, y, 3.6) for x, y in _heap((2,))]


def _shirt(fill):
    return [stroke("M1 3H31", STONE, 0.6),
            path("M11 3L3 8L6 13L9 11.5V22H23V11.5L26 13L29 8L21 3Q16 8 11 3Z", fill),
            rect(10, 1.5, 1.2, 4, WHITE, 0.4), rect(20.8, 1.5, 1.2, 4, WHITE, 0.4)]


def draw_wet_shirt():
    drops = [thing("droplet", x, y, 4.5) for x, y in ((4.5, 16), (11, 25), (16, 26), (21, 24.5), (27.5, 16))]
    return [_shirt(darker(RED, 0.25)), drops, ellipse(16, 30, 10, 1.3, WATER)]


def draw_dry_shirt():
    return [_shirt(RED), thing("sun", 26.5, 26, 9)]


def draw_raw_mango():
    return [stalk("M19 7V2.5", 1.2, BROWN), leaf(19, 4.5, 11, 95, darker(LEAF)),
            path("M19 6C30 7 28 27 11 30C6 30.5 5 27 7 23C9 18 7 5.5 19 6Z", "#6dba45"), shine(14, 12, 3, 25)]


def draw_raw_banana():
    return [path("M22 5H25C33 22 17 33 3 25V23C14 24 23 18 22 5Z", "#7cc24a"),
            stroke("M24 8C27 21 16 28 5 24.5", "#589c36", 0.7), stroke("M23.5 5.5L23 2.5", BROWN, 2.4)]


def draw_raw_tomato():
    return [ellipse(16, 18, 13.5, 11.5, "#8fcb55"), shine(8.5, 15), stalk("M16 8V3.5", 1.5),
            [leaf(16, 8, 7, angle, darker(LEAF)) for angle in (-80, -135, 180, 135, 80)]]


def _bird_over_grass(y):
    return [rect(1, 1, 30, 30, MIST, 3), rect(1, 25, 30, 6, GRASS, 3), _tree(14),
            thing("bird", 22, y, 12)]


def draw_high_bird():
    return _bird_over_grass(7.5)


def draw_low_bird():
    return _bird_over_grass(19.5)
