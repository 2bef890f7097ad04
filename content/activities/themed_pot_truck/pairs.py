"""Pairs to join by a line in the chocolate pot and in the truck's workshop, chosen as on the road and at the
house. The truck's list gives each column one size, which is its pictures' fit and its words' font size."""

import table
import vocabulary
from activities.themed_road_house import pairs
from kit import shared
from kit.files import plist
from kit.palette import BLUE, GOLD, MIST, RED, STONE, WHITE, YELLOW, darker, lighter
from kit.sound import Note, effect
from kit.svg import circle, group, path, rect
from kit.text import text, text_width

_POT = ("Tijori_Matching_Pair", "tijori_MatchPair.plist")
_TRUCK = ("Car_Reparing_MatchPair", "carReparing_Puzzle.plist")
_TRUCK_WORD_ROOM = 84  # a word stands between the panel's edge and its circle, clear of both
_POT_WORD_ROOM = 90  # clear of the circle and of the panel's rim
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
# A thing and the word for what it is made of.
_MATERIALS = {"MATERIALS_OBJECTS": (("table", "wood"), ("tyre", "rubber"), ("newspaper", "paper"), ("key", "metal"))}
# A picture and its name.
_NAMES = {"LAND_FORM": "mountain, desert, island, volcano"}
# The picture of a vowel's word and the word in Hindi, which has no joined letters.
_HINDI = {"Hindi_Word_1": "आ, अ, अं, ऐ", "HINDI_1": "आ, अ, ऊ, ऐ"}


def _washing_machine():
    """Clothes turning in water behind the round door."""
    return group(
        rect(5, 2.5, 22, 27, WHITE, 2.5, stroke=darker(MIST, 0.25), stroke_width=1), rect(5.5, 3, 21, 5.5, MIST, 2),
        circle(22, 5.7, 1.7, STONE), rect(8, 4.8, 6, 1.8, BLUE, 0.9), circle(16, 18.5, 8, darker(MIST, 0.2)),
        circle(16, 18.5, 6.3, lighter(BLUE, 0.35)), path("M11 19Q13 15.5 16.5 17T21 17.5Q20 22 16 22.5T11 19Z", RED),
        path("M12.5 21.5Q15 19.5 18 21.5Q16 23.8 12.5 21.5Z", YELLOW),
        path("M12 15.5Q14.5 13.3 17.5 13.6", "none", stroke=WHITE, stroke_width=1.1, stroke_linecap="round"),
        rect(7, 29, 3, 1.5, STONE, 0.6), rect(22, 29, 3, 1.5, STONE, 0.6))


# A machine, and what it gives us.
_MACHINES = ((_washing_machine(), "t-shirt"), ("camera", "framed-picture"), ("radio", "musical-notes"))


def _amount(value, x, y, size, colour):
    return text(f"₹{value}", x, y, size, colour)


def _coin(value, radius, metal):
    """The rupee sign and the amount in the middle, inside a raised edge."""
    return group(circle(16, 16, radius, metal, stroke=darker(metal, 0.3), stroke_width=0.8),
                 circle(16, 16, radius * 0.8, metal, stroke=darker(metal, 0.2), stroke_width=0.5),
                 _amount(value, 16, 16.3, radius * 0.75, darker(metal, 0.55)))


def _note(value, paper):
    """The amount large on the left and small in a corner, and a face in a pale round window."""
    ink = darker(paper, 0.45)
    return group(rect(1, 8, 30, 16, paper, 1.2, stroke=ink, stroke_width=0.6),
                 rect(2.6, 9.6, 26.8, 12.8, "none", 0.8, stroke=lighter(paper, 0.35), stroke_width=0.5),
                 circle(20.5, 16, 4.6, lighter(paper, 0.45)), circle(20.5, 14.7, 1.5, ink),
                 path("M17.7 19.3Q20.5 15.8 23.3 19.3Z", ink), _amount(value, 8.6, 16, 6, ink),
                 _amount(value, 27.2, 11.4, 2.4, ink))


# Coins of one, two and five rupees, growing as the real ones do, and the brown ten-rupee note.
_MONEY = ((1, _coin(1, 10.5, lighter(STONE, 0.3))), (2, _coin(2, 12, lighter(STONE, 0.15))), (5, _coin(5, 13, GOLD)),
          (10, _note(10, "#b97a56")))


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
    if key in _MATERIALS:
        return [(pairs._picture(content, vocabulary.thing(name)), pairs._word(material))
                for name, material in _MATERIALS[key]]
    if key in _NAMES:
        return pairs._thing_pairs(content, vocabulary.things(_NAMES[key]))
    if key in _HINDI:
        letters = [vocabulary.HINDI_LETTERS[letter] for letter in _HINDI[key].split(", ")]
        return [(pairs._picture(content, letter.thing), pairs._word(letter.word)) for letter in letters]
    if key == "Machine_Use":
        return [(shared.thing_picture(content, machine, 400), shared.thing_picture(content, use, 400))
                for machine, use in _MACHINES]
    if key == "Rupees":
        return [(shared.thing_picture(content, money, 400), pairs._word(f"₹{value}")) for value, money in _MONEY]
    if key == "PLANT_FRUITS":
        return pairs.fruits_and_plants(content)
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
    content.instruct("Tijori_Worksheet_MatchPair", "Open the pot, then join each pair with a line", size=32)

    activity, file = _TRUCK
    entries = {key: _truck_record(record) for key, record in _entries(content, activity).items()}
    content.add(file, plist(entries))
    content.serve(activity, keys=entries)
    content.instruct("Car_Reparing_MatchPair", "Join each pair with a line to mend the truck", size=32)
