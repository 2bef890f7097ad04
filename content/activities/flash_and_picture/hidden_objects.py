"""hidden_object: a room whose shelves and floor hold five wanted things among ten others."""

import random
from itertools import cycle, islice

import table
import vocabulary
from activities.flash_and_picture.rooms import ROOMS
from kit.files import picture, plist
from kit.palette import CORAL, SKY, WHITE, lighter
from kit.sound import voice
from kit.svg import rect
from kit.widgets import panel
from vocabulary import Kind

ACTIVITY = "hidden_object"

_PIXELS = 200  # a room holds fifteen things, so their files are small
_SIZE = 112
_CARDS_X = (272, 392, 512, 632, 752)
_TOYS = vocabulary.things("ball, kite, robot, drum, teddy bear, yo-yo, car, boat, guitar, book, balloon, cap")
# Of these colours the vocabulary has only four things.
_FIFTH_THINGS = {"orange": "fox", "purple": "umbrella", "black": "sunglasses", "pink": "hibiscus"}
# A plain white circle is all but lost on a pale floor, and is hardly a thing to find: a swan is as white.
_IN_PLACE_OF = {"white circle": "swan"}


def _panel():
    slots = [rect(x - 192 - 53, 12, 106, 96, lighter(SKY, 0.4), 20) for x in _CARDS_X]
    return picture(640, 124, panel(0, 0, 640, 124, WHITE, CORAL, 30, 7), slots)


def _stands_alone(option):
    return isinstance(option, vocabulary.Thing) and option.category != "comparison"


def _things(row):
    """The targets and the decoys. A key that says nothing goes over the lessons before it."""
    lesson = vocabulary.lesson_of(row.keys[0], ACTIVITY)
    earlier = list(islice(vocabulary.lessons_before(row.number), 20))
    if lesson or earlier[0].kind is Kind.COLOUR:
        lesson = lesson or earlier[0]
        fifth = vocabulary.things(_FIFTH_THINGS[lesson.word]) if lesson.word in _FIFTH_THINGS else ()
        right = [_clearer(each) for each in vocabulary.right_options(lesson)]
        return [*right, *fifth], vocabulary.wrong_options(lesson, 10)
    shown = (next(filter(_stands_alone, vocabulary.right_options(each)), None) for each in earlier)
    targets = list(dict.fromkeys(filter(None, shown)))[:5]
    return targets, [toy for toy in _TOYS if toy not in targets]


def _clearer(thing):
    name = _IN_PLACE_OF.get(getattr(thing, "name", None))
    return vocabulary.things(name)[0] if name else thing


def _listed(content, kind, shown, places, size):
    fields = {}
    for number, (each, (x, y)) in enumerate(zip(cycle(shown), places), 1):
        fields |= {f"{kind}image{number}": vocabulary.picture_file(content, each, _PIXELS),
                   f"{kind}_image_scale{number}": size / _PIXELS,
                   f"{kind}_posx{number}": float(x), f"{kind}_posy{number}": float(y)}
    return {f"{kind}_image": fields}


def _entry(content, row, room):
    targets, decoys = _things(row)
    places = [(x, 768 - y + _SIZE / 2 - 4) for x, y in room.footholds()]
    random.Random(row.keys[0]).shuffle(places)
    return {"Bg_image": room.file,
            **_listed(content, "panel", targets, [(x, 64) for x in _CARDS_X], 84),
            **_listed(content, "use", targets, places[:5], _SIZE),
            **_listed(content, "other", decoys, places[5:], _SIZE)}


def describe(content):
    content.add_all({room.file: room.picture() for room in ROOMS})
    content.add("hidden_object_panel.png", _panel())
    content.share("identify the object and select the right answer.ogg",
                  voice("Look at the pictures below. Can you find them in the room?"))
    content.instruct("hidden_object", "Find these five things", at=(512, 676))
    entries = {row.keys[0]: _entry(content, row, room)
               for row, room in zip(table.rows(ACTIVITY), cycle(ROOMS))}
    content.add("hiddenobject.plist", plist(entries))
    content.serve(ACTIVITY, keys=entries)
