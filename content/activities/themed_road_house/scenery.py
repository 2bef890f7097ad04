"""The road and the house, in which four games are played: their landscapes, the road that is laid piece by
piece, the locked door with its close-up, and the bar, key and gears beside the house's board."""

from kit import scenery
from kit.files import backdrop, picture
from kit.palette import (BROWN, CREAM, GOLD, GRASS, INK, LIME, MIST, ORANGE, RED, SAND, SKY, STONE, TEAL, WHITE,
                         WOOD, YELLOW, darker, lighter)
from kit.sound import Note, effect
from kit.svg import circle, ellipse, path, place, polar, polygon, rect, stroke
from kit.widgets import panel

# The road picture stands with its middle at (539, 323) of the screen; these are the places, in the app's
# coordinates, where the companion's feet come down as it walks the road.
_ROAD_SIZE = (980, 240)
_ROAD_MIDDLE = (539, 323)
_FOOTHOLDS = [(40, 330), (91, 320), (195, 300), (259, 290), (347, 270), (513, 270), (624, 290), (717, 310),
              (860, 322), (1030, 326)]


def _on_road_picture(x, y):
    left = _ROAD_MIDDLE[0] - _ROAD_SIZE[0] / 2
    top = _ROAD_MIDDLE[1] + _ROAD_SIZE[1] / 2
    return x - left, top - y


def _smooth(points):
    """A path through the points, rounded at each bend."""
    (x, y), rest = points[0], points[1:]
    data = f"M{x} {y}"
    for (ax, ay), (bx, by) in zip(rest, rest[1:]):
        data += f"Q{ax} {ay} {(ax + bx) / 2} {(ay + by) / 2}"
    return data + f"L{rest[-1][0]} {rest[-1][1]}"


def _road():
    track = _smooth([_on_road_picture(x, y) for x, y in _FOOTHOLDS])
    return picture(*_ROAD_SIZE, stroke(track, darker(STONE, 0.35), 92), stroke(track, STONE, 80),
                   stroke(track, WHITE, 6, stroke_dasharray="26 22"))


def _road_landscape():
    greens = (lighter(LIME, 0.5), LIME, GRASS)
    return backdrop(scenery.sky(SKY, MIST), scenery.sun(880, 96, 50), scenery.hills(360, greens),
                    scenery.tree(420, 410, 190), scenery.pine(960, 420, 190), scenery.bush(300, 445, 120),
                    scenery.flowers(14, 20, 560, 980, 190, seed=7), scenery.bush(620, 700, 160),
                    scenery.tree(880, 740, 240, fruit=RED))


def _house_landscape():
    """The sky and the house, whose doorway is left for the door at (813, 319). The house is low enough that
    the clouds, which drift no lower than y 608, pass above its roof and chimney."""
    wall, roof = SAND, RED
    house = [rect(640, 290, 350, 340, wall, 12), rect(900, 196, 36, 90, BROWN, 4),
             polygon([(610, 306), (815, 176), (1020, 306)], roof, 16),
             rect(652, 350, 60, 64, lighter(SKY, 0.3), 8, stroke=WOOD, stroke_width=8),
             stroke("M682 350V414M652 382H712", WOOD, 5)]
    return backdrop(scenery.sky(SKY, MIST), scenery.sun(470, 210, 44), scenery.hills(470), house)


def _foreground():
    """The lawn and the path before the house; clear of the door."""
    grass = path("M0 150Q250 120 520 160Q680 178 1024 166V246H0Z", GRASS)
    walk = path("M748 172L878 172L960 246L668 246Z", SAND)
    return picture(1024, 246, grass, walk, scenery.bush(570, 176, 130), scenery.bush(1000, 170, 100),
                   scenery.flowers(8, 20, 170, 480, 70, seed=3))


def _door(open_):
    width, height = 150, 250
    if open_:
        return picture(width, height, rect(0, 0, width, height, darker(BROWN, 0.5), 10),
                       polygon([(0, 0), (40, 20), (40, 240), (0, height)], BROWN))
    return picture(width, height, rect(0, 0, width, height, BROWN, 10),
                   rect(16, 16, 118, 100, darker(BROWN, 0.15), 8), rect(16, 134, 118, 100, darker(BROWN, 0.15), 8),
                   circle(122, 130, 9, GOLD))


