"""Memory cards in the chocolate pot and in the truck's workshop: ten pairs of the same picture, or of a
number and as many dots, or its tens and ones. The pot's number on a card is the size that its picture fits,
or its word's font size; the truck fits every picture to its card and sizes words by the worksheet."""

from itertools import islice

import table
import vocabulary
from activities.common import memory_cards
from activities.themed_road_house.pairs import blocks
from kit.files import plist
from vocabulary import Kind

_FILES = {"Tijori_Matching_Card": "tijori_Maching_Card.plist", "Car_Repair_Flip_Cards": "carReparing_FlipCards.plist"}
_PAIRS = 10  # the board's twenty places, and the bar's ten steps
_PICTURE_FIT = 92  # the backs are 108 wide
_WORD_SIZE = 44
_MORE_THINGS = "apple, ball, car, cat, dog, fish, kite, sun, tree, duck, bus, cup"


def _number_pairs(content, numbers):
    pairs = []
    for number in numbers:
        shown = memory_cards.dots_card(content, number)["face"] if number <= 10 else blocks(content, number)
        pairs.append((f"LABEL{number}", shown))
    return pairs


def _pairs(content, row):
    lessons = list(islice(vocabulary.lessons_before(row.number), 80))
    if lessons and lessons[0].kind is Kind.NUMBER:
        numbers = list(dict.fromkeys(lesson.subject for lesson in lessons if lesson.kind is Kind.NUMBER))
        others = [number for number in range(1, 21) if number not in numbers]
        return _number_pairs(content, sorted((numbers + others)[:_PAIRS]))
    things = list(dict.fromkeys(lesson.subject for lesson in lessons if lesson.kind is Kind.THING))
    things += [thing for thing in vocabulary.things(_MORE_THINGS) if thing not in things]
    return [(vocabulary.picture_file(content, thing),) * 2 for thing in things[:_PAIRS]]


def _size(face):
    return _WORD_SIZE if face.startswith("LABEL") else _PICTURE_FIT


def _record(pairs):
    def entry(face, side, name):
        return [face, _size(face), side, name]

    return {"GAME_TYPE": 1} | {
        f"PAIR_{number}": {"IMAGE_1": entry(one, 255, str(number)), "IMAGE_2": entry(other, 254, str(number))}
        for number, (one, other) in enumerate(pairs, 1)}


def describe(content):
    for activity, file in _FILES.items():
        entries = {}
        for row in table.rows(activity):
            for key in row.keys:
                if key not in entries:
                    entries[key] = _record(_pairs(content, row))
        content.add(file, plist(entries))
        content.serve(activity, keys=entries)
    content.instruct("Car_Repair_Flip_Cards", "Find the pairs to mend the truck", size=32)
