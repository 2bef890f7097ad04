"""Pages about a letter, English or Hindi: the letter large, beside the things whose words teach it."""

from activities.flash_and_picture.flash_cards import scenes
from activities.flash_and_picture.flash_cards.page import Page, columns
from kit.files import picture
from kit.palette import BLUE, CORAL, GREEN, ORANGE, PURPLE, TEAL, WHITE, lighter
from kit.svg import rect
from kit.text import text_width
from vocabulary import HINDI_LETTERS, LETTERS

_COLOURS = (CORAL, BLUE, GREEN, PURPLE, ORANGE, TEAL)
_SCENES = (scenes.orchard, scenes.classroom, scenes.garden, scenes.playroom, scenes.beach)

TILE_AT = (410, 385)


def tile_page(content, turn):
    """A board with a tile at its left, and the colour of both. They change from one `turn` to the next."""
    colour = _COLOURS[turn % len(_COLOURS)]
    page = Page(content, _SCENES[turn % len(_SCENES)])
    page.board(colour)
    page.decorate(picture(300, 360, rect(0, 0, 300, 360, lighter(colour, 0.78), 40),
                          rect(12, 12, 276, 336, None, 30, stroke=WHITE, stroke_width=4,
                               stroke_dasharray="14 10")), *TILE_AT)
    return page, colour


def letter_page(content, letter):
    page, colour = tile_page(content, ord(letter))
    first, *others = LETTERS[letter.lower()].things
    # Within a sentence, the voice would take the letter A for the word "a".
    said = "[['eI]]" if letter in "Aa" else letter.upper()
    page.title(f"{letter} for {first.word}", colour, page.voice(f"{said} for {first.word}"))
    lift = 62 if letter in "gjpqy" else 14
    size = min(290, 260 / text_width(letter.upper(), 1))  # the same for both cases: "w" is a small "W"
    page.label(letter, TILE_AT[0], TILE_AT[1] - lift, size, colour, page.name_of(letter))
    case = "capital" if letter.isupper() else "small"
    page.tag(f"{case} {letter}", TILE_AT[0], 625, page.voice(f"{case} {said}"), size=38)
    page.named_thing(first, 775, *((315, 250) if others else (400, 330)))
    for other, x in zip(others, columns(len(others), 380, 775)):
        page.named_thing(other, x, 565, 120)
    return page


def hindi_page(content, letter):
    taught = HINDI_LETTERS[letter]
    page, colour = tile_page(content, list(HINDI_LETTERS).index(letter))
    page.title(f"{letter} से {taught.word}" if taught.begins_word else f"{taught.word} में {letter}", colour)
    page.label(letter, TILE_AT[0], TILE_AT[1] + 10, 240, colour)
    page.tag(taught.word, 775, 622, size=58)
    page.thing(taught.thing, 775, 380, 330, page.voice(taught.word))
    return page
