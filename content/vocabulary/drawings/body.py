"""Parts of the body, and a person."""

from kit.palette import ORANGE, RED, WHITE
from kit.svg import circle, ellipse, path, place, rect, stroke
from vocabulary.drawings.parts import SEED, SKIN, dots, shine


def draw_kidney():
    side = [stroke("M11 15Q14 16 13.5 30", "#f2c879", 1.1), stroke("M10 13H16", RED, 1.2),
            path("M9 5C13 5 13.5 9.5 11.5 11.5Q9.5 14 11.5 16.5C14 20 11 23 8 22.5"
                 "C0 21 0 5.5 9 5Z", "#b8434f"), shine(5.5, 10, 2, 20)]
    return [side, place(side, 32, flip=True), stroke("M16 3V23", RED, 1.8)]


def draw_intestine():
    coils = "M16 10H20Q23 11.7 20 13.4H12Q9 15.1 12 16.8H20Q23 18.5 20 20.2H12Q10 22 7 22"
    bulges = [(5, y) for y in range(23, 7, -3)] + [(x, 5) for x in range(7, 27, 3)]
    bulges += [(27, y) for y in range(8, 24, 3)]
    return [stroke(coils, "#e0788a", 3.3), stroke(coils, "#ffb3bd", 2.2),
            stroke("M27 23Q25 26 19 25.5Q16 25.5 16 29.5", "#d9637a", 3.4), dots(bulges, 2.7, "#d9637a")]


def draw_ribcage():
    def bone(data, width):
        return stroke(data, "#b9a98c", width + 0.8) + stroke(data, "#fbf3df", width)

    ribs = [bone(f"M16 {y}Q{16 - reach} {y - 2.5} {16 - reach} {y + 3}", 1.4)
            for y, reach in ((6, 7), (9.5, 10), (13, 11.5), (16.5, 12.5))]
    ribs += [bone("M16 18Q11 24 4 23.5", 1.4), bone("M12 23Q9 27.5 5.5 27", 1.4)]
    return [bone("M16 3V29", 1.6), ribs, place(ribs, 32, flip=True), bone("M16 6V18", 2.6)]


def draw_heel():
    foot = "M16 2H25Q24 13 26.5 20C28 26 23 26.5 20 25.5Q15 24.5 10 26H4C1 26 1 22.5 4 22Q16 17 16 11Z"
    return [path(foot, SKIN), stroke("M4 24H6.5M21 15.5q1.5 1.5 0 3", "#c98f66", 0.6),
            circle(24, 23, 5.4, None, stroke=RED, stroke_width=1.1)]


def draw_sage():
    hair = "#d8d5de"
    return [path("M9 26Q9 16 16 16Q23 16 23 26Z", ORANGE), ellipse(16, 27, 12, 3.4, "#ef7524"),
            stroke("M10.5 19L6 25M21.5 19L26 25", SKIN, 2.2), circle(16, 3.6, 2.4, hair),
            circle(16, 10.4, 5.8, hair), ellipse(16, 11.3, 4.6, 4.4, SKIN), rect(14, 4.6, 4, 0.9, ORANGE),
            path("M11.3 12Q16 14.5 20.7 12Q21 19 16 22.5Q11 19 11.3 12Z", WHITE),
            stroke("M13 10.6q1 .9 2 0M17 10.6q1 .9 2 0M15 14.7q1 .7 2 0", SEED, 0.45),
            stroke("M16 7.8V9", RED, 0.6)]


def _face(ring_at):
    """A child's face, with a red ring round the part that is meant."""
    hair = "#5b3a29"
    x, y, radius = ring_at
    return [circle(16, 16, 11.5, SKIN), path("M4.6 14Q4 4 16 3.6Q28 4 27.4 14Q22 8 16 9.5Q10 8 4.6 14Z", hair),
            ellipse(4.6, 17, 1.8, 2.6, SKIN), ellipse(27.4, 17, 1.8, 2.6, SKIN),
            circle(11.5, 15.5, 1.3, SEED), circle(20.5, 15.5, 1.3, SEED), stroke("M16 17V20.3", "#c98f66", 0.8),
            stroke("M13 23.3Q16 25.4 19 23.3", RED, 0.9), ellipse(9.4, 20.6, 2.4, 1.5, "#f29a9a", opacity=0.7),
            ellipse(22.6, 20.6, 2.4, 1.5, "#f29a9a", opacity=0.7),
            circle(x, y, radius, None, stroke=RED, stroke_width=1.1)]


def draw_cheek():
    return _face((22.6, 20.6, 4.2))


def draw_chin():
    return _face((16, 27, 3.6))
