"""The vocabulary as art and as shared files. Each file is made once, however many modules ask for it."""

from functools import cache

from kit import picture_set, shared
from kit.files import picture
from kit.palette import BLUE, FOREST, ORANGE, PURPLE, RED, WHITE, darker
from kit.text import text
from kit.tools import ContentError
from vocabulary.drawings import drawing_of
from vocabulary.lessons import Kind
from vocabulary.letters import LETTERS
from vocabulary.numerals import number_name
from vocabulary.nouns import THINGS, Thing

PICTURE_SIZE = 400

_TEXT_COLOURS = tuple(darker(colour, 0.12) for colour in (RED, BLUE, FOREST, PURPLE, ORANGE))


@cache
def source_of(thing):
    """What the functions of `kit.things` take as their `source`."""
    return thing.icon or drawing_of(thing.name)


def check_pictures(things):
    """Finds the picture of every thing, so that a wrong line of things.txt stops the build before a key needs it."""
    for each in things:
        try:
            picture_set.art_of(each.icon) if each.icon else drawing_of(each.name)
        except ContentError as error:
            raise ContentError(f'things.txt, "{each.name}": {error}') from None


check_pictures(THINGS)


def picture_file(content, option, size=PICTURE_SIZE):
    """The square picture of a thing, a letter, a number or a word."""
    if isinstance(option, Thing):
        return shared.thing_picture(content, source_of(option), size)
    words = str(option)
    # Named by code points, since some file systems would take "a" and "A" for one name.
    return content.share(f"text_{words.encode().hex()}_{size}.png",
                         picture(size, size, _lettering(words, size)))


def _lettering(words, size):
    """All letters share one size and baseline: that is what tells a "c" from a "C"."""
    colour = _TEXT_COLOURS[sum(map(ord, words)) % len(_TEXT_COLOURS)]
    height = 0.86 if words.isascii() else 0.66
    return text(words, size / 2, size * 0.47, size * height, colour, width=size * 0.9, outline=WHITE,
                outline_width=size * 0.03)


def voice_file(content, option):
    """The name of a thing, a letter or a number, or a word, spoken."""
    words = option.word if isinstance(option, Thing) else str(option)
    if words.isdecimal():
        words = number_name(int(words))
    return shared.spoken(content, words.lower())


def letter_sound_file(content, letter):
    return shared.spoken(content, f"[[{LETTERS[letter.lower()].phonemes}]]")


def lesson_voice_file(content, lesson):
    """What the child is to listen for: the sound of a letter sound, and the word of anything else."""
    if lesson.kind is Kind.LETTER_SOUND:
        return letter_sound_file(content, lesson.subject)
    return voice_file(content, lesson.word)
