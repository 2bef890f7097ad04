"""The right and the wrong options of a lesson. An option is a Thing, to be shown as a picture, or a text."""

import random
from difflib import SequenceMatcher

from vocabulary.colours import COLOURS
from vocabulary.groups import find_group
from vocabulary.lessons import Kind, Lesson
from vocabulary.letters import HINDI_CONSONANTS, HINDI_VOWELS, LETTERS
from vocabulary.numerals import NUMBERS
from vocabulary.nouns import things, things_in
from vocabulary.words import POLITE_WORDS, SIGHT_WORDS

# Within each of these a child could take one for another, or one is a kind or a part of another.
_THINGS_ALIKE = tuple(map(things, (
    "apple, cherry, tomato, pomegranate, plum, peach, litchi, strawberry",
    "orange, peach, mango, papaya, muskmelon",
    "lemon, sweet lime, guava, pear, custard apple, muskmelon",
    "chikoo, kiwi, coconut, potato, tamarind",
    "grapes, blueberry, plum, fig",
    "cucumber, bottle gourd, bitter gourd, lady finger, peas",
    "cabbage, cauliflower, spinach, mint, coriander, fenugreek",
    "carrot, radish",
    "onion, garlic",
    "sunflower, marigold",
    "lotus, lily, tulip, orchid, hibiscus, jasmine",
    "rose, tulip, hibiscus",
    "cow, buffalo", "goat, sheep, deer", "horse, zebra", "cat, tiger, lion", "dog, fox", "snake, earthworm",
    "fish, whale, dolphin",
    "crow, pigeon, sparrow, bluebird, eagle", "hen, chick", "duck, swan, chick", "ostrich, flamingo, swan",
    "ant, cockroach, mosquito, grasshopper",
    "car, taxi, van", "van, bus, truck, ambulance, fire engine, metro", "train, metro", "boat, ship",
    "cycle, scooter", "aeroplane, rocket",
    "head, eyes", "head, ear", "head, nose", "nose, foot", "head, mouth, tongue, tooth", "head, cheek", "head, chin", "hand, arm",
    "leg, foot, heel",
    "brain, intestine", "lungs, kidney, ribcage",
    "boy, girl, baby", "mother, grandmother, girl", "father, grandfather, boy",
    "drum, tabla, dhol, damru", "guitar, violin",
    "cap, black cap, hat", "glasses, sunglasses", "sweater, coat, T-shirt", "shoe, boot, socks",
    "circle, oval, semicircle", "square, rectangle", "pentagon, hexagon", "cone, pyramid",
)))
_LETTERS_ALIKE = ("bdpq", "ijl", "hnr", "mnuw", "uvy", "ft", "ceo", "ao", "gq", "sz",
                  "CGOQ", "DO", "EF", "BPR", "MNW", "IJLT", "UVY", "NZ", "SZ")
_SOUNDS_ALIKE = ("ckqx", "csxz", "gjz", "vwf", "bp", "dt", "gk", "mn", "aeu", "eiy", "ou")
_HINDI_ALIKE = tuple(map(str.split, ("अ आ ओ औ अं अः", "इ ई", "उ ऊ", "ए ऐ", "घ ध छ", "ट ठ ढ द", "ड ह", "ब व क",
                                     "भ म", "प ष फ", "य थ", "र स ख", "श श्र", "त त्र", "ज ज्ञ")))
_COLOURS_ALIKE = tuple(map(str.split, ("red orange brown", "red pink", "yellow orange", "blue purple",
                                       "purple pink", "black brown purple")))
_WORDS_ALIKE = (("are", "our", "or"), ("a", "I"))

_EVERYDAY_THINGS = things("ball, car, key, drum, kite, fish, butterfly, umbrella, banana, elephant")
# Beside a shape: a ball would be a sphere too, and a drum a cylinder.
_SHAPELESS_THINGS = things("cat, butterfly, banana, elephant, giraffe, horse")
# Of these, a wrong option comes from the same category. Elsewhere that would not be safe: a sky has clouds.
_CATEGORIES_OF_EQUALS = ("fruit", "vegetable", "flower", "animal", "sea animal", "bird", "insect", "vehicle",
                         "body part", "organ", "instrument", "shape", "solid", "direction")


