"""The animal search's landscape. It is pale and plain wherever something is to be found."""

from activities.common.river_stone import river_stone
from kit import scenery
from kit.files import cut_out, picture
from kit.palette import (BROWN, FOREST, GRASS, GREEN, INK, LIME, PINK, RED, SAND, STONE, TEAL, WATER, WHITE,
                         WOOD, darker, lighter, mix)
from kit.svg import circle, ellipse, gradient, path, place, rect, stroke
from kit.widgets import panel

_WIDTH = 2048
_MIDDLE = (1024, 384)
_NEAR_GRASS = lighter(LIME, 0.35)
_SKIN = mix(LIME, GRASS)


def _strip(height, *art):
    """A band of the whole landscape, about its middle."""
    return cut_out(_MIDDLE, _WIDTH, height, *art)


def _land(y, fill, rise, waves, phase=0.0, bottom=768):
    return scenery.hill(y, fill, rise, waves, phase, _WIDTH, bottom)


def _reeds(x, y):
    stalks = ((-14, -44), (0, -60), (15, -48))
    return place([stroke(f"M{dx / 3} 0L{dx} {dy}", FOREST, 4) + stroke(f"M{dx} {dy}v-14", BROWN, 9)
                  for dx, dy in stalks], x, y)


def _stone(x, y, width):
    return place([path("M-50 0Q-54-44-12-54Q40-60 50 0Q0 10-50 0Z", STONE),
                  ellipse(-14, -38, 16, 7, lighter(STONE, 0.5))], x, y, width / 100)


def _toadstool(x, y, height):
    return place([rect(-8, -26, 16, 26, WHITE, 6), path("M-26-22A26 28 0 0 1 26-22Z", RED),
                  circle(-10, -32, 4, WHITE), circle(7, -39, 5, WHITE)], x, y, height / 50)


def _bands():
    ripples = [stroke(f"M{x:.0f} {y:.0f}q12 8 24 0q12 8 24 0", WHITE, 3, opacity=0.6)
               for x, y in scenery.scatter(22, 0, 340, _WIDTH, 76)]
    tufts = [scenery.tuft(x, y, 16, GRASS) for x, y in scenery.scatter(34, 0, 480, _WIDTH, 270)]
    water = gradient(lighter(WATER, 0.6), lighter(WATER, 0.4))
    hills = [_land(160, lighter(TEAL, 0.6), 26, 3.4, 0.2, 400), _land(190, lighter(LIME, 0.5), 6, 2.5, 0.5, 480)]
    meadow = [_land(440, SAND, 6, 4, 0.3), _land(450, gradient(_NEAR_GRASS, LIME), 6, 4, 0.3), tufts]
    # Every band is centred, and a tall one is slow to open however empty it is. So the hindmost has all that
    # lies far from the river, and the others keep close to it.
    return {
        "sky.png": _strip(768, scenery.sky(width=_WIDTH, height=300), scenery.sun(930, 62, 36), hills, meadow),
        "ground_up.png": _strip(150, _land(314, lighter(LIME, 0.3), 5, 5, bottom=400)),
        "river.png": _strip(150, _land(318, SAND, 5, 5, bottom=459), _land(327, water, 5, 5, bottom=459), ripples),
        "up-river.png": cut_out(_MIDDLE, 1700, 260, [_reeds(x, 332) for x in (210, 470, 1760)]),
        "ground.png": _strip(160, meadow),
        "side_tree.png": _strip(240, scenery.pine(50, 498, 230)),
    }


def _title_board():
    """The title begins 94 from its left edge, and a little below its middle."""
    glass = [stroke("M58 68L76 88", WHITE, 10),
             circle(46, 55, 19, lighter(WATER, 0.5), stroke=WHITE, stroke_width=6)]
    return picture(700, 118, panel(0, 20, 636, 96, darker(BROWN, 0.1), WOOD, 36, 8), place(glass, 0, 3))


def _props():
    row = [scenery.pine(30 + 62 * index, 110, 70 + 22 * (index % 3), lighter(FOREST, 0.3))
           for index in range(5)]
    road = path("M250 0Q180 70 220 130Q250 200 10 300H330Q400 200 320 120Q280 70 320 0Z", SAND)
    return {
        "tree_1Animal.png": picture(190, 210, scenery.tree(95, 198, 194)),
        "tree_2Animal.png": picture(220, 250, scenery.tree(110, 238, 232, GRASS)),
        "tree_row.png": picture(310, 120, row),
        "flower_1Animal.png": picture(300, 260, scenery.bush(150, 150, 200, GRASS)),
        "flower_left.png": picture(90, 70, _toadstool(32, 66, 56), _toadstool(68, 68, 36)),
        "side_tree_corner.png": picture(260, 140, scenery.bush(100, 142, 230),
                                        scenery.bush(200, 142, 116, GRASS)),
        "tree_obj_1.png": picture(110, 70, scenery.bush(55, 66, 100, GRASS)),
        "tree_obj_2.png": picture(70, 46, _stone(35, 40, 62)),
        "road.png": picture(400, 344, place(road, 0, 50), ellipse(285, 50, 35, 12, SAND)),
        "right_side_tree.png": picture(280, 330, scenery.tree(160, 316, 270, GREEN)),
        "right_stone.png": picture(150, 80, _stone(60, 72, 110), _stone(118, 74, 56)),
        "cloud.png": picture(150, 90, scenery.cloud(75, 45, 146)),
        "MainSubTitle_animal.png": _title_board(),
    }


def _turtle():
    """Its eye lies at (13, 58) from the lower left, where the app lays the closed one."""
    body = [ellipse(42, 70, 14, 8, _SKIN), ellipse(88, 70, 14, 8, _SKIN), stroke("M40 56L20 34", _SKIN, 18),
            circle(18, 26, 18, _SKIN), path("M30 62A38 42 0 0 1 106 62Z", FOREST),
            stroke("M30 62H106", GREEN, 8),
            [circle(x, y, 8, GREEN) for x, y in ((50, 47), (68, 35), (86, 47))],
            circle(13, 22, 3.5, INK), circle(23, 31, 4, PINK), stroke("M5 32Q10 37 15 34", INK, 2)]
    return {"turtleAnimal.png": picture(112, 80, body),
            "turtle_EB.png": picture(12, 12, circle(6, 6, 5, _SKIN), stroke("M2 6Q6 9 10 6", INK, 2))}


def describe(content):
    content.add_all(_bands() | _props() | _turtle())
    content.share("River_Stone.png", river_stone())
