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
           "Tracing_Shape_7", "Tracing_Shape_8", "Tracing_Shape_9", "Tracing_Shape_10", "Tracing_Shape_11",
           "Tracing_Shape_14", "Tracing_Shape_15", "Tracing_Shape_16"]

LINE_LENGTH = 186  # the lines of the slanted classes are this long; the corridor's 180 fit inside
BAND = 34          # a little wider than the trail's dots, so the blue covers the line


def guide_line(length):
    """A level line, laid by its width; the classes turn it."""
    middle = BAND / 2 + 2
    return band([(middle, middle), (length - middle, middle)], length, 2 * middle)


def band(points, width, height, shown_at=1):
    """The soft band and its dashes along a polyline, in the picture's own frame; `shown_at` is the scale
    that the screen gives the picture, so that the band keeps its width there."""
    def thick(units):
        return units / shown_at

    return picture(width, height,
                   line(points, lighter(LILAC, 0.1), thick(BAND + 4), stroke_linejoin="round"),
                   line(points, lighter(LILAC, 0.55), thick(BAND), stroke_linejoin="round"),
                   line(points, darker(LILAC, 0.35), thick(6), stroke_linejoin="round",
                        stroke_dasharray=f"{thick(14):g} {thick(10):g}", stroke_linecap="round"))


def zigzag_tile():
    """One peak, 166 wide: the zigzag turns it over, so that its feet meet the next tile's at the peaks."""
    feet = 120 + 84 + 36  # the peaks stand 84 above and below the tile's centre; the feet run on past them
    return band([(83 - 83 * 204 / 168, feet), (83, 36), (83 + 83 * 204 / 168, feet)], 166, 240)


# The hook's ideal path, in the app's coordinates about its first copy's place (210, 449): the tile is drawn
# from it, so that the blue dots of a finished copy lie on the picture.
HOOK = [(256, 533), (256, 530), (256, 528), (256, 527), (256, 524), (256, 521), (256, 518), (256, 508), (256, 505), (256, 497), (256, 493), (256, 490), (256, 488), (256, 480), (256, 479), (256, 477), (256, 475), (256, 473), (256, 471), (256, 469), (256, 466), (256, 464), (256, 461), (256, 458), (256, 455), (256, 451), (256, 449), (256, 447), (256, 443), (256, 441), (256, 439), (256, 436), (256, 432), (256, 430), (256, 428), (256, 424), (256, 417), (256, 414), (256, 412), (256, 410), (256, 408), (256, 406), (256, 404), (256, 402), (256, 398), (256, 392), (256, 389), (256, 385), (252, 381), (250, 378), (249, 375), (246, 373), (245, 371), (241, 369), (239, 367), (237, 366), (235, 365), (232, 364), (230, 363), (227, 363), (225, 362), (222, 362), (217, 362), (215, 362), (213, 362), (211, 362), (207, 362), (202, 362), (200, 363), (198, 364), (195, 364), (194, 365), (193, 366), (190, 367), (187, 369), (185, 370), (181, 373), (180, 375), (179, 376), (176, 380), (175, 382), (172, 386), (171, 387), (171, 391), (171, 394), (171, 397), (171, 400)]


def drawn_about(points, centre, width, height, shown_at=1):
    """Points of the app (y up) in a picture of that size centred on `centre` (y down), shown at that scale."""
    return [((x - centre[0]) / shown_at + width / 2, (centre[1] - y) / shown_at + height / 2) for x, y in points]


# The corners of the dense paths that the bows and the "3" are judged and redrawn along, each with the
# number of its point; the points between lie evenly on the straight lines between corners.
OPENING_BOW = [(0, 247, 541), (7, 253, 539), (13, 243, 541), (67, 215, 530), (183, 183, 496), (239, 176, 471),
               (286, 175, 449), (313, 175, 435), (392, 188, 402), (467, 207, 381), (543, 232, 368),
               (572, 253, 367)]
CLOSING_BOW = [(0, 159, 535), (44, 180, 534), (147, 222, 516), (207, 239, 495), (256, 249, 473),
               (311, 250, 447), (365, 249, 422), (440, 233, 390), (492, 217, 375), (571, 184, 363),
               (623, 160, 361)]
THREE = [(0, 172, 540), (7, 186, 537), (14, 198, 531), (21, 206, 525), (29, 216, 515), (38, 223, 504),
         (53, 230, 480), (66, 229, 459), (77, 223, 442), (86, 215, 430), (94, 204, 419), (100, 194, 413),
         (104, 189, 410), (114, 172, 406), (115, 177, 400), (122, 192, 396), (128, 202, 390), (142, 219, 375),
         (155, 230, 354), (162, 232, 345), (174, 233, 325), (184, 229, 309), (194, 220, 293), (199, 216, 288),
         (205, 208, 280), (215, 194, 271), (228, 173, 265)]