def _gear(radius, colour):
    teeth = [place(rect(-9, -radius - 14, 18, 22, colour, 4), radius + 16, radius + 16, rotate=angle)
             for angle in range(0, 360, 40)]
    size = 2 * radius + 32
    return picture(size, size, teeth, circle(size / 2, size / 2, radius, colour),
                   circle(size / 2, size / 2, radius * 0.35, CREAM))


def _door_close_up():
    return picture(520, 620, panel(0, 0, 520, 620, BROWN, darker(BROWN, 0.3), 30, 14),
                   rect(50, 50, 420, 220, darker(BROWN, 0.15), 14), rect(50, 330, 420, 240, darker(BROWN, 0.15), 14))


def _handle():
    """Turned about its pivot, a third across and near the top of the picture."""
    return picture(150, 80, rect(10, 10, 120, 26, GOLD, 13), circle(50, 24, 22, darker(GOLD, 0.2)),
                   circle(50, 24, 10, YELLOW))


def _key():
    return picture(120, 60, circle(26, 30, 22, GOLD), circle(26, 30, 9, CREAM), rect(44, 24, 70, 12, GOLD, 4),
                   rect(92, 34, 10, 18, GOLD, 2), rect(106, 34, 8, 14, GOLD, 2))


# The board panel, 500 x 620, stands at (274, 340) in the house, and the companion lands before its lower left
# corner, covering about (5, 18) to (160, 375) of the screen. The house cuts that corner out of the panel and
# lays a framed glass pane in it, so that the companion shows through and what a board puts there still stands
# on a pale ground. Elsewhere the panel is whole: no one stands behind it.
_PANEL = (500, 620)
_RIM = 12
_PANE_RIGHT, _PANE_TOP = 142, 262
_PANE_CLEARNESS = 0.62  # how much of what stands behind shows through the pane


def _board_panel():
    width, height = _PANEL
    return picture(width, height, panel(0, 0, width, height, CREAM, ORANGE, 40, _RIM))


def _board_pane():
    """The glass pane and its frame, where they lie on the panel; clear elsewhere."""
    width, height = _PANEL
    inner_bottom = height - _RIM * 0.7 - _RIM  # as the panel's fill
    x, y, radius = _RIM, _PANE_TOP, 40 - _RIM
    pane_width, pane_height = _PANE_RIGHT - _RIM, inner_bottom - _PANE_TOP
    return picture(width, height, rect(x, y, pane_width, pane_height, CREAM, radius, opacity=1 - _PANE_CLEARNESS),
                   rect(x, y, pane_width, pane_height, None, radius, stroke=ORANGE, stroke_width=6))


def describe(content):
    content.add_all({
        "Memory_Match_road_Background.jpg": _road_landscape(),
        "Memory_Match_Road.png": _road(),
        "house_Jigsaw_Puzzle_BG.png": _house_landscape(),
        "Memory_Match_3_background.png": _foreground(),
        "Door-BG.png": picture(178, 270, rect(0, 0, 178, 270, darker(WOOD, 0.2), 14)),
        "Memory_Match_3_Close.png": _door(False),
        "Memory_Match_3_Open.png": _door(True),
        "Memory_Match_3_Door_Zoom.png": _door_close_up(),
        "Memory_Match_3_Door_Handle.png": _handle(),
        "Panal.png": _board_panel(),
        "house_board_pane.png": _board_pane(),
        "Memory_Match_4_Progress_Panal_Behind.png": picture(70, 420, rect(0, 0, 70, 420, lighter(INK, 0.7), 35),
                                                            rect(10, 10, 50, 400, CREAM, 25)),
        "Memory_Match_4_Progress_Panal_Green_road.png": picture(50, 400, rect(0, 0, 50, 400, GRASS, 25)),
        "Memory_Match_4_Progress_Button.png": picture(96, 96, circle(48, 48, 46, ORANGE), circle(48, 48, 36, GOLD)),
        "lock_key.png": _key(),
        "Memory_Match_3_Gair_1.png": _gear(44, TEAL),
        "Memory_Match_3_Gair_2.png": _gear(34, ORANGE),
        "Memory_Match_3_Gair_3.png": _gear(40, GOLD),
        "Memory_Match_3_Gair_4.png": _gear(30, RED),
        "opendoor.ogg": effect([Note(0, "C4", 0.25, slide_to="G4"), Note(0.2, "E5", 0.2)], peak=0.4),
    })