def right_options(lesson):
    """Everything that answers the lesson. An opposite is asked one side at a time: this is its first."""
    match lesson.kind:
        case Kind.THING | Kind.SHAPE:
            return [lesson.subject]
        case Kind.COLOUR:
            return list(lesson.subject.things)
        case Kind.CATEGORY | Kind.OPPOSITE:
            return list(_group(lesson).members)
    return [lesson.word]


def wrong_options(lesson, count):
    """`count` options that are not right and cannot be taken for a right one; the same ones each time.

    They repeat only where there are not enough different ones.
    """
    shuffler = random.Random(lesson.word)
    options = []
    for candidates in _wrong_candidates(lesson):
        options += shuffler.sample(candidates, len(candidates))
    options = list(dict.fromkeys(options))
    return [options[index % len(options)] for index in range(count)]


def _group(lesson):
    return lesson.subject[0] if lesson.kind is Kind.OPPOSITE else lesson.subject


def _wrong_candidates(lesson):
    """Lists of safe wrong options, the most fitting list first."""
    subject = lesson.subject
    match lesson.kind:
        case Kind.THING | Kind.SHAPE:
            equals = things_in(subject.category) if subject.category in _CATEGORIES_OF_EQUALS else ()
            strangers = _SHAPELESS_THINGS if lesson.kind is Kind.SHAPE else _EVERYDAY_THINGS
            return [_not_named_by(subject, _unlike(subject, each, _THINGS_ALIKE)) for each in (equals, strangers)]
        case Kind.CATEGORY | Kind.OPPOSITE:
            group = _group(lesson)
            return [[each for each in group.outsiders
                     if not any(looks_alike(each, member) for member in group.members)]]
        case Kind.COLOUR:
            others = _unlike(subject.word, COLOURS, _COLOURS_ALIKE)
            return [[COLOURS[word].things[place] for word in others if word != "white"] for place in (0, 1)]
        case Kind.LETTER | Kind.LETTER_SOUND:
            return [_other_letters(subject, heard=lesson.kind is Kind.LETTER_SOUND)]
        case Kind.HINDI_LETTER:
            equals = HINDI_VOWELS if subject in HINDI_VOWELS else HINDI_CONSONANTS
            return [_unlike(subject, equals, _HINDI_ALIKE)]
        case Kind.NUMBER | Kind.NUMBER_NAME:
            return [[Lesson(lesson.kind, number).word for number in _other_numbers(subject)]]
        case Kind.WORD:
            equals = POLITE_WORDS if subject in POLITE_WORDS else SIGHT_WORDS
            return [_other_words(subject, each) for each in (equals, SIGHT_WORDS)]


def looks_alike(one, other):
    """Whether a child could take the picture of one thing for the other: a foot drawn alone looks like a nose."""
    return any(one in alike and other in alike for alike in _THINGS_ALIKE) and one != other


def _unlike(subject, candidates, alike_sets):
    alike = {subject}.union(*(each for each in alike_sets if subject in each))
    return [candidate for candidate in candidates if candidate not in alike]


def _not_named_by(subject, candidates):
    """Leaves out what the subject's word names too: beside the fruit of a plant, a banana is a fruit."""
    group = find_group(subject.word) or find_group(subject.word + "s")
    members = group.members if group else ()
    return [each for each in candidates if each.category != subject.word and each not in members]


def _other_letters(letter, heard):
    small = _unlike(letter.lower(), LETTERS, _SOUNDS_ALIKE if heard else ())
    return _unlike(letter, small if letter.islower() else map(str.upper, small), _LETTERS_ALIKE)


def _other_numbers(number):
    """Numbers of about its size, but not 21 for 12 or 9 for 6."""
    def look(each):
        return sorted(str(each).replace("9", "6"))

    nearby = range(1, 11) if number <= 10 else range(number - 9, number + 10)
    return [each for each in nearby if each in NUMBERS and look(each) != look(number)]


def _other_words(word, candidates):
    """Words that share less than half of their letters with it."""
    unlike = _unlike(word, candidates, _WORDS_ALIKE)
    return [each for each in unlike if SequenceMatcher(None, word.lower(), each.lower()).quick_ratio() < 0.5]
