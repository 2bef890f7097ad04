"""The train with four open wagons, the field it stops in, the road under the sky where things sit on clouds,
and the entries of both: each key's sort, with a wagon for each side."""

import math

import table
import vocabulary
from activities.sorting.sorts import sides_of
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import (BLUE, BROWN, CORAL, CREAM, GOLD, GRASS, GREEN, INK, ORANGE, PURPLE, RED, SKY, STONE,
                         WHITE, WOOD, YELLOW, darker, lighter, mix)
from kit.sound import voice
from kit.svg import circle, ellipse, path, place, rect, stroke
from kit.text import text_width
from kit.tools import ContentError
from vocabulary import Thing

TRAIN, CLOUDS = "Train_View", "Cloud_Sorting_View"
WAGONS = (328, 519, 704, 880)  # the wagons' middles on the train's layer
WAGON_COLOURS = (RED, BLUE, GREEN, ORANGE)
RAILS = 240  # the app's y of the rails on the field
ROAD = 95  # and of the road under the sky


def _art_y(centre_y, height, y):
    """The art's y of an app's y, in a picture of this height whose middle stands at `centre_y`."""
    return centre_y + height / 2 - y


FRONT_HEIGHT = 440


def _train_front():
    """1000 x 440, at (499, 389) of the train: the engine, with its own frame. The guide character stands before
    the engine, from x 60 to 205 and up to y 420, so the engine shows its front and a leading wheel left of him,
    and its boiler with its lamp, its dome, chimney and cab above his head. Each wagon is a picture of its own."""
    y = lambda app_y: _art_y(389, FRONT_HEIGHT, app_y)  # noqa: E731
    x = lambda app_x: app_x + 1  # noqa: E731
    running_gear = [rect(x(4), y(292), 236, 16, darker(BROWN, 0.2), 6),
                    path(f"M{x(2)} {y(246)}L{x(58)} {y(246)}L{x(58)} {y(282)}Z", darker(INK, 0.1)),
                    circle(x(40), y(266), 20, INK), circle(x(40), y(266), 14, STONE), circle(x(40), y(266), 5, GOLD)]
    # The boiler rides high, over the guide's head, on a dark tank that stands behind him.
    tank = [rect(x(10), y(430), 222, 138, darker(RED, 0.45), 16), rect(x(10), y(430), 50, 138, darker(RED, 0.55), 14)]
    boiler = [rect(x(10), y(540), 222, 120, RED, 20), rect(x(10), y(540), 50, 120, darker(RED, 0.2), 18),
              circle(x(32), y(486), 17, YELLOW), circle(x(32), y(486), 9, lighter(YELLOW, 0.5)),
              rect(x(60), y(526), 170, 12, GOLD, 6), ellipse(x(128), y(544), 30, 18, GOLD)]
    cab = [rect(x(150), y(596), 88, 296, darker(RED, 0.15), 12), rect(x(140), y(606), 108, 18, INK, 8),
           rect(x(166), y(562), 56, 60, lighter(SKY, 0.3), 8)]
    chimney = [rect(x(26), y(592), 42, 120, INK, 6), rect(x(16), y(604), 62, 18, darker(INK, 0.2), 8)]
    return picture(1000, FRONT_HEIGHT, chimney, running_gear, tank, boiler, cab)


# A wagon's front, from the coupler that joins it to what goes before it to the end of its frame, stands with
# its middle on the wagon's middle at the train's y 337, 52 below the engine's; its back wall, seen over the
# front, at y 408, 40 below the middle of the wagons' backs.
WAGON_WIDTH, WAGON_HEIGHT = 230, 130
WALL_WIDTH, WALL_HEIGHT = 160, 40


def _wagon_front(colour):
    """The wagon's body over its stretch of the frame, and the coupler on its left."""
    half = WAGON_WIDTH / 2
    y = lambda app_y: WAGON_HEIGHT / 2 - (app_y - 337)  # noqa: E731  the middle stands at the train's y 337
    x = lambda offset: half + offset  # noqa: E731
    return picture(WAGON_WIDTH, WAGON_HEIGHT,
                   rect(x(-95), y(292), 190, 17, darker(BROWN, 0.2), 6), rect(x(-114), y(300), 30, 8, INK),
                   rect(x(-85), y(400), 170, 110, colour, 14), rect(x(-85), y(400), 170, 16, lighter(colour, 0.35), 8),
                   rect(x(-75), y(318), 150, 8, darker(colour, 0.2), 4))


def _wagon_back(colour):
    return picture(WALL_WIDTH, WALL_HEIGHT, rect(0, 0, WALL_WIDTH, WALL_HEIGHT, darker(colour, 0.3), 10))


def _train_shadow():
    """1000 x 300, at (498, 388): the shadow on the rails."""
    return picture(1000, 300, ellipse(500, _art_y(388, 300, RAILS + 2), 490, 7, INK, opacity=0.18))


def _wheel():
    spokes = [place(stroke("M0-30V30", darker(STONE, 0.3), 6), rotate=angle) for angle in (0, 60, 120)]
    return picture(80, 80, circle(40, 40, 38, INK), circle(40, 40, 30, STONE), place(spokes, 40, 40),
                   circle(40, 40, 9, GOLD))


def _field():
    """The field: sky and hills, the rails at y 240, and grass in front where the holders wait."""
    rails_y = 768 - RAILS
    sleepers = [rect(x, rails_y - 4, 18, 16, darker(WOOD, 0.2), 3) for x in range(-10, 1030, 44)]
    rails = [rect(0, rails_y - 6, 1024, 5, STONE), rect(0, rails_y + 6, 1024, 5, STONE)]
    ground = rect(0, rails_y - 14, 1024, 768 - rails_y + 14, GRASS)
    return backdrop(scenery.sky(), scenery.sun(900, 80), scenery.hills(380),
                    ground, rect(0, rails_y - 14, 1024, 30, darker(GRASS, 0.12)), sleepers, rails,
                    scenery.flowers(10, 20, rails_y + 60, 980, 20, seed=3))


