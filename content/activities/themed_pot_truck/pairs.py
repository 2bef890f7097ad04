"""Pairs to join by a line in the chocolate pot and in the truck's workshop, chosen as on the road and at the
house. The truck's list gives each column one size, which is its pictures' fit and its words' font size."""

import table
import vocabulary
from activities.themed_road_house import pairs
from kit.files import plist
from kit.sound import Note, effect
from kit.text import text_width

_POT = ("Tijori_Matching_Pair", "tijori_MatchPair.plist")
_TRUCK = ("Car_Reparing_MatchPair", "carReparing_Puzzle.plist")
_TRUCK_WORD_ROOM = 96  # a word stands between the panel's edge and its circle
_POT_WORD_ROOM = 110
_LARGEST_WORDS = 44


def _size(words, room):
    return min([_LARGEST_WORDS, *(int(room / text_width(word, 1)) for word in words)])


def _pot_record(record):
    words = [card[len("LABEL"):] for card in record[:-3] if card.startswith("LABEL")]
    return [*record[:-1], _size(words, _POT_WORD_ROOM)]


# What the keys that name their lesson pair up.
_NUMBERS = {"16_20": range(16, 20), "21_24": range(21, 25), "25_28": range(25, 29), "29_30": range(29, 31),
            "NUMBER_11_TO_15_1": range(11, 15), "NUMBER_41_TO_50_1": range(41, 45),
            "NUMBER_41_TO_50_2": range(45, 49), "NUMBER_41_TO_50_3": range(47, 51)}
_LETTERS = {"Uu_Xx": "uvwx", "Yy_Zz": "yz"}
_THINGS = {"My_House": "bed, chair, door, window", "SHAPE_MIX_1": "circle, triangle, square, star",
           "3D_SHAPE_MIX_1": "cube, sphere, cone, cylinder", "3D_SHAPE_MIX_2": "cone, pyramid, cube, sphere",
           "HALF_FULL_SHAPE_1": "full glass, half glass, empty glass",
           "HALF_FULL_SHAPE_2": "empty glass, full glass, half glass",
           "FULL_HALF_EMPTY": "full glass, half glass, empty glass"}
# A picture and its name with the article that it takes.
_ARTICLES = {"A_An": ("a ball", "an apple", "a cat", "an egg"), "A_An_The": ("a ball", "an apple", "the sun"),
             "ARTICLE_1": ("a ball", "a cat", "a kite"), "ARTICLE_2": ("an apple", "an egg", "an owl"),
             "ARTICLE_3": ("the sun", "the moon", "a ball", "an apple")}
# A word with its letters mixed up, and the picture of the word.
_JUMBLED = {"JUMBLED_WORD_1": (("tac", "cat"), ("gdo", "dog"), ("nsu", "sun"), ("tah", "hat"))}


def _named(content, key):
    if key in _NUMBERS:
        return pairs._number_pairs(content, list(_NUMBERS[key]))
    if key in _LETTERS:
        return pairs._letter_pairs(_LETTERS[key])
    if key in _THINGS:
        return pairs._thing_pairs(content, vocabulary.things(_THINGS[key]))
    if key in _ARTICLES:
        named = [phrase.split(" ") for phrase in _ARTICLES[key]]
        return [(pairs._picture(content, vocabulary.thing(word)), pairs._word(f"{article} {word}"))
                for article, word in named]
    if key in _JUMBLED:
        return [(pairs._word(mixed), pairs._picture(content, vocabulary.thing(word))) for mixed, word in _JUMBLED[key]]
    return None


def _entries(content, activity):
    entries = pairs._entries(content, activity)
    for key in table.keys(activity):
        if key not in entries and (named := _named(content, key)):
            entries[key] = pairs._record(named)
    return entries


def _truck_size(column):
    words = [card[len("LABEL"):] for card in column if card.startswith("LABEL")]
    if not words:
        return pairs._FIT
    return _size(words, _TRUCK_WORD_ROOM)


def _truck_record(record):
    cards = record[:-3]
    count = len(cards) // 2
    left, right = cards[:count], cards[count:]
    return [*left, *right, _truck_size(left), _truck_size(right)]


def _scrape():
    """A pencil across paper: three short strokes of hiss."""
    return effect([Note(start, 3000, 0.22, timbre="wind", volume=0.6) for start in (0, 0.3, 0.6)], peak=0.25)


def describe(content):
    content.add("Pacil_Rub.ogg", _scrape())
    activity, file = _POT
    entries = {key: _pot_record(record) for key, record in _entries(content, activity).items()}
    content.add(file, plist(entries))
    content.serve(activity, keys=entries)
    content.instruct("Tijori_Worksheet_MatchPair", "Open the pot, then draw a line from each one to its partner")

    activity, file = _TRUCK
    entries = {key: _truck_record(record) for key, record in _entries(content, activity).items()}
    content.add(file, plist(entries))
    content.serve(activity, keys=entries)
    content.instruct("Car_Reparing_MatchPair", "Draw a line from each one to its partner to mend the truck")
