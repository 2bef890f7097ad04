"""The rooms of the hidden-object search. Nothing in them may look like a thing that could be wanted."""

from collections.abc import Callable
from dataclasses import dataclass

from kit import scenery
from kit.files import backdrop
from kit.palette import (BLUE, CORAL, CREAM, LILAC, MIST, NIGHT, PEACH, PINK, PURPLE, SAND, SKY,
                         STONE, TEAL, WHITE, WOOD, YELLOW, darker, lighter, mix)
from kit.svg import circle, clip, ellipse, path, rect, stroke

_PLACE_WIDTH = 136
_FLOOR_Y = 520
_ON_THE_FLOOR = ((110, 624), (310, 636), (512, 618), (714, 636), (914, 618))


@dataclass(frozen=True)
class Room:
    name: str
    furniture: Callable
    shelves: tuple  # each one's left end and top, and how many things stand on it; ten in all

    @property
    def file(self):
        return f"hidden_object_{self.name}.jpg"

    def picture(self):
        return backdrop(self.furniture(), [rect(left, top, count * _PLACE_WIDTH, 16, WOOD, 8)
                                           for left, top, count in self.shelves])

    def footholds(self):
        """The fifteen points on which a thing can stand, in the art's coordinates."""
        return [*((left + _PLACE_WIDTH * (index + 0.5), top)
                  for left, top, count in self.shelves for index in range(count)), *_ON_THE_FLOOR]


def _wall(colour):
    return rect(0, 0, 1024, _FLOOR_Y, colour)


def _floor(colour, pattern):
    return [rect(0, _FLOOR_Y, 1024, 768 - _FLOOR_Y, colour), pattern, rect(0, _FLOOR_Y - 14, 1024, 18, WHITE)]


def _boards(colour):
    return _floor(colour, [rect(0, y, 1024, 3, darker(colour, 0.07)) for y in range(570, 768, 52)])


def _tiles(colour):
    return _floor(colour, [rect(x + row % 2 * 96, _FLOOR_Y + 62 * row, 96, 62, lighter(colour, 0.4))
                           for x in range(0, 1024, 192) for row in range(4)])


def _rug(colour):
    return [ellipse(512, 612, 330, 72, colour), ellipse(512, 612, 316, 64, lighter(colour, 0.45))]


def _window(x, top, bottom, view, curtain):
    """As wide as a shelf for two."""
    curtains = [path(f"M0 0h{side * 84}Q{side * 70} 70 {side * 14} 104Q0 106 0 94Z", curtain,
                     transform=f"translate({x - side * 140} {top})") for side in (1, -1)]
    return [rect(x - 128, top, 256, bottom - top, WHITE),
            clip(view, rect(x - 116, top + 12, 232, bottom - top - 20, WHITE)), curtains,
            stroke(f"M{x - 148} {top - 2}h296", WOOD, 12)]


def _bunting():
    hooks = [(x, 14 + 112 * (x % 512 / 512) * (1 - x % 512 / 512)) for x in range(32, 1024, 64)]
    return [stroke("M0 14Q256 70 512 14Q768 70 1024 14", WHITE, 4), scenery.bunting(hooks, 35)]


def _playroom():
    wall = lighter(TEAL, 0.62)
    dots = [circle(x + y % 128 // 2, y, 6, lighter(wall, 0.35)) for x in range(16, 1024, 64)
            for y in range(0, 500, 64)]
    view = [scenery.sky(height=420), scenery.cloud(530, 220, 100), scenery.hills(380, bottom=440)]
    return [_wall(wall), dots, _bunting(), _window(512, 128, 400, view, CORAL), _boards(SAND),
            _rug(lighter(PURPLE))]


def _bedroom():
    wall = mix(LILAC, PURPLE, 0.12)
    stripes = [rect(x, 0, 40, _FLOOR_Y, lighter(wall, 0.22)) for x in range(20, 1024, 80)]
    moon = path("M868 108a28 28 0 1 0 26 36a24 24 0 0 1-26-36Z", CREAM)
    night = [scenery.sky(NIGHT, mix(BLUE, LILAC), height=330), moon,
             [circle(x, y, 2.5, WHITE) for x, y in scenery.scatter(14, 750, 90, 230, 120)]]
    lights = [stroke("M0 8" + "q64 50 128 0" * 5, darker(wall), 3),
              [circle(x, 40, 9, lighter(YELLOW)) for x in range(64, 640, 128)]]
    return [_wall(wall), stripes, lights, _window(864, 64, 330, night, PINK), _boards(PEACH),
            _rug(lighter(TEAL))]


def _kitchen():
    wall = lighter(SKY, 0.3)
    joints = [[rect(x, 0, 3, _FLOOR_Y, MIST) for x in range(30, 1024, 72)],
              [rect(0, y, 1024, 3, MIST) for y in range(46, _FLOOR_Y, 72)]]
    doors = [[rect(x, 438, 116, 84, lighter(PEACH, 0.45), 10), stroke(f"M{x + 42} 456h32", WOOD, 7)]
             for x in range(60, 660, 129)]
    fridge = [rect(796, 262, 168, 278, WHITE, 20, stroke=lighter(STONE), stroke_width=5),
              stroke("M798 362H962M822 306v34M822 384v56", lighter(STONE), 7)]
    return [_wall(wall), joints, _tiles(SAND), rect(46, 420, 660, 116, PEACH, 8), doors, fridge]


def _shop():
    awning = [path(f"M{64 * index} 0h64v112a32 24 0 0 1-64 0Z", darker(CORAL, 0.1) if index % 2 else CORAL)
              for index in range(16)]
    bricks = [rect(x + y % 96, y, 84, 38, lighter(SAND, 0.4), 6) for x in range(-48, 1024, 96)
              for y in range(0, 480, 48)]
    cupboard = [rect(160, 100, 704, 400, WOOD, 12), rect(178, 100, 668, 360, lighter(TEAL, 0.72)),
                [rect(x, 490, 36, 46, darker(WOOD), 8) for x in (190, 798)]]
    return [_wall(SAND), bricks, _tiles(LILAC), cupboard, awning]


ROOMS = (
    Room("playroom", _playroom, ((36, 312, 2), (36, 462, 2), (716, 262, 2), (716, 412, 2), (376, 400, 2))),
    Room("kitchen", _kitchen, ((206, 250, 4), (36, 410, 5), (812, 248, 1))),
    Room("shop", _shop, ((172, 290, 5), (172, 450, 5))),
    Room("bedroom", _bedroom, ((226, 270, 3), (36, 440, 5), (728, 330, 2))),
)
