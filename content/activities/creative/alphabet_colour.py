"""Alphabet_ColorFill: a letter, in capital and small, beside a thing whose word begins with it."""

import table
import vocabulary
from activities.creative.colouring_kit import lines, text_lines, white, white_text
from kit.files import backdrop, picture, plist
from kit.palette import CREAM, FOREST, INK, LILAC, ORANGE, WHITE, darker, lighter
from kit.scenery import bunting, cloud, hills, sky
from kit.sound import voice
from kit.svg import circle, rect
from vocabulary import Kind

ACTIVITY = "Alphabet_ColorFill"

_LETTER_BOX, _THING_BOX = 420, 380
_LETTER_AT, _THING_AT = (300, 440), (730, 450)
_WORD_AT = (730, 205)


def _background():
    board = [rect(60, 80, 904, 560, darker(CREAM, 0.08), 40), rect(72, 92, 880, 536, CREAM, 34)]
    return backdrop(sky(), cloud(820, 60, 160), hills(600), bunting([(x, 0) for x in range(40, 1024, 86)], 56),
                    board)


# Also the option button of the hanging boards' missing numbers, whose white digits stand on it.
def _button():
    return picture(170, 170, circle(85, 88, 80, darker(ORANGE, 0.3)), circle(85, 82, 78, ORANGE))


def _item(name, x, y, z, scale=1.0):
    return {"imageName": name, "PosX": float(x), "PosY": float(y), "ScaleX": scale, "ScaleY": scale, "ZOrder": z}


def _label(words, x, y, size, z):
    return {"String": words, "PosX": float(x), "PosY": float(y), "Size": size, "ZOrder": z,
            "Color": {"Red": 67, "Green": 48, "Blue": 79}}


def _letter_of(key, number):
    """The letter of a key: "HIndi_अ" says it, "Game_1" leaves it to the lessons before its worksheet."""
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    if lesson and lesson.kind is Kind.HINDI_LETTER:
        hindi = vocabulary.HINDI_LETTERS[lesson.subject]
        return hindi.letter, (hindi.thing, hindi.word) if hindi.begins_word else None
    earlier = next(each for each in vocabulary.lessons_before(number) if each.kind is Kind.LETTER)
    small = earlier.subject.lower()
    first = vocabulary.LETTERS[small].things[0]
    return f"{small.upper()}{small}", (first, first.word)


def _entry(content, key, number):
    letter, named = _letter_of(key, number)
    stem = f"alphabet_{letter.encode().hex()}"
    letter_size = 300 if len(letter) > 1 or letter.isascii() else 340
    middle = _LETTER_BOX / 2
    content.add(f"{stem}_letter_white.png", picture(_LETTER_BOX, _LETTER_BOX, white_text(letter, middle, middle,
                                                                                         letter_size)))
    content.add(f"{stem}_letter_lines.png", picture(_LETTER_BOX, _LETTER_BOX, text_lines(letter, middle, middle,
                                                                                         letter_size)))
    masks = [_item(f"{stem}_letter_white.png", *_LETTER_AT, 0)]
    outlines = [_item(f"{stem}_letter_lines.png", *_LETTER_AT, 20)]
    labels = {}
    if named:
        thing, word = named
        source = vocabulary.source_of(thing)
        half = _THING_BOX / 2
        content.share(f"alphabet_{thing.name}_white.png", picture(_THING_BOX, _THING_BOX,
                                                                  white(source, half, half, _THING_BOX - 20)))
        content.share(f"alphabet_{thing.name}_lines.png", picture(_THING_BOX, _THING_BOX,
                                                                  lines(source, half, half, _THING_BOX - 20)))
        masks.append(_item(f"alphabet_{thing.name}_white.png", *_THING_AT, 0))
        outlines.append(_item(f"alphabet_{thing.name}_lines.png", *_THING_AT, 21))
        labels = {"Label1": _label(word, *_WORD_AT, 56, 30)}
    else:
        masks[0]["PosX"] = outlines[0]["PosX"] = 512.0
    images = {f"Image{index}": item for index, item in enumerate(masks + outlines, 1)}
    return {"OtherImages": {"Image1": _item("alphabet_colour_background.jpg", 512, 384, 0)},
            "ImageData": images, "LabelData": labels, "singleLabel": {}}


def describe(content):
    content.add("alphabet_colour_background.jpg", _background())
    content.add("fill_blank_Button_1.png", _button())
    content.add("Gray_Circle.png", picture(120, 120, circle(60, 60, 58, WHITE)))
    content.add("let\u2019s colour the picture.ogg", voice("Let's colour the picture!"))
    content.instruct("ColorFill", "Pick a colour and paint", at=(500, 688), size=34, colour=INK)

    entries = {}
    for row in table.rows(ACTIVITY):
        key = row.keys[0]
        if key not in entries:
            entries[key] = _entry(content, key, row.number)
    content.add("Alphabet_Color.plist", plist(entries))
    content.serve(ACTIVITY, keys=entries)
