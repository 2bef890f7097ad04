"""The worksheet map: its river, and the islands, castles, trees, ships and buttons of one page."""

from kit import scenery
from kit.files import cut_out, picture
from kit.palette import (BLUE, BROWN, CORAL, CREAM, GOLD, GRASS, GREEN, LILAC, LIME, MIST, NIGHT, ORANGE,
                         PEACH, PINK, PURPLE, RED, SAND, TEAL, WATER, WHITE, WOOD, YELLOW, darker, lighter,
                         mix)
from kit.svg import circle, ellipse, gradient, group, path, place, polygon, rect, stroke
from kit.things import silhouette, thing

_STRETCH = 2048

# Where the app puts each picture's middle, and the lawns on it as (x, y, half width, half depth), all in the
# app's coordinates. The lawns lie under the app's trees and castles, and clear of its ships and ducks.
_ISLANDS = (
    ((257, 98), ((270, 85, 175, 62),)),
    ((433, 381), ((455, 365, 130, 82),)),
    ((998, 384), ((700, 92, 120, 48), (855, 245, 125, 58), (1000, 268, 105, 46), (835, 595, 135, 66),
                  (1045, 665, 92, 88))),
    ((1495, 183), ((1470, 212, 150, 62), (1570, 255, 70, 36), (1350, 16, 90, 38))),
    ((1573, 697), ((1573, 655, 125, 62),)),
    ((1737, 102), ((1925, 112, 110, 42), (1975, 160, 66, 40), (1690, 90, 66, 30))),
    ((2081, 338), ((2035, 360, 120, 52), (2075, 515, 62, 30), (2250, 452, 110, 44))),
    ((2281, 698), ((2281, 660, 135, 58),)),
    ((2311, 249), ((2311, 235, 115, 50),)),
)
_DWELLERS = {1: ("rabbit", 215, 125), 6: ("turtle", 1690, 115), 8: ("chipmunk", 2368, 700),
             9: ("flamingo", 2335, 280)}


