"""Tracing shapes with a finger, before letters: lines first. The tracing screen's own sounds, particles and
backgrounds, and a picture for each shape, drawn at the size and place that the checkpoints judge."""

import math

from kit import scenery
from kit.files import backdrop, picture
from kit.palette import BLUE, CORAL, GOLD, LILAC, MIST, PEACH, SAND, YELLOW, darker, lighter
from kit.particles import emitter
from kit.sound import voice
from kit.svg import line, polygon, rect, star, stroke
from kit.things import thing

import table
from app.particles import PUFF

CLASSES = ["Tracing_Shape_1", "Tracing_Shape_2", "Tracing_Shape_3", "Tracing_Shape_4", "Tracing_Shape_6",
           "Tracing_Shape_11", "Tracing_Shape_14"]

LINE_LENGTH = 186  # the lines of the slanted classes are this long; the corridor's 180 fit inside
BAND = 34          # a little wider than the trail's dots, so the blue covers the line


def guide_line(length):
    """A level line, laid by its width; the classes turn it."""
    middle = BAND / 2 + 2
    return band([(middle, middle), (length - middle, middle)], length, 2 * middle)


def band(points, width, height):
    """The soft band and its dashes along a polyline, in the picture's own frame."""
    return picture(width, height,
                   line(points, lighter(LILAC, 0.1), BAND + 4, stroke_linejoin="round"),
                   line(points, lighter(LILAC, 0.55), BAND, stroke_linejoin="round"),
                   line(points, darker(LILAC, 0.35), 6, stroke_linejoin="round", stroke_dasharray="14 10",
                        stroke_linecap="round"))


def zigzag_tile():
    """One peak, 166 wide: the zigzag turns it over, so that its feet meet the next tile's at the peaks."""
    feet = 120 + 84 + 36  # the peaks stand 84 above and below the tile's centre; the feet run on past them
    return band([(83 - 83 * 204 / 168, feet), (83, 36), (83 + 83 * 204 / 168, feet)], 166, 240)


# The hook's ideal path, in the app's coordinates about its first copy's place (210, 449): the tile is drawn
# from it, so that the blue dots of a finished copy lie on the picture.
HOOK = [(256, 533), (256, 530), (256, 528), (256, 527), (256, 524), (256, 521), (256, 518), (256, 508), (256, 505), (256, 497), (256, 493), (256, 490), (256, 488), (256, 480), (256, 479), (256, 477), (256, 475), (256, 473), (256, 471), (256, 469), (256, 466), (256, 464), (256, 461), (256, 458), (256, 455), (256, 451), (256, 449), (256, 447), (256, 443), (256, 441), (256, 439), (256, 436), (256, 432), (256, 430), (256, 428), (256, 424), (256, 417), (256, 414), (256, 412), (256, 410), (256, 408), (256, 406), (256, 404), (256, 402), (256, 398), (256, 392), (256, 389), (256, 385), (252, 381), (250, 378), (249, 375), (246, 373), (245, 371), (241, 369), (239, 367), (237, 366), (235, 365), (232, 364), (230, 363), (227, 363), (225, 362), (222, 362), (217, 362), (215, 362), (213, 362), (211, 362), (207, 362), (202, 362), (200, 363), (198, 364), (195, 364), (194, 365), (193, 366), (190, 367), (187, 369), (185, 370), (181, 373), (180, 375), (179, 376), (176, 380), (175, 382), (172, 386), (171, 387), (171, 391), (171, 394), (171, 397), (171, 400)]


def drawn_about(points, centre, width, height):
    """Points of the app (y up) in a picture of that size centred on `centre` (y down)."""
    return [(x - centre[0] + width / 2, centre[1] - y + height / 2) for x, y in points]


def hook_tile():
    return band(drawn_about(HOOK, (210, 449), 150, 230), 150, 230)


def angle_tile():
    """Pointing left: its arms end where the angle's ideal path begins and ends, and its tip is the path's."""
    return band(drawn_about([(251, 536), (172, 451), (240, 368)], (210, 449), 150, 230), 150, 230)


def arch_tile():
    """One arch, 195 wide and laid by its bottom edge: its feet stand 7 above it, and the arch is the upper
    half of the ellipse that the game's ideal path follows (half-axes 93 and 85)."""
    width, height = 195, 130
    turns = [math.pi * (1 - step / 60) for step in range(61)]
    points = [(width / 2 + 93 * math.cos(turn), height - 7 - 85 * math.sin(turn)) for turn in turns]
    return band([(points[0][0] - 3, height + 8)] + points + [(points[-1][0] + 3, height + 8)], width, height)


def curved_arrow():
    """Pointing right at its head, bent as the top of a curve; turned over, it runs along a bottom."""
    return picture(60, 40, stroke("M6 32Q22 6 42 16", CORAL, 9),
                   polygon([(36, 4), (58, 22), (32, 28)], CORAL, rounding=2))


def arrow():
    """Pointing right, from the start of a line along it."""
    return picture(56, 36, polygon([(2, 12), (32, 12), (32, 2), (54, 18), (32, 34), (32, 24), (2, 24)], CORAL,
                                   rounding=2, stroke=darker(CORAL, 0.3), stroke_width=2))


def chalk_board():
    """Calm in the middle, where the shapes are."""
    frame = rect(40, 90, 944, 560, darker(SAND, 0.35), radius=30)
    board = rect(62, 112, 900, 516, lighter(MIST, 0.4), radius=20)
    stars = [star(x, y, 14, GOLD) for x, y in ((90, 60), (960, 60), (90, 710), (960, 710))]
    return backdrop(scenery.sky(lighter(PEACH, 0.3), lighter(YELLOW, 0.5)), frame, board, stars,
                    thing("pencil", 880, 680, 90, rotate=-30), thing("crayon", 150, 690, 80, rotate=25))


def garden():
    return backdrop(scenery.sky(), scenery.sun(930, 80, 45), scenery.cloud(120, 90, 150),
                    scenery.cloud(700, 70, 120), scenery.hills(650), scenery.flowers(12, 20, 690, 980, 60),
                    thing("lady-beetle", 960, 700, 50), thing("butterfly", 60, 180, 52, rotate=-15))


def describe(content):
    content.add_all({
        "tracing_shape_1.png": guide_line(LINE_LENGTH),
        "tracing_arrow_1.png": arrow(),
        "tracing_shape_3.png": zigzag_tile(),
        "tracing_shape_6.png": hook_tile(),
        "tracing_shape_2.png": angle_tile(),
        "tracing_shape_7.png": arch_tile(),
        "tracing_arrow_2.png": curved_arrow(),
        "tracing_shape_bg.png": chalk_board(),
        "Letter_Tracing_BG_2.png": garden(),
        "particle_blue.plist": emitter(PUFF, duration=0.5, rate=160, life=(0.6, 0.2), speed=(150, 60),
                                       size=(30, 10), end_size=8, colour=(0.2, 0.4, 1, 1),
                                       colour_variance=(0.1, 0.1, 0, 0)),
        "Trace the shown pattern.ogg": voice("Trace the pattern with your finger."),
    })
    content.instruct("Tracing_Shape", "Trace the shape with your finger", at=(512, 70), colour=BLUE)
    # Tracing_Shape_5, 12 and 13 have no worksheet, and so stay out of the syllabus.
    for activity in CLASSES:
        content.serve(activity, numbers=[row.number for row in table.rows(activity)])
