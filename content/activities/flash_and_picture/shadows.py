"""Shadow matching: a pale, open valley for the shadows, and a wooden tray for the things."""

import table
import vocabulary
from activities.common.open_sky import DEEP_SKY
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import CREAM, GRASS, LIME, MIST, PINK, RED, WOOD, lighter
from kit.sound import effect, melody, voice
from kit.svg import gradient, rect
from kit.widgets import panel

ACTIVITY = "Match_The_Shadow"

# Each set follows the lessons before its worksheets, and is chosen by eye: no two outlines of it are alike.
_THINGS = {
    "Game_8": "eyes, ear, nose, hand",
    "Game_9": "drum, flute, keyboard, guitar",
    "Game_10": "apple, mango, banana",
    "Game_11": "papaya, pineapple, grapes, banana",
    "Game_12": "dog, cow, fish, turtle",
    "Game_13": "parrot, flamingo, peacock, swan",
    "Game_14": "carrot, cabbage, lady finger, brinjal",
    "Game_15": "bus, cycle, aeroplane, train",
    "Game_18": "apple, banana, grapes, pineapple, cherry",
    "Game_19": "elephant, horse, monkey, giraffe, rabbit",
    "Game_20": "tiger, snake, camel, kangaroo, turtle",
    "Game_21": "hen, duck, peacock, owl, flamingo",
    "Game_22": "parrot, eagle, swan, penguin, ostrich",
    "Game_23": "cauliflower, brinjal, carrot, onion, lady finger",
    "Game_24": "lotus, rose, sunflower, hibiscus",
    "Game_25": "car, cycle, aeroplane, boat, train",
    "Game_26": "van, scooter, helicopter, ship, rocket",
    "Game_30": "butterfly, ladybug, ant, grasshopper",
    "Game_31": "tall tree, short tree, giraffe, turtle",
    "Game_32": "full glass, jug, teapot, bucket",
    "IN_OUT": "ball in box, ball out of box",
}
_DRAWN_SMALL = ("ball in box", "ball out of box")
_FIRST_AND_LAST_NUMBER = {"Game_16": (1, 3), "Game_17": (1, 5), "Game_27": (6, 10), "Game_28": (11, 15),
                          "Game_29": (16, 20)}

_SHADOW_SLOTS = {
    2: ((350, 400), (674, 400)),
    3: ((270, 350), (512, 420), (754, 350)),
    4: ((215, 430), (415, 340), (615, 430), (815, 340)),
    5: ((260, 470), (512, 490), (764, 470), (386, 280), (638, 280)),
}


def _valley():
    greens = (lighter(LIME, 0.65), lighter(LIME, 0.45), lighter(LIME, 0.2))
    overhead = gradient(DEEP_SKY, (DEEP_SKY, 0.8), (DEEP_SKY, 0))
    return backdrop(scenery.sky(MIST, CREAM), rect(0, 0, 1024, 260, overhead),
                    scenery.sun(935, 100, 44), scenery.hills(400, greens), scenery.hill(630, GRASS, 14),
                    scenery.tree(20, 620, 230, fruit=RED), scenery.tree(1010, 625, 190, fruit=PINK),
                    scenery.flower(36, 740, 64), scenery.flower(988, 744, 64))


def _item(content, option):
    """The picture and scale of the object, and of its shadow."""
    if not isinstance(option, vocabulary.Thing):
        return ["Apple.png", 0.9], [f"LABEL{option}", 1.2]
    file = vocabulary.picture_file(content, option)
    if option.name in _DRAWN_SMALL:
        return [file, 0.4], [file, 0.7]
    return [file, 0.31], [file, 0.46]


def _options(key):
    if key in _THINGS:
        return vocabulary.things(_THINGS[key])
    if key in _FIRST_AND_LAST_NUMBER:
        first, last = _FIRST_AND_LAST_NUMBER[key]
        return range(first, last + 1)
    return vocabulary.right_options(vocabulary.lesson_of(key, ACTIVITY))


def _entry(content, key):
    def numbered(values):
        return {f"iteam{number}": list(value) for number, value in enumerate(values, 1)}

    objects, shadows = zip(*(_item(content, option) for option in _options(key)))
    count = len(objects)
    tray = [(512 + 168 * (index - (count - 1) / 2), 83) for index in range(count)]
    return {"GameConfig": {"PanelObj": numbered(tray), "ShedowObj": numbered(_SHADOW_SLOTS[count])},
            "ImageData": {"MainImgName": numbered(objects), "ShedowImgName": numbered(shadows)}}


def describe(content):
    entries = {key: _entry(content, key) for key in table.keys(ACTIVITY)}
    content.add_all({
        "04_Shadow_Matching_Sent.png": _valley(),
        "04_Shadow_Matching_Panal.png": picture(880, 156, panel(0, 0, 880, 156, CREAM, WOOD, 40, 8)),
        "Match the object with its shadow.ogg": voice("Match the object with its shadow."),
        "save_sfx.ogg": effect(melody("E5 G5", 0.08, length=0.25, timbre="bell"), peak=0.3),
        "MatchShedow.plist": plist(entries),
    })
    content.instruct("MatchTheShedow", "Drag each one onto its shadow", at=(540, 680))
    content.serve(ACTIVITY, keys=entries)
