"""What a worksheet key teaches. All the reading of keys is here, so that no activity's module parses one."""

import re
from dataclasses import dataclass
from enum import Enum, auto

import table
from vocabulary.colours import COLOURS
from vocabulary.groups import Group, find_group, find_opposites
from vocabulary.letters import HINDI_LETTERS
from vocabulary.numerals import NUMBERS, NUMBERS_BY_NAME, number_name
from vocabulary.nouns import find_thing, plain, things
from vocabulary.words import POLITE_WORDS, SIGHT_WORDS


class Kind(Enum):
    """The kinds of lesson, each with what its `subject` is."""

    THING = auto()  # a Thing
    SHAPE = auto()  # a Thing, flat or solid
    CATEGORY = auto()  # a Group
    COLOUR = auto()  # a Colour
    OPPOSITE = auto()  # a tuple of two or three Groups, in the key's order
    LETTER = auto()  # the letter in its case
    LETTER_SOUND = auto()  # the letter in its case
    HINDI_LETTER = auto()  # the letter
    NUMBER = auto()  # an int
    NUMBER_NAME = auto()  # an int
    WORD = auto()  # the word


@dataclass(frozen=True)
class Lesson:
    kind: Kind
    subject: object

    @property
    def word(self):
        """The subject as a child reads it: "mango", "b", "27", "twenty seven", "hot and cold"."""
        if self.kind is Kind.NUMBER_NAME:
            return number_name(self.subject)
        if self.kind is Kind.OPPOSITE:
            *first, last = (side.word for side in self.subject)
            return f"{', '.join(first)} and {last}"
        return getattr(self.subject, "word", str(self.subject))


# Keys that mislead, with the plain key of what the worksheets around them teach.
_MEANT = {
    "FC_HINDI_VOVEL_A": "Hindi_अ",
    "FC_HINDI_VOVEL_AA": "Hindi_आ",
    "FC_HINDI_VOVEL_EE": "Hindi_ई",
    "FC_HINDI_VOVEL_U": "Hindi_उ",
    "FC_HINDI_VOVEL_UU": "Hindi_ऊ",
    "FC_HINDI_ध": "Hindi_घ",
    "FC_HINDI_धध": "Hindi_ध",
    "FC_COLOR_PURPAL": "color_purple",
    "Fifthteen": "Fifteen",
    "Heart": "heart_organ",
    "Long": "long_short",
    "NUMBER_1_2_3": "NUMBER_1_TO_3",
    "Plant_part_Fruit": "plant_fruit",
    "PLANT_PART_FRUIT": "plant_fruit",
    "phonics_a": "SW_A",
    "phonics_i": "SW_I",
    "select_big_ballon": "big_object",
    "select_Small_ballon": "small_object",
    "VOWEL_A": "A",
}
_MEANT_IN_ACTIVITY = {
    ("Cricket_View", "Orange"): "color_orange",
    ("house_select_ans", "fruit"): "plant_fruit",
    ("Ocean_Boat_View", "I"): "SW_I",
    ("road_select_answer", "heart"): "heart_organ",
}

# Keys spell three Hindi letters with signs that only look like them.
_HINDI_LOOK_ALIKES = str.maketrans("ऎऒ:", "ऐओः")

_WORDS = {plain(word): word for word in SIGHT_WORDS + POLITE_WORDS}

# What a key may put around a number, or the name of a thing or a group.
_BEFORE_NUMBER = r"(?:(?:phonics_)?number_(?:hand_|name_)?|count_|counting_|tens_unit_)?"
_BEFORE_NAME = r"(?:game_\d+_|body_parts_|body_|organ_|plant_part_|[23]d_shape_)?"
_AFTER_NAME = r"(?:_shape|_wash)?"