def _road():
    """The road under a wide sky, where the things sit on clouds."""
    road_y = 768 - ROAD
    # The sun keeps left of where the cricket ground, which shares this sky, stands its right floodlight, and
    # between the clouds that carry things there.
    return backdrop(scenery.sky(), scenery.sun(765, 62, 40), scenery.hill(road_y - 120, mix(GRASS, SKY, 0.4), 30),
                    scenery.hill(road_y - 60, GRASS, 20), rect(0, road_y - 20, 1024, 120, darker(STONE, 0.25)),
                    [rect(x, road_y + 40, 60, 8, WHITE, 4) for x in range(20, 1024, 120)],
                    rect(0, road_y - 24, 1024, 8, lighter(STONE, 0.3)))


def _cloud(width, height):
    return picture(width, height, scenery.cloud(width / 2, height * 0.45, width * 0.96))


def _blank(size):
    return picture(size, size, circle(size / 2, size / 2, size / 2 - 2, WHITE, opacity=0.01))


# ---- The entries

_PICTURE, _ON_A_CLOUD, _ICON = 100, 80, 105
_PER_SIDE = {2: 3, 3: 2, 4: 2}


def _shown(content, member):
    return vocabulary.picture_file(content, member) if isinstance(member, Thing) else f"LABEL{member}"


def _word_size(word, width=150, largest=70):
    return max(20, min(largest, int(width / text_width(word, 1))))


def _compartment(content, side):
    """A wagon shows a thing of its side, or its word; the caption says the side."""
    first = side.members[0]
    if isinstance(first, Thing):
        return {"ImageName": _shown(content, first), "Label": side.word, "ImageSize": _ICON}, side.members[1:] or side.members
    word = first if len(side.members) == 1 else side.word
    return {"ImageName": f"LABEL{word}", "Label": "", "ImageSize": _word_size(word)}, side.members  # it says itself


def _check_captions(key, compartments):
    """The captions stand above the wagons, which are no more than 176 apart, and must not run together."""
    widths = [1.05 * text_width(compartment["Label"], 40) for compartment in compartments]
    for index, (left, right) in enumerate(zip(widths, widths[1:])):
        if (left + right) / 2 > WAGONS[index + 1] - WAGONS[index] - 8:
            raise ContentError(f'{TRAIN}, "{key}": the captions of wagons {index + 1} and {index + 2} run together')


def _entry(content, key, activity, size):
    sides = sides_of(key, activity)
    compartments, pools = zip(*(_compartment(content, side) for side in sides))
    if activity == TRAIN:
        _check_captions(key, compartments)
    count = _PER_SIDE[len(sides)]
    things = []
    for turn in range(count):  # the sides take turns, so that any three waiting belong to more than one
        for number, pool in enumerate(pools, 1):
            member = pool[turn % len(pool)]
            things.append({"ImageName": _shown(content, member), "WhicCompartment": number, "ImageSize": size})
    return {"Comparment": {f"Compartment{n}": entry for n, entry in enumerate(compartments, 1)},
            "ImageData": {f"Object{n}": entry for n, entry in enumerate(things, 1)}}


def describe(content):
    content.add_all({
        "traiv_view_bg.png": _field(),
        "Truck_background_road.jpg": _road(),
        "01_Soating_2_Bonet.png": _train_front(),
        "01_Soating_2_Bonet_Behind.png": picture(760, 200),  # each wagon's back wall is its own
        **{f"train_wagon_{n}.png": _wagon_front(colour) for n, colour in enumerate(WAGON_COLOURS, 1)},
        **{f"train_wagon_back_{n}.png": _wagon_back(colour) for n, colour in enumerate(WAGON_COLOURS, 1)},
        "01_Soating_2_Truck_Shadow.png": _train_shadow(),
        "01_Soating_2_Wheel.png": _wheel(),
        "CompartmentHIdden.png": _blank(160),
        # Under the pictures on the wagons and on the blue holders: a blue square or a red ball stays seen.
        "train_plate.png": picture(112, 104, rect(2, 2, 108, 100, WHITE, 18, stroke=lighter(STONE, 0.3), stroke_width=3)),
        # The holders are the television's buttons, "Tv_missing_button.png" (activities.numbers).
        "train_Button.png": _blank(120),
        "Button.png": _blank(220),  # also the bath's probe: at 153 or less the bath could lock
        "cloud_Heel.png": _cloud(400, 200),
    })
    # The bird's flight, "Bird_Ani_1.png" to "Bird_Ani_9.png", is drawn by activities.numbers.tens_and_ones.
    content.add("sort the items and put it in correct compartment.ogg",
                voice("Sort the things, and put each in its wagon."))
    content.add("Help Kids to sort the items.ogg", voice("Help the children to sort the things."))
    # The clouds' sky is full of things to drag, so their instruction stands on the road, beside the boy.
    styles = {"FillTheTrain": {}, "Cloud_Train": {"at": (600, 24), "size": 30}}
    for activity, file, size, instruction in ((TRAIN, "TrainView.plist", _PICTURE, "FillTheTrain"),
                                              (CLOUDS, "Cloud_Sorting.plist", _ON_A_CLOUD, "Cloud_Train")):
        entries = {key: _entry(content, key, activity, size) for key in table.keys(activity)}
        content.add(file, plist(entries))
        content.instruct(instruction, "Put each thing in its wagon", **styles[instruction])
        content.serve(activity, keys=entries)