def _island(number, middle, lawns):
    def layer(colour, grown, lowered, **style):
        return group([ellipse(x, lowered - y, wide + grown, deep + grown * 0.6, colour)
                      for x, y, wide, deep in lawns], **style)

    blooms = [scenery.flowers(wide // 22, x - wide * 0.7, -y - deep * 0.1, wide * 1.4, deep * 0.7, seed=x)
              for x, y, wide, deep in lawns]
    art = [layer(WHITE, 34, 18, opacity=0.35), layer(darker(SAND, 0.12), 20, 19), layer(SAND, 20, 13),
           layer(GREEN, 0, 7), layer(GRASS, 0, 0), layer(mix(GRASS, LIME), -26, -5), blooms]
    if number in _DWELLERS:
        name, x, y = _DWELLERS[number]
        art.append(thing(name, x, -y, 76))
    width = 2 * max(abs(x - middle[0]) + wide + 36 for x, _, wide, _ in lawns)
    height = 2 * max(abs(y - middle[1]) + deep + 42 for _, y, _, deep in lawns)
    return cut_out((middle[0], -middle[1]), width, height, art)


def _river(seed):
    """Nothing touches its sides, so that any stretch follows any other."""
    depths = [ellipse(x, y, 130, 34, BLUE, opacity=0.1)
              for x, y in scenery.scatter(14, 140, 30, _STRETCH - 280, 710, seed)]
    fish = [silhouette("fish", x, y, 44, BLUE, flip=index % 2, opacity=0.5)
            for index, (x, y) in enumerate(scenery.scatter(6, 60, 60, _STRETCH - 120, 640, seed + 7))]
    water = gradient(lighter(WATER, 0.2), mix(WATER, BLUE, 0.3))
    return picture(_STRETCH, 768, rect(0, 0, _STRETCH, 768, water), depths, fish)


def _ripples():
    ripple = stroke("M-27 0q9 9 18 0q9 9 18 0q9 9 18 0", WHITE, 4, opacity=0.4)
    return picture(_STRETCH, 768,
                   [place(ripple, x, y) for x, y in scenery.scatter(46, 40, 16, _STRETCH - 80, 730)])


def _door(x, width, height, colour=BROWN, foot=0):
    half = width / 2
    return path(f"M{x - half} {foot}v{half - height}a{half} {half} 0 0 1 {width} 0V{foot}Z", colour)


def _castle(walls, roofs):
    def tower(x, height, half):
        return [rect(x - half, -height, 2 * half, height, walls, 3), _door(x, 11, 19, NIGHT, 32 - height),
                polygon([(x - half - 3, -height), (x, -height - 36), (x + half + 3, -height)], roofs, 3)]

    battlements = [rect(x, -68, 12, 14, darker(walls, 0.1), 2) for x in (-26, -6, 14)]
    flag = [stroke("M0-138V-158", BROWN, 3), polygon([(1, -158), (22, -152), (1, -146)], YELLOW, 1)]
    art = [flag, tower(0, 106, 21), rect(-44, -58, 88, 58, darker(walls, 0.1)), battlements,
           tower(-48, 78, 18), tower(48, 78, 18), _door(0, 32, 42)]
    return picture(144, 166, place(art, 72, 164))


def _cottage():
    """The app's smoke rises 130 from the left and 230 from the bottom."""
    art = [rect(39, -158, 22, 80, darker(CORAL), 3), rect(35, -162, 30, 11, CORAL, 4),
           rect(-62, -76, 124, 76, CREAM, 4), polygon([(-73, -72), (0, -140), (73, -72)], RED, 6),
           circle(0, -96, 13, CREAM), circle(0, -96, 9, BLUE), _door(0, 32, 50),
           [_door(x, 20, 28, BLUE, -24) for x in (-39, 39)]]
    return picture(160, 240, place(art, 80, 168))


def _ship(sail, hull, flip=False):
    """It heads to the right."""
    art = [ellipse(0, 44, 62, 9, WHITE, opacity=0.5), stroke("M0 20V-54", BROWN, 5),
           path("M6-48Q46-22 46 10H6Z", WHITE), path("M-6-38Q-22-10-42 10H-6Z", sail),
           polygon([(-2, -57), (-20, -52), (-2, -47)], RED, 1),
           path("M-52 18H58Q48 46 26 46H-32Q-48 40-52 18Z", hull), stroke("M-52 19H58", WOOD, 6)]
    return picture(128, 120, place(art, 64, 62, flip=flip))


def _ducks():
    """They head to the left."""
    def duck(x, y, scale):
        return place([ellipse(2, 13, 27, 6, WHITE, opacity=0.5), ellipse(-24, -8, 7, 3.5, ORANGE),
                      path("M-18 0H10L24-8Q26 14 2 14T-18 0Z", YELLOW), ellipse(5, 5, 9, 5, GOLD),
                      circle(-11, -10, 11, YELLOW), circle(-14, -12, 2, NIGHT)], x, y, scale)

    return picture(140, 70, duck(38, 28, 1.1), duck(86, 42, 0.62), duck(120, 54, 0.62))


def _button(sunk):
    """Its face, with the app's number on it, sinks when it is pressed."""
    face = mix(ORANGE, RED, 0.2)
    return picture(110, 110, circle(55, 55, 55, WHITE), circle(55, 55, 50, darker(face, 0.3)),
                   ellipse(55, 51.5 + sunk, 49, 46.5, darker(face, sunk / 50)),
                   stroke(f"M18 {38 + sunk}A40 40 0 0 1 40 {16 + sunk}", lighter(face, 0.6), 5))


def _side_clouds():
    def bank(colour, reach):
        return [circle(reach + 26 * (index % 2), 96 * index, 72, colour) for index in range(9)]

    return picture(230, 768, group(bank(MIST, 62), opacity=0.7), bank(WHITE, 28))


def describe(content):
    buildings = (_castle(CREAM, CORAL), _cottage(), _castle(LILAC, PURPLE), _castle(PEACH, TEAL),
                 _castle(lighter(PINK, 0.5), BLUE))
    content.add_all({f"Castel_New_{number}.png": art for number, art in enumerate(buildings, 1)})
    content.add_all({f"ice_Land_{number}.png": _island(number, *island)
                     for number, island in enumerate(_ISLANDS, 1)})
    content.add_all({
        "Level_River_BG_0.png": _river(1),
        "Level_River_BG_1.png": _river(2),
        "water_effect.png": _ripples(),
        "Tree_1.png": picture(70, 106, scenery.pine(35, 104, 102)),
        "Tree_2.png": picture(84, 100, scenery.tree(42, 96, 94, fruit=RED)),
        "Tree_3.png": picture(100, 120, scenery.tree(50, 115, 112, PINK, WHITE)),
        "Tree_4.png": picture(110, 110, thing("palm-tree", 55, 55, 110)),
        "Ship_1.png": _ship(YELLOW, PURPLE, flip=True),
        "Ship_2.png": _ship(PINK, RED),
        "Ship_3.png": _ship(LIME, ORANGE),
        "DuckTeam.png": _ducks(),
        "clouds_sedow.png": picture(260, 136, scenery.cloud(130, 68, 256, NIGHT, opacity=0.07)),
        "Side_clouds.png": _side_clouds(),
        "Level_Btn.png": _button(0),
        "Level_BtnPush.png": _button(7),
    })
