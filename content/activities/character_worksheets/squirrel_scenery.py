"""The squirrels' house, tree and basket. Each piece is drawn in the coordinates of its whole screen."""

from kit import scenery
from kit.files import cut_out, picture
from kit.palette import (BLUE, BROWN, CORAL, FOREST, GOLD, GRASS, GREEN, LIME, MIST, PINK, RED, SAND,
                         SKY, TEAL, WHITE, WOOD, YELLOW, darker, lighter, mix)
from kit.svg import circle, clip, ellipse, path, polygon, rect, stroke


def _window(x):
    blooms = [scenery.flower(x + offset, 462, 40, colour)
              for offset, colour in ((-28, PINK), (0, RED), (28, PINK))]
    return [rect(x - 44, 366, 88, 88, WHITE, 14), rect(x - 36, 374, 72, 72, SKY, 8),
            stroke(f"M{x} 372V448M{x - 38} 410H{x + 38}", WHITE, 6), blooms,
            rect(x - 50, 450, 100, 20, WOOD, 8)]


def _roof():
    shape = "M340 210H690L772 340H258Z"
    tiles = [stroke(f"M{240 + 22 * (row % 2)} {226 + 30 * row}" + "q22 30 44 0" * 13, darker(CORAL, 0.15), 4)
             for row in range(4)]
    return [path(shape, CORAL), clip(tiles, path(shape, CORAL)), stroke(shape, darker(CORAL, 0.2), 4),
            stroke("M336 218H694M254 340H776", darker(CORAL, 0.25), 14)]


def _chimney():
    """The items wait behind it."""
    bricks = stroke("M456 178H520M456 200H520M478 160V178M500 178V200M478 200V220", darker(WOOD, 0.2), 3)
    return [rect(454, 150, 68, 76, WOOD, 4), bricks, rect(448, 142, 80, 18, BROWN, 7)]


def _fence(left, right):
    pickets = [polygon([(x, 438), (x + 8, 450), (x + 8, 506), (x - 8, 506), (x - 8, 450)], WHITE, 3)
               for x in range(left, right, 36)]
    return [stroke(f"M{left} 464H{right}M{left} 490H{right}", MIST, 9), pickets]


def _house():
    land = [scenery.hill(286, lighter(LIME), 22, 1.6, 0.1), scenery.hill(380, LIME, 20, 1.2, 0.55),
            scenery.tree(120, 450, 270, fruit=RED), scenery.tree(900, 440, 230), scenery.pine(990, 420, 170),
            _fence(-6, 300), _fence(740, 1040), rect(0, 500, 1024, 268, GRASS)]
    door = [path("M471 506V410A44 44 0 0 1 559 410V506Z", TEAL, stroke=WHITE, stroke_width=8),
            circle(515, 410, 16, MIST), circle(542, 456, 6, YELLOW), rect(458, 502, 114, 12, WOOD, 6)]
    return [land, rect(290, 330, 450, 178, SAND, 6), rect(290, 340, 450, 18, darker(SAND, 0.08)), _roof(),
            _chimney(), _window(378), _window(652), door, scenery.bush(286, 514, 110),
            scenery.bush(746, 514, 120), scenery.flowers(5, 20, 535, 230, 25),
            scenery.flowers(5, 810, 535, 200, 25, seed=3)]


def house():
    sky = [scenery.sky(mix(BLUE, SKY, 0.3), lighter(SKY), height=312), scenery.sun(920, 90, 44)]
    return {"Houe_View_BACKGROUND.png": picture(1024, 312, sky),
            "Houe_View_House.png": cut_out((512, 449), 1024, 638, _house())}


def _foliage(colour, *clumps):
    return [[circle(x, y, radius, colour) for x, y, radius in clumps],
            [ellipse(x - radius / 4, y + radius / 3, 16, 9, lighter(colour, 0.2)) for x, y, radius in clumps]]


def _trunk_on_its_hill():
    """The hill gives the highest items ground to lie on."""
    hill = path("M0 520C160 500 220 448 420 440S800 400 1024 392V768H0Z", GRASS)
    trunk = path("M930 440Q982 400 984 300Q900 306 792 286Q778 274 796 270L984 268Q994 160 960 60H1040V450Z",
                 BROWN)
    bark = stroke("M1004 130V190M1012 250V320M998 360Q996 390 982 412M880 284L930 286",
                  darker(BROWN, 0.25), 5)
    distance = [scenery.tree(90, 516, 190, fruit=RED), scenery.pine(210, 492, 140),
                scenery.bush(300, 474, 90)]
    return [distance, hill, scenery.hill(700, mix(GRASS, GREEN, 0.25), 14, 1.2, 0.3),
            trunk, bark, _foliage(GREEN, (940, 40, 60), (1020, 60, 70)),
            scenery.bush(985, 464, 140),
            scenery.flowers(5, 20, 728, 230, 30), scenery.flowers(6, 420, 448, 440, 6, seed=2)]


def tree():
    crown = _foliage(GREEN, (620, 10, 64), (700, 50, 76), (790, 60, 80), (880, 30, 90), (990, 30, 70))
    back = _foliage(FOREST, (830, 130, 62), (905, 90, 80), (900, 200, 70), (990, 170, 100))
    # The crown is held six tenths along and a fifth down, at a point just above the frame.
    return {"Tree_Leaf.png": cut_out((622, 40), 840, 240, crown),
            "Tree_Back.png": cut_out((878, 155), 300, 320, back),
            "Tree_Stand.png": cut_out((967, 266), 1934, 1004, _trunk_on_its_hill())}


def basket():
    """Its box is where items are judged, so it must not reach those that lie on the ground. It is deep, its
    rim 91 above its middle, so that the items that sink into it, as high as 60 above its middle, go in."""
    bowl = path("M2 34Q95 58 188 34L180 180Q177 206 150 206H40Q13 206 10 180Z", lighter(GOLD, 0.55))
    weave = [rect(column * 38 - 19 * (row % 2) + 3, 58 + row * 22, 32, 16, lighter(GOLD, 0.35), 7)
             for row in range(7) for column in range(6)]
    back = [ellipse(95, 200, 90, 8, FOREST, opacity=0.3),
            ellipse(95, 30, 87, 22, darker(BROWN), stroke=darker(WOOD, 0.12), stroke_width=12)]
    front = [bowl, clip(weave, bowl), stroke("M8 32Q20 50 95 52T182 32", WOOD, 15)]
    return {"Tree_Basket_Down.png": picture(190, 242, back), "Tree_Basket_Up.png": picture(190, 242, front)}
