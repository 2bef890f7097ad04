"""What a sorting key sorts: two to four sides, each with its word and the things or texts that belong to it.
The sides never share a member, and nothing is put on a side that it does not truly belong to."""

import re
from dataclasses import dataclass

import vocabulary
from kit.tools import ContentError
from vocabulary import GROUPS, Kind, things


@dataclass(frozen=True)
class Side:
    word: str
    members: tuple  # Things, or texts such as letters and numbers


def _groups(*words):
    return tuple(Side(word, GROUPS[word].members) for word in words)


# For the keys that say nothing ("Game_12"): sorts of everyday things, in turn.
_THEMES = (
    _groups("fruit", "vegetables"),
    _groups("birds", "insects"),
    (Side("road", GROUPS["road transport"].members), Side("air", GROUPS["air transport"].members),
     Side("rail", GROUPS["rail transport"].members)),
    _groups("flowers", "fruit"),
    _groups("winter", "summer"),
    _groups("kitchen", "bathroom"),
    (Side("music", GROUPS["musical instruments"].members), Side("school", GROUPS["school things"].members)),
    (Side("leafy", GROUPS["leafy vegetables"].members), Side("in the soil", GROUPS["underground vegetables"].members)),
    _groups("vowels", "consonants"),
    _groups("odd", "even"),
    (Side("flat", GROUPS["shapes"].members), Side("solid", GROUPS["solid shapes"].members)),
    (Side("milk", GROUPS["milk products"].members), Side("fruit", things("apple, banana, mango, grapes"))),
    (Side("animals", things("dog, cat, cow, horse, lion, elephant")), Side("vehicles", things("car, bus, train, boat"))),
    (Side("fruit", things("apple, banana, mango")), Side("flowers", things("rose, lotus, sunflower")),
     Side("birds", things("parrot, duck, owl")), Side("vehicles", things("car, bus, cycle"))),
    _groups("bedroom", "kitchen"),
)

_MAMMALS = things("dog, cat, cow, horse, goat, lion, tiger, elephant, monkey, rabbit, zebra, giraffe")

# Two pulses, each in its bowl and loose.
_PULSES = (Side("kidney beans", things("kidney beans, kidney beans heap")),
           Side("chickpeas", things("chickpeas, chickpeas heap")))

# Keys whose sort the vocabulary does not read by itself, by their plain spelling.
_NAMED = {
    "masculine_feminine": (Side("he", things("boy, father, grandfather")),
                           Side("she", things("girl, mother, grandmother, queen"))),
    "cooked_uncooked": (Side("cooked", things("cake, bread, noodles, popcorn, chips")),
                        Side("uncooked", things("apple, banana, carrot, cucumber"))),
    "shape_1": tuple(Side(name, things(name)) for name in ("circle", "triangle", "square")),
    "shape_2": tuple(Side(name, things(name)) for name in ("rectangle", "oval", "star", "heart")),
    "3d_shape_1": tuple(Side(name, things(name)) for name in ("cube", "sphere", "cone")),
    "vegitable_fruit": _groups("vegetables", "fruit"),
    "fruit_vegitable": _groups("fruit", "vegetables"),
    "animal_bird": (Side("animals", _MAMMALS), Side("birds", GROUPS["birds"].members)),
    "school_items": (Side("school", GROUPS["school things"].members), Side("kitchen", GROUPS["kitchen"].members)),
    "vowel_consonant": _groups("vowels", "consonants"),
    "consonant_vowel": _groups("consonants", "vowels"),
    "seeded_seedless_fruits": None,  # the vocabulary's "seeded_seedless"
    "kidney_chickpeas": _PULSES,
    "kidny_chickpeas": _PULSES,
}


def _plain(key):
    return key.lower()


def _of_lesson(lesson, key):
    if lesson and lesson.kind is Kind.OPPOSITE:
        return tuple(Side(side.word, side.members) for side in lesson.subject)
    if lesson and lesson.kind is Kind.CATEGORY and "_" in key and len(lesson.subject.members) <= 4:
        return tuple(Side(member.word, (member,)) for member in lesson.subject.members)  # "apple_mango"
    return None


def _letter_cases(key):
    """"Ee": the capital letter and the small one."""
    if re.fullmatch("([A-Z])([a-z])", key) and key[0].lower() == key[1]:
        return Side("capital", (key[0],)), Side("small", (key[1],))
    return None


def _hindi_letter(key):
    lesson = vocabulary.lesson_of(key)
    if not lesson or lesson.kind is not Kind.HINDI_LETTER:
        return None
    other = vocabulary.wrong_options(lesson, 1)[0]
    return Side(lesson.subject, (lesson.subject,)), Side(other, (other,))


def sides_of(key, activity):
    """The sides of a key, or None for a key that cannot be served truthfully."""
    plain = _plain(key)
    if plain in _NAMED and not _NAMED[plain] and plain != "seeded_seedless_fruits":
        return None
    if plain == "seeded_seedless_fruits":
        return _of_lesson(vocabulary.lesson_of("seeded_seedless"), key)
    if game := re.fullmatch(r"game_(\d+)", plain):
        return _THEMES[int(game[1]) % len(_THEMES)]
    found = _NAMED.get(plain) or _letter_cases(key) or _hindi_letter(key) or _of_lesson(
        vocabulary.lesson_of(key, activity), key)
    if not found:
        raise ContentError(f'{activity}: no sort for the key "{key}"')
    return found


def _check(sides):
    seen = set()
    for side in sides:
        for member in side.members:
            if member in seen:
                raise ContentError(f"{member} stands on two sides of a sort")
        seen.update(side.members)


for _theme in _THEMES + tuple(sides for sides in _NAMED.values() if sides):
    _check(_theme)
