"""Pairs to join by a line on the road and at the house: a picture and its word, a number and its name or its
tens and ones, a capital and its small letter, one picture and the same again, or two things that belong
together."""

from itertools import islice

import table
import vocabulary
from kit.files import picture, plist
from kit.palette import BLUE, ORANGE, PINK, WHITE, darker
from kit.sound import voice
from kit.svg import circle, rect
from kit.text import text_width
from vocabulary import Kind, Thing

_FILES = {"road_Matching_pair": "road_MatchPair.plist", "house_Matching_pair": "house_MatchPair.plist"}
_MOST_PAIRS = 4
_FIT = 85  # a picture's longest side: the rows are 150 apart
_WORD_ROOM = 72  # the narrowest column, between the house's right circles and the panel's edge
_SMALLEST_WORDS = 24
_FALLBACK_THINGS = "apple, ball, car, cat"

# One thing that takes "a" and one that takes "an": with one card of each, every card has one partner.
_ARTICLES = {"a_an_1": ("ball", "apple"), "a_an_2": ("cat", "egg"), "a_an_3": ("bus", "ant"), "a_an_4": ("cup", "owl")}
_FRUIT_PLANTS = (("apple", "apple tree"), ("mango", "mango tree"), ("banana", "banana plant"),
                 ("coconut", "coconut tree"))


def _fits(words):
    return text_width(words, _SMALLEST_WORDS) <= _WORD_ROOM


def blocks(content, number):
    """Tens as rods and ones as cubes, side by side."""
    tens, ones = divmod(number, 10)
    rods = [rect(4 + 22 * index, 10, 18, 180, BLUE, 4, stroke=darker(BLUE), stroke_width=3) for index in range(tens)]
    left = 8 + 22 * tens
    cubes = [rect(left + 20 * (index % 3), 130 - 20 * (index // 3), 17, 17, ORANGE, 3) for index in range(ones)]
    width = max(left + 64, 100)
    return content.share(f"themed_tens_and_ones_{number}.png", picture(width, 200, rods, cubes))


def _word(words):
    return f"LABEL{words}"


def _picture(content, thing):
    return vocabulary.picture_file(content, thing)


def _thing_pairs(content, things):
    return [(_picture(content, thing), _word(thing.word)) for thing in things]


def _number_pairs(content, numbers):
    """A number and its name, or beyond ten, its tens and ones."""
    if all(_fits(vocabulary.number_name(number)) for number in numbers):
        return [(_word(str(number)), _word(vocabulary.number_name(number))) for number in numbers]
    return [(_word(str(number)), blocks(content, number)) for number in numbers]


def _letter_pairs(letters):
    return [(_word(letter.upper()), _word(letter.lower())) for letter in letters]


def _distinct(values):
    seen = []
    for value in values:
        if value not in seen:
            seen.append(value)
    return seen[:_MOST_PAIRS]


def _things_of(lesson):
    """Things whose word fits its column."""
    if lesson.kind in (Kind.THING, Kind.SHAPE):
        things = [lesson.subject]
    elif lesson.kind is Kind.CATEGORY:
        things = [member for member in lesson.subject.members if isinstance(member, Thing)]
    else:
        return []
    return [thing for thing in things if _fits(thing.word)]


def _from_lessons(content, lessons):
    """Pairs of the kind of the nearest lesson that gives at least two."""
    for nearest in lessons:
        kind = nearest.kind
        if kind is Kind.NUMBER or kind is Kind.NUMBER_NAME:
            numbers = _distinct(lesson.subject for lesson in lessons if lesson.kind in (Kind.NUMBER, Kind.NUMBER_NAME))
            below = range(numbers[0] - 1, 0, -1)
            return _number_pairs(content, _distinct([*numbers, *below]))
        if kind is Kind.LETTER and nearest.subject.isalpha():
            letters = _distinct(lesson.subject.lower() for lesson in lessons if lesson.kind is Kind.LETTER)
            if len(letters) >= 2:
                return _letter_pairs(letters)
        if _things_of(nearest):
            things = _distinct(thing for lesson in lessons for thing in _things_of(lesson))
            if len(things) >= 2:
                return _thing_pairs(content, things)
    return None


def _named(content, key, earlier):
    if key == "identical_object":
        things = _distinct(thing for lesson in earlier for thing in _things_of(lesson))
        if len(things) < 2:
            things = vocabulary.things(_FALLBACK_THINGS)
        return [(_picture(content, thing), _picture(content, thing)) for thing in things]
    if key in _ARTICLES:
        with_a, with_an = vocabulary.things(", ".join(_ARTICLES[key]))
        return [(_word("a"), _picture(content, with_a)), (_word("an"), _picture(content, with_an))]
    if key == "plant_with_fruits":
        return fruits_and_plants(content)
    if key == "my_pair":
        return [(_picture(content, one), _picture(content, other)) for one, other in vocabulary.PAIRS[:_MOST_PAIRS]]
    return None


def fruits_and_plants(content):
    return [(_picture(content, vocabulary.thing(fruit)), _picture(content, vocabulary.thing(plant)))
            for fruit, plant in _FRUIT_PLANTS]


def _record(pairs):
    words = [card[len("LABEL"):] for pair in pairs for card in pair if card.startswith("LABEL")]
    size = min([44, *(int(_WORD_ROOM / text_width(each, 1)) for each in words)])
    left, right = zip(*pairs)
    return [*left, *right, _FIT, _FIT, size]


def _entries(content, activity):
    entries = {}
    for row in table.rows(activity):
        earlier = list(islice(vocabulary.lessons_before(row.number), 40))
        for key in row.keys:
            if key in entries:
                continue
            lesson = vocabulary.lesson_of(key, activity)
            pairs = _named(content, key, earlier)
            if pairs is None and lesson is not None:
                pairs = _from_lessons(content, [lesson])
            elif pairs is None and key.startswith("Game_"):
                pairs = _from_lessons(content, earlier)
            if pairs and len(pairs) >= 2:
                entries[key] = _record(pairs)
    return entries


def describe(content):
    content.share("Circle.png", picture(44, 44, circle(22, 22, 20, WHITE, stroke=darker(PINK), stroke_width=4),
                                        circle(22, 22, 8, PINK)))
    content.add("make a pair of correct answers.ogg", voice("Make a pair of the right answers."))
    for activity, file in _FILES.items():
        entries = _entries(content, activity)
        content.add(file, plist(entries))
        content.serve(activity, keys=entries)
    content.instruct("road_making", "Draw a line from each one to its partner")
    content.instruct("house_connect_lock", "Draw a line from each one to its partner")