def lesson_of(key, activity=None):
    """What the key teaches, or None if it does not say ("Game_12"). A few keys depend on their activity."""
    key = _MEANT_IN_ACTIVITY.get((activity, key)) or _MEANT.get(key, key)
    if re.fullmatch("[A-Za-z]", key):
        return Lesson(Kind.LETTER, key)
    if phonic := re.fullmatch("PHONIC_([A-Za-z])", key):
        return Lesson(Kind.LETTER_SOUND, phonic[1])
    text = key.lower().removeprefix("fc_")
    readers = (_letter, _hindi_letter, _number, _number_range, _colour, _word, _named, _opposite, _several)
    return next(filter(None, (reader(text) for reader in readers)), None)


def lessons_before(number):
    """What the worksheets before this one teach, nearest first: a guide for a key that says nothing."""
    earlier = (row for row in reversed(table.rows()) if row.number < number)
    return filter(None, (lesson_of(key, row.activity) for row in earlier for key in row.keys))


def _letter(text):
    found = re.fullmatch(r"(ph?onics_)?(capital_|small_)?(la?t+er_|letter_)?([a-z])", text)
    if not found:
        return None
    sound, case, _, letter = found.groups()
    return Lesson(Kind.LETTER_SOUND if sound else Kind.LETTER, letter if case == "small_" else letter.upper())


def _hindi_letter(text):
    letter = text.removeprefix("hindi_").translate(_HINDI_LOOK_ALIKES)
    return Lesson(Kind.HINDI_LETTER, letter) if letter in HINDI_LETTERS else None


def _number(text):
    if text in NUMBERS_BY_NAME:
        return Lesson(Kind.NUMBER_NAME, NUMBERS_BY_NAME[text])
    found = re.fullmatch(rf"{_BEFORE_NUMBER}(\d+)(?:_name)?", text)
    if not found or int(found[1]) not in NUMBERS:
        return None
    return Lesson(Kind.NUMBER_NAME if "name" in text else Kind.NUMBER, int(found[1]))


def _number_range(text):
    found = re.fullmatch(r"number_(?:hand_)?(\d+)_to_(\d+)", text) or re.fullmatch(r"([2-9]\d)_(\d\d)", text)
    if not found:
        return None
    inside = range(int(found[1]), int(found[2]) + 1)
    outside = [number for number in range(inside.stop, inside.stop + 10) if number in NUMBERS]
    group = Group(f"{found[1]} to {found[2]}", tuple(map(str, inside)), tuple(map(str, outside)))
    return Lesson(Kind.CATEGORY, group)


def _colour(text):
    word = re.sub("^color_|_color$|_pearl$", "", text)
    is_fruit = text == "orange"
    return Lesson(Kind.COLOUR, COLOURS[word]) if word in COLOURS and not is_fruit else None


def _word(text):
    word = _WORDS.get(plain(re.sub("^(phonics?_)?(sw_)?", "", text)))
    return Lesson(Kind.WORD, word) if word else None


def _named(text):
    if (many := re.fullmatch("(.+)_(object|item)", text)) and (group := find_group(many[1])):
        return Lesson(Kind.CATEGORY, group)
    for name in (text, re.fullmatch(f"{_BEFORE_NAME}(.*?){_AFTER_NAME}", text)[1]):
        if found := find_thing(name):
            return Lesson(Kind.SHAPE if found.category in ("shape", "solid") else Kind.THING, found)
        if group := find_group(name):
            return Lesson(Kind.CATEGORY, group)
    return None


def _opposite(text):
    sides = find_opposites(re.split("[_-]", text.rstrip("0123456789")))
    return Lesson(Kind.OPPOSITE, sides) if sides and len(sides) > 1 else None


def _several(text):
    """Such as "apple_mango_banana"."""
    members = tuple(map(find_thing, text.split("_")))
    if len(members) < 2 or not all(members):
        return None
    word = ", ".join(member.word for member in members)
    return Lesson(Kind.CATEGORY, Group(word, members, things("bus, drum, chair, kite, clock, umbrella")))