SQUARE_WAVE = [(142, 270), (142, 540), (375, 540), (375, 270), (612, 270), (612, 540), (847, 540), (847, 270)]
RING = [(203, 533), (196, 532), (180, 528), (173, 525), (169, 523), (164, 520), (159, 517), (155, 513), (151, 510), (147, 506), (144, 502), (140, 497), (138, 492), (135, 488), (133, 483), (131, 478), (129, 473), (127, 467), (126, 462), (126, 456), (126, 451), (126, 446), (126, 440), (127, 435), (128, 429), (129, 424), (131, 419), (133, 414), (135, 409), (138, 404), (141, 400), (145, 396), (148, 391), (152, 388), (156, 384), (161, 380), (165, 378), (170, 375), (174, 372), (180, 370), (185, 368), (190, 367), (195, 366), (201, 365), (206, 365), (212, 365), (217, 365), (222, 365), (228, 366), (233, 368), (238, 369), (243, 371), (248, 374), (253, 376), (258, 379), (262, 382), (266, 386), (270, 390), (274, 394), (277, 398), (281, 403), (283, 407), (286, 412), (288, 417), (290, 422), (292, 427), (293, 433), (294, 438), (294, 443), (295, 449), (294, 454), (294, 460), (293, 465), (292, 470), (290, 476), (288, 481), (286, 486), (284, 491), (281, 495), (278, 500), (274, 504), (271, 508), (267, 512), (262, 515), (258, 519), (253, 522), (249, 524), (244, 526), (239, 528), (233, 530), (228, 532), (223, 533), (217, 533), (212, 533), (206, 533), (201, 533), (196, 532), (194, 532)]


def resampled(points, count):
    """`count` points evenly along a polyline, by its length."""
    lengths = [0]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    samples, segment = [], 0
    for step in range(count):
        wanted = lengths[-1] * step / (count - 1)
        while segment < len(points) - 2 and lengths[segment + 1] < wanted:
            segment += 1
        span = lengths[segment + 1] - lengths[segment] or 1
        along = (wanted - lengths[segment]) / span
        (x0, y0), (x1, y1) = points[segment], points[segment + 1]
        samples.append((x0 + (x1 - x0) * along, y0 + (y1 - y0) * along))
    return samples


def nearest_on(point, polyline):
    best = None
    for (x0, y0), (x1, y1) in zip(polyline, polyline[1:]):
        dx, dy = x1 - x0, y1 - y0
        along = max(0, min(1, ((point[0] - x0) * dx + (point[1] - y0) * dy) / ((dx * dx + dy * dy) or 1)))
        foot = (x0 + dx * along, y0 + dy * along)
        if best is None or math.dist(point, foot) < math.dist(point, best):
            best = foot
    return best


def midway(first, second, count=240):
    """The line halfway between two polylines that run the same way: each place of the first, averaged with
    the nearest place of the second, and the two ends with each other."""
    middle = [((x + near[0]) / 2, (y + near[1]) / 2)
              for x, y in resampled(first, count) for near in [nearest_on((x, y), second)]]
    ends = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in ((first[0], second[0]), (first[-1], second[-1]))]
    return [ends[0]] + middle[1:-1] + [ends[1]]


def corners(table):
    return [(x, y) for _, x, y in table]


def hook_tile():
    return band(drawn_about(HOOK, (210, 449), 150, 230), 150, 230)


def angle_tile():
    """Pointing left: its arms end where the angle's ideal path begins and ends, and its tip is the path's."""
    return band(drawn_about([(251, 536), (172, 451), (240, 368)], (210, 449), 150, 230), 150, 230)


def bow_tile():
    """The opening bow as drawn, and the closing bow turned half a turn about its place: the band runs halfway
    between the two, which lie a few units apart, so that either class's clean dots cover it. It begins at the
    tip of the opening bow's short spur, near where the turned bow ends."""
    opening = corners(OPENING_BOW)[1:]
    closing_turned = [(420 - x, 898 - y) for x, y in reversed(corners(CLOSING_BOW))]
    return band(drawn_about(midway(opening, closing_turned), (210, 449), 150, 240), 150, 240)


def ring_tile():
    """The ring that both circles redraw, closed at the top."""
    return band(drawn_about(RING + RING[:2], (210, 449), 210, 210), 210, 210)


def square_wave_picture():
    return band(drawn_about(SQUARE_WAVE, (494, 405), 750, 320), 750, 320)


def bump_tile():
    """One bump of the "3", shown at 0.8 and laid by its left edge: the band runs halfway between the upper
    and the lower bump, each taken from the place of its own picture."""
    width, height, scale = 115, 220, 0.8
    three = corners(THREE)
    upper = [(x - 162, y - 473) for x, y in three[:14]]
    lower = [(x - 165, y - 333) for x, y in three[14:]]
    points = [(x / scale, height / 2 - y / scale) for x, y in midway(upper, lower)]
    # The ends come within the band's half-width of the picture's left edge: they stop short, so that the band
    # ends round at that edge rather than cut flat.
    reach = (BAND + 4) / 2 / scale
    while points[0][0] < reach:
        points.pop(0)
    while points[-1][0] < reach:
        points.pop()
    return band(points, width, height, scale)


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
        "tracing_shape_4.png": bow_tile(),
        "tracing_shape_5.png": ring_tile(),
        "tracing_shape_8.png": square_wave_picture(),
        "tracing_shape_10.png": bump_tile(),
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
