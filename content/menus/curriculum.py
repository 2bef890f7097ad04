"""Where each worksheet belongs in the demo school's syllabus, judged by what its keys teach."""

from dataclasses import dataclass, field
from statistics import mode

import table
import vocabulary
from kit.svg import circle
from vocabulary import Kind, Thing
from vocabulary.letters import HINDI_LETTERS, HINDI_VOWELS

# In small letters, since the report's islands show no capitals. The order gives each its island.
SUBJECTS = LANGUAGE, MATHS, WORLD = "language", "maths", "our world"

_LETTER_RUNS = ("A-I", "J-R", "S-Z")
_TENS = ["Numbers 0-10", *(f"Numbers {ten + 1}-{ten + 10}" for ten in range(10, 100, 10))]

_TOPICS = {
    LANGUAGE: ("Ready to write", *(f"Capital letters {run}" for run in _LETTER_RUNS),
               *(f"Small letters {run.lower()}" for run in _LETTER_RUNS),
               *(f"Letter sounds {run.lower()}" for run in _LETTER_RUNS),
               "Sight words", "Making words", "Language games", "Hindi vowels", "Hindi consonants"),
    MATHS: ("Comparing", "Shapes", "Solids", *_TENS, "Number names", "Counting", "Number order",
            "Maths games"),
    WORLD: ("My body", "People", "Colours", "Fruit", "Vegetables", "Food", "Plants", "Animals", "Birds",
            "Little creatures", "Vehicles", "Things around us", "Nature", "Opposites", "Puzzles and games"),
}
TOPICS = {topic: subject for subject, topics in _TOPICS.items() for topic in topics}  # in teaching order

_TOPIC_OF_CATEGORY = {
    "body part": "My body", "organ": "My body", "family": "People", "helper": "People", "person": "People",
    "fruit": "Fruit", "vegetable": "Vegetables", "spice": "Food", "food": "Food", "flower": "Plants",
    "plant part": "Plants", "animal": "Animals", "sea animal": "Animals", "bird": "Birds",
    "insect": "Little creatures", "small creature": "Little creatures", "vehicle": "Vehicles",
    "nature": "Nature", "shape": "Shapes", "solid": "Solids", "direction": "Comparing",
}
_SEASONS = ("summer", "winter", "rainy season")
_MEASURES = {"big", "small", "tall", "long", "heavy", "full", "thick", "fat", "thin", "near", "many", "more"}
_SIDES = {side.word for scale in vocabulary.OPPOSITES for side in scale}

# For keys that teach no one thing: part of the class's name, then topic, subtopic and icon. Without a topic
# the worksheet joins the games of the subject that the table has just been teaching.
_GAMES = (
    ("Tracing_Shape", "Ready to write", "Patterns", "pencil"),
    ("Letter_Tracing", None, "Tracing", "pencil"),
    ("Alphabet_ColorFill", "Language games", "Colour letters", "crayon"),
    ("Fill_The_Blank", "Making words", "Word families", "open-book"),
    ("Magic_FillBlanks", "Making words", "Missing letters", "magic-wand"),
    ("Tence_Once", "Counting", "Tens and ones", "abacus"),
    ("Counting_Waight", "Counting", "Count and weigh", "balance-scale"),
    ("counting_number", "Counting", "How many?", "input-numbers"),
    ("Less_then", "Number order", "Greater or less", "crocodile"),
    ("MissingNumber", "Number order", "Missing numbers", "red-question-mark"),
    ("Ascending", "Number order", "Put in order", "ladder"),
    ("animal_jigso", "Puzzles and games", "Seek and find", "paw-prints"),
    ("hidden_object", "Puzzles and games", "Hidden things", "magnifying-glass-tilted-left"),
    ("Shadow", None, "Shadows", "bust-in-silhouette"),
    ("Jigs", None, "Jigsaws", "puzzle-piece"),
    ("Card", None, "Memory", "joker"),
    ("Match", None, "Matching", "link"),
    ("Odd", None, "Odd one out", "eyes"),
    ("Sorting", None, "Sorting", "basket"),
    ("pattern", None, "What fits?", "chequered-flag"),
    ("fill_blanks", None, "Fill the gap", "memo"),
    ("Ans", None, "Quiz", "light-bulb"),
    ("", None, "Playtime", "teddy-bear"),
)
_GAME_TOPICS = {LANGUAGE: "Language games", MATHS: "Maths games", WORLD: "Puzzles and games"}


