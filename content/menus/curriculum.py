"""Where each worksheet belongs in the demo school's syllabus, judged by what its keys teach."""

import math
from dataclasses import dataclass, field, replace
from functools import cache
from statistics import mode

import table
import vocabulary
from kit.svg import circle
from menus.topics import HINDI_RUNS, LETTER_RUNS, TENS, TOPICS, Lettering
from vocabulary import Kind, Thing
from vocabulary.letters import HINDI_LETTERS, HINDI_VOWELS

# Games that teach a skill whatever their keys say: part of the class's name, then topic, subtopic and icon.
_SKILLS = (
    ("Tracing_Shape", "Ready to write", "Patterns", "pencil"),
    ("Fill_The_Blank", "Making words", "Word families", "open-book"),
    ("Magic_FillBlanks", "Making words", "Missing letters", "magic-wand"),
    ("Tence_Once", "Counting", "Tens and ones", "abacus"),
    ("Counting_Waight", "Counting", "Count and weigh", "balance-scale"),
    ("counting_number", "Counting", "How many?", "input-numbers"),
    ("Less_then", "Number order", "Greater or less", "crocodile"),
    ("MissingNumber", "Number order", "Missing numbers", "red-question-mark"),
    ("Ascending", "Number order", "Put in order", "ladder"),
)

# Keys whose worksheets belong neither with the thing that they name nor with their neighbours in the table.
_GAMES_BY_KEY = {"one_two": "Numbers 0-10", "16_17": "Numbers 11-20", "Black_Cap": "Colours",
                 "White_Circle": "Colours", "IDENTICAL_OBJECTS": "Comparing", "Lock_Key": "Home and people",
                 "Machine_Use": "Home and people"}

# The sight words of one length, up to an initial.
_WORD_RUNS = ((1, "z", "One letter", "a"), (2, "h", "Two letters, a-h", "at"),
              (2, "m", "Two letters, i-m", "in"), (2, "z", "Two letters, n-w", "up"),
              (3, "z", "Three letters", "see"))


@dataclass(frozen=True)
class Unit:
    """What one subtopic teaches. Those of one rank follow each other as they first come in the table."""

    topic: str
    name: str
    icon: object = field(compare=False)
    rank: float = field(default=0, compare=False)  # its place in the topic
    step: int = field(default=0, compare=False)  # of one lesson, within the subtopic


def units():
    """Every row of the worksheet table, with its `Unit`."""
    topic = TOPICS[0].name
    topics_of_keys = {}
    for row in table.rows():
        unit = _skill(row) or _taught(row)
        if unit:
            topic = unit.topic
        else:  # A key such as "Game_12" plays with what the table was teaching when it first came.
            unit = _games(topics_of_keys.setdefault((row.activity, row.outcomes), topic))
        yield row, unit


def _games(topic):
    """Each topic ends with the worksheets that go over several of its lessons."""
    return Unit(topic, "Games", "game-die", math.inf)


def _skill(row):
    return next((Unit(*unit) for part, *unit in _SKILLS if part in row.activity), None)


def _taught(row):
    if row.keys and row.keys[0] in _GAMES_BY_KEY:
        return _games(_GAMES_BY_KEY[row.keys[0]])
    lessons = [vocabulary.lesson_of(key, row.activity) for key in row.keys]
    if not lessons or not all(lessons):
        return None
    taught = [_unit_of(lesson) for lesson in lessons]
    if len(set(taught)) == 1:
        return taught[0]
    if lessons[0].kind is Kind.LETTER_SOUND:
        return Unit("All the letters", "Sounds a to z", "speaker-high-volume", -1)
    return _games("All the letters" if lessons[0].kind is Kind.LETTER else taught[-1].topic)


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
            return Unit(f"Numbers {_ten(taught)}", f"Number {taught}", Lettering(str(taught)), taught)
        case Kind.NUMBER_NAME:
            return Unit("Number names", f"Names {_ten(taught)}", Lettering(_ten(taught)), taught, taught)
        case Kind.COLOUR:
            return Unit("Colours", taught.word.capitalize(), circle(16, 16, 14, taught.paint, stroke="#ccc"))
        case Kind.OPPOSITE:
            return _sets().get(taught[0].word) or _games("Colours")
        case Kind.CATEGORY:
            return _group(taught)
    return _thing(taught)


def _letter(series, label, letter):
    run = next(run for run in LETTER_RUNS if letter.upper() <= run[-1])
    topic = f"{series} {run if letter.isupper() else run.lower()}"
    return Unit(topic, f"{label} {letter}", Lettering(letter), ord(letter))


def _hindi_letter(letter):
    place = list(HINDI_LETTERS).index
    run = next(run for run in HINDI_RUNS if place(letter) <= place(run.split("-")[1]))
    topic = "Hindi vowels" if letter in HINDI_VOWELS else f"Hindi letters {run}"
    return Unit(topic, f"{letter} ({HINDI_LETTERS[letter].word})", Lettering(letter), place(letter))


def _word(word):
    if word not in vocabulary.SIGHT_WORDS:
        return Unit("Sight words", "Kind words", "folded-hands", len(vocabulary.SIGHT_WORDS))
    name, example = next(run for length, last, *run in _WORD_RUNS if len(word) == length and word[0] <= last)
    place = vocabulary.SIGHT_WORDS.index(word)
    return Unit("Sight words", name, Lettering(example), place, place)


def _ten(number):
    return TENS[max(number - 1, 0) // 10]


def _group(group):
    if group.word in _sets():
        return _sets()[group.word]
    if isinstance(group.members[0], Thing):
        return _games(mode(_thing(member).topic for member in group.members))
    return _games(f"Numbers {_ten(int(group.members[-1]))}")


def _thing(thing):
    if thing.category in ("shape", "solid"):
        return Unit(f"{thing.category.capitalize()}s", thing.word.capitalize(), vocabulary.source_of(thing))
    return _sets().get(thing.name) or _sets().get(f"[{thing.category}]") or _sets()["[object]"]


@cache
def _sets():
    """The `Unit` of every name in the topics' sets."""
    sides = {side.word for scale in vocabulary.OPPOSITES for side in scale}  # they are learnt together
    found = {}
    for topic in TOPICS:
        for rank, (name, listed) in enumerate((topic.sets or {}).items()):
            members = listed.split(", ")
            unit = Unit(topic.name, name, _icon_of(members[0]), rank)
            for step, member in enumerate(members):
                found[member] = unit if member in sides else replace(unit, step=step)
    return found


def _icon_of(name):
    group = vocabulary.find_group(name)
    shown = group.members[0] if group else vocabulary.thing(name)
    return vocabulary.source_of(shown) if isinstance(shown, Thing) else Lettering(shown)
