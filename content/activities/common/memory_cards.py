"""The records of the memory games, and the voice that they share."""

import vocabulary
from kit.files import picture
from kit.palette import CORAL
from kit.sound import voice
from kit.svg import circle

_TEXT_COLOURS = ("RED", "BLUE", "GREEN", "PURPLE", "ORANGE", "PINK")
_DOT_ROWS = ((1,), (2,), (1, 2), (2, 2), (2, 1, 2), (3, 3), (2, 3, 2), (3, 2, 3), (3, 3, 3), (3, 4, 3))


def picture_card(file):
    return {"face": file, "size": 1.0}


def card_of(content, option, font_size=76):
    """A thing as its picture, and a number or a word as text in a colour of its own."""
    if isinstance(option, vocabulary.Thing):
        return picture_card(vocabulary.picture_file(content, option))
    colour = _TEXT_COLOURS[sum(map(ord, option)) % len(_TEXT_COLOURS)]
    return {"face": f"LABEL{option}", "size": float(font_size), "colour": colour}


def dots_card(content, count):
    """Up to ten dots, in rows short enough to be counted at a glance."""
    rows = _DOT_ROWS[count - 1]
    dots = [circle(56 + 27 * (column - (length - 1) / 2), 56 + 30 * (row - (len(rows) - 1) / 2), 11.5, CORAL)
            for row, length in enumerate(rows) for column in range(length)]
    return picture_card(content.share(f"memory_dots_{count}.png", picture(112, 112, dots)))


def record(pairs):
    """Each pair is two cards that match each other and no third."""

    def entry(card, side, name):
        return [card["face"], card["size"], side, name] + ([card["colour"]] if "colour" in card else [])

    return {"GAME_TYPE": 1} | {
        f"PAIR_{number}": {"IMAGE_1": entry(one, 255, str(number)), "IMAGE_2": entry(other, 254, str(number))}
        for number, (one, other) in enumerate(pairs, 1)}


def describe(content):
    content.add("Flip the card and match with correct answer.ogg",
                voice("Flip the cards, and find the two that match."))