@dataclass(frozen=True)
class Lettering:
    """An icon that is a letter, a number or a word. Any other icon is a source for `kit.things`."""

    words: str


@dataclass(frozen=True)
class Unit:
    """What one subtopic teaches."""

    topic: str
    name: str
    icon: object = field(compare=False)
    rank: int | None = field(default=None, compare=False)  # its place in a series, such as the alphabet


def units():
    """Every row of the worksheet table, with its `Unit`."""
    subject = WORLD
    for row in table.rows():
        lessons = {vocabulary.lesson_of(key, row.activity) for key in row.keys}
        lesson = lessons.pop() if len(lessons) == 1 else None
        unit = _unit_of(lesson) if lesson else _game(row.activity, subject)
        subject = TOPICS[unit.topic]
        yield row, unit


def _game(activity, subject):
    topic, name, icon = next(game for part, *game in _GAMES if part.lower() in activity.lower())
    return Unit(topic or _GAME_TOPICS[subject], name, icon)


def _unit_of(lesson):
    taught = lesson.subject
    match lesson.kind:
        case Kind.LETTER:
            return _letter("Capital letters" if taught.isupper() else "Small letters", "Letter", taught)
        case Kind.LETTER_SOUND:
            return _letter("Letter sounds", "Sound of", taught.lower())
        case Kind.HINDI_LETTER:
            return _hindi_letter(taught)
        case Kind.WORD:
            return _word(taught)
        case Kind.NUMBER:
            return Unit(_TENS[max(taught - 1, 0) // 10], f"Number {taught}", Lettering(str(taught)), taught)
        case Kind.NUMBER_NAME:
            return _number_name(taught)
        case Kind.COLOUR:
            return Unit("Colours", taught.word.capitalize(), circle(16, 16, 14, taught.paint, stroke="#ccc"))
        case Kind.OPPOSITE:
            return _opposites(taught)
        case Kind.CATEGORY:
            return _group(taught)
    return Unit(_topic_of(taught), taught.word.capitalize(), _icon_of(taught))


def _letter(series, label, letter):
    run = next(run for run in _LETTER_RUNS if letter.upper() <= run[-1])
    topic = f"{series} {run if letter.isupper() else run.lower()}"
    return Unit(topic, f"{label} {letter}", Lettering(letter), ord(letter))


def _hindi_letter(letter):
    topic = "Hindi vowels" if letter in HINDI_VOWELS else "Hindi consonants"
    name = f"{letter} - {HINDI_LETTERS[letter].word}"
    return Unit(topic, name, Lettering(letter), list(HINDI_LETTERS).index(letter))


def _word(word):
    if word not in vocabulary.SIGHT_WORDS:
        return Unit("Sight words", "Kind words", "folded-hands", len(vocabulary.SIGHT_WORDS))
    first = vocabulary.SIGHT_WORDS.index(word) // 3 * 3
    words = vocabulary.SIGHT_WORDS[first:first + 3]
    return Unit("Sight words", ", ".join(words), Lettering(words[-1]), first)


def _number_name(number):
    last = max(number - 1, 0) // 5 * 5 + 5
    first = last - 4 if last > 5 else 0
    return Unit("Number names", f"Names {first} to {last}", Lettering(str(last)), last)


def _opposites(sides):
    """Keys give the sides in any order, and one pair of them is one lesson."""
    words = {side.word for side in sides}
    scales = (scale for scale in vocabulary.OPPOSITES if words <= {side.word for side in scale})
    in_order = [side for side in next(scales, sides) if side.word in words]
    *first, last = (side.word for side in in_order)
    topic = "Colours" if last in vocabulary.COLOURS else "Comparing" if words & _MEASURES else "Opposites"
    return Unit(topic, f"{', '.join(first)} and {last}".capitalize(), _icon_of(in_order[0].members[0]))


def _group(group):
    name, first = group.word.capitalize(), group.members[0]
    if not isinstance(first, Thing):
        topic = "Counting" if first.isdecimal() else "Language games"
    elif group.word in _SEASONS:
        topic = "Nature"
    elif group.word in _SIDES:
        topic = "Comparing" if group.word in _MEASURES else "Opposites"
    else:
        topic = mode(map(_topic_of, group.members))
    return Unit(topic, name, _icon_of(first))


def _topic_of(thing):
    return _TOPIC_OF_CATEGORY.get(thing.category, "Things around us")


def _icon_of(option):
    return vocabulary.source_of(option) if isinstance(option, Thing) else Lettering(option)
