"""animal_jigso: what is to be found along the river, and what only stands about."""

import random
from itertools import cycle

import table
import vocabulary
from activities.flash_and_picture.wording import is_countable, plural
from kit import scenery
from kit.files import picture, plist
from kit.palette import GOLD, WHITE
from kit.svg import circle
from kit.things import sticker, thing
from vocabulary import Kind, Lesson, things

ACTIVITY = "animal_jigso"

# Clear of the scenery, the title and the HUD, on each of the two screens. The first is an example's.
_LEFT = ((390, 225), (330, 520), (580, 250), (800, 515), (745, 185), (935, 190), (100, 195))
_RIGHT = ((1110, 240), (1230, 520), (1290, 200), (1560, 520), (1470, 250), (1690, 200), (1960, 215))
_RIVER = ((390, 385), (800, 385), (1180, 385), (1480, 385), (1780, 385))
_GOAL = 5

_LAND_ANIMALS = things("dog, cat, cow, horse, rabbit, elephant, hen")

# These worksheets close a run of lessons, and ask for several of its things.
_REVIEWS = {
    "Game_3": "frog, snail", "Game_7": "dog, cat", "Game_12": "crow, parrot", "Game_20": "carrot, peas",
    "Game_29": "apple, banana", "Game_30": "papaya, grapes", "Game_36": "horse, lion, elephant",
    "Game_40": "peacock, hen, parrot", "Game_44": "ant, ladybug",
}


def _sought(row):
    key, = row.keys
    if key in _REVIEWS:
        return things(_REVIEWS[key])
    lesson = vocabulary.lesson_of(key, ACTIVITY) or next(vocabulary.lessons_before(row.number))
    return (lesson.subject,)


def _title(sought):
    *first, last = map(plural, sought)
    if first:  # the board has no room for a verb as well
        return f"{', '.join(first)} and {last}".capitalize()
    return f"Find {_GOAL if is_countable(sought[0]) else 'the'} {last}"


def _swims(sought):
    return sought[0].category == "sea animal"


def _decoys(sought):
    """Those that are safely wrong for every one of the sought things."""
    if _swims(sought):
        return _LAND_ANIMALS
    first, *others = (vocabulary.wrong_options(Lesson(Kind.THING, each), 40) for each in sought)
    safe = [each for each in dict.fromkeys(first) if all(each in other for other in others)]
    return [each for each in safe if each.category != "sea animal" and each.name != "turtle"]


def _example(content, shown):
    """One of each sought thing shines, which tells a child who cannot read the title what to look for."""
    return content.share(f"shining_{shown.name.replace(' ', '_')}.png", picture(
        200, 200, scenery.rays(100, 100, 99, GOLD, 16),
        circle(100, 100, 80, WHITE, stroke=GOLD, stroke_width=6),
        thing(vocabulary.source_of(shown), 100, 100, 118)))


def _sticker(content, shown):
    """Its rim lifts a green thing off the grass, and tells it from the river's own animals."""
    return content.share(f"sticker_{shown.name.replace(' ', '_')}.png",
                         picture(280, 280, sticker(vocabulary.source_of(shown), 140, 140, 256, edge=10)))


def _animal(image, place, scale, is_right):
    # The app plays no "Sound", so none is made.
    return {"Image": image, "PosX": place[0], "PosY": place[1], "Tag": int(is_right), "ZOrder": 8,
            "Scale": scale, "Sound": ""}


def _entry(content, row):
    sought = _sought(row)
    dice = random.Random(row.keys[0])
    if _swims(sought):
        places, others = _RIVER, _LEFT[::2] + _RIGHT[::2]
    else:
        places = [_LEFT[0], *dice.sample(_LEFT[1:], max(len(sought) - 1, 1))]
        places += dice.sample(_RIGHT, _GOAL - len(places))
        others = [place for place in _LEFT + _RIGHT if place not in places]

    def stand(shown, place, is_right):
        return _animal(_sticker(content, shown), place, 0.48, is_right)

    animals = [stand(shown, place, True) for shown, place in zip(cycle(sought), places)]
    for index, shown in enumerate(sought):
        animals[index] = _animal(_example(content, shown), places[index], 1.0 if index == 0 else 0.84, True)
    animals += [stand(shown, place, False) for shown, place in zip(cycle(_decoys(sought)), others)]
    return {"Animal_List": {f"name_{number}": animal for number, animal in enumerate(animals, 1)},
            "Text": _title(sought), "Right_Ans": _GOAL}


def describe(content):
    first_rows = {row.keys[0]: row for row in reversed(table.rows(ACTIVITY))}
    content.add("animal_type.plist", plist({key: _entry(content, row) for key, row in first_rows.items()}))
    content.instruct("animal_jigso", "Slide along the river and find them all", at=(590, 672))
    content.serve(ACTIVITY, keys=first_rows)
