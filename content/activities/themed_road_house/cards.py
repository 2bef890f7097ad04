"""Memory cards on the road's board and at the house: pairs of the same picture, or a number with as many
dots, or with its tens and ones."""

from itertools import islice

import table
import vocabulary
from activities.common import memory_cards
from activities.themed_road_house.pairs import blocks
from kit.files import picture, plist
from kit.palette import ORANGE, PURPLE, TEAL, WHITE, darker, lighter
from kit.svg import circle, rect
from kit.widgets import panel, symbol
from vocabulary import Kind

_FILES = {"road_Matching_Card": "road_Maching_Card.plist", "house_Matching_Card": "house_match_card.plist"}
_CARD = 100  # the grid's cells are 117 apart, and the truck's five rows stand clear of its panel's rims
_PICTURE_SCALE = 0.2  # of a 400 x 400 picture, inside the card's rim
_THINGS_PAIRS = 8
_NUMBER_PAIRS = 5


def _back():
    return picture(_CARD, _CARD, panel(0, 0, _CARD, _CARD, PURPLE, WHITE, 20, 6),
                   symbol("question", _CARD / 2, _CARD / 2 - 2, 54, lighter(PURPLE, 0.6)))


def _face():
    """The turned card, under its picture or its number."""
    return picture(_CARD, _CARD, panel(0, 0, _CARD, _CARD, WHITE, lighter(PURPLE, 0.35), 20, 6))


def _panel_cover():
    """A frame over the panel's rim, open in the middle, so that the cards stand in a window."""
    bolts = [circle(x, y, 9, darker(ORANGE)) for x in (26, 474) for y in (26, 594)]
    return picture(500, 620, rect(6, 6, 488, 608, None, 34, stroke=TEAL, stroke_width=12), bolts)


def _picture_pairs(content, things):
    return [((vocabulary.picture_file(content, thing), _PICTURE_SCALE),) * 2 for thing in things]


def _number_pairs(content, numbers):
    pairs = []
    for number in numbers:
        if number <= 10:
            shown = (memory_cards.dots_card(content, number)["face"], 0.85)
        else:
            shown = (blocks(content, number), 0.42)
        pairs.append(((f"LABEL{number}", 1.0), shown))
    return pairs


def _pairs(content, row):
    lessons = list(islice(vocabulary.lessons_before(row.number), 60))
    things = [lesson.subject for lesson in lessons if lesson.kind is Kind.THING]
    numbers = [lesson.subject for lesson in lessons if lesson.kind is Kind.NUMBER]
    first = lessons[0].kind if lessons else None
    if first is Kind.NUMBER:
        distinct = list(dict.fromkeys(numbers))
        below = [number for number in range(distinct[0] - 1, 0, -1) if number not in distinct]
        return _number_pairs(content, (distinct + below)[:_NUMBER_PAIRS])
    distinct = list(dict.fromkeys(things))[:_THINGS_PAIRS]
    return _picture_pairs(content, distinct) if len(distinct) >= 3 else None


def _record(pairs):
    def entry(card, side, name):
        face, scale = card
        return [face, scale, side, name]

    return {"GAME_TYPE": 1} | {
        f"PAIR_{number}": {"IMAGE_1": entry(one, 255, str(number)), "IMAGE_2": entry(other, 254, str(number))}
        for number, (one, other) in enumerate(pairs, 1)}


def describe(content):
    content.add_all({"Flash_Card_Butons.png": _back(), "Flash_Card_Face.png": _face(), "Panal_UP.png": _panel_cover()})
    for activity, file in _FILES.items():
        entries = {}
        for row in table.rows(activity):
            for key in row.keys:
                if key not in entries and (pairs := _pairs(content, row)):
                    entries[key] = _record(pairs)
        content.add(file, plist(entries))
        content.serve(activity, keys=entries)
    content.instruct("road_match_card", "Turn two cards that belong together")
    content.instruct("lock_open_1", "Tap the door, then find the pairs", size=32)
