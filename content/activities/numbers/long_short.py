"""Labelling two groups on the magic stage: each key's two opposites (or kinds, or counts) as two boards of
pictures, with the word for each."""

import re

import table
import vocabulary
from kit.files import picture, plist
from activities.common.magic_stage import PLAQUE_ROOM
from kit.palette import INK, ORANGE
from kit.text import text, text_width
from kit.things import thing

ACTIVITY = "Magic_Long_Short"
FONT_SIZE = 40
_FACES = ((259, 420), (804, 420))  # the middles of the two boards' faces, as the screen places them
_FACE = (250, 180)
_MOST_PICTURES = 10  # a group shows at most this many pictures

_PAIRS = {
    "Animal_Bird": (("animal", "dog", 1), ("bird", "parrot", 1)),
    "MASCULINE_FEMININE_1": (("masculine", "boy", 1), ("feminine", "girl", 1)),
    "MASCULINE_FEMININE_2": (("masculine", "father", 1), ("feminine", "mother", 1)),
    "A_AN": (("a", "ball", 1), ("an", "apple", 1)),
    "ONE_MORE": (("one", "balloon", 1), ("more", "balloon", 4)),
    "PLANT_PART": (("root", "root", 1), ("leaf", "leaf", 1)),
}
# "the" fits any group that "a" or "an" fits, so each group shows its phrase, and the word to match is in it.
_CAPTIONED = {"A_THE": (("a", "cat"), ("the", "sun")), "AN_THE": (("an", "apple"), ("the", "moon"))}
_WRITTEN = {"ODD_EVEN_1": (("odd", "1 3 5"), ("even", "2 4 6")), "ODD_EVEN_2": (("odd", "7 9 11"), ("even", "8 10 12"))}


def _captioned(content, article, name):
    """A thing with its phrase under it, the article in a colour of its own."""
    size, gap = 80, 20
    width = text_width(article, size) + gap + text_width(name, size)
    left = 200 - width / 2
    art = [thing(vocabulary.source_of(vocabulary.thing(name)), 200, 150, 260),
           text(article, left, 345, size, fill=ORANGE, anchor="start"),
           text(name, left + text_width(article, size) + gap, 345, size, fill=INK, anchor="start")]
    return content.share(f"magic_{article}_{name}.png", picture(400, 400, art))


def _counted_apples(content, count):
    """More apples than a group holds pictures, in one picture: rows of five, as on a counting frame."""
    pitch = 110  # five across fill the face at the scale of a single picture
    rows = -(-count // 5)
    apples = [thing("red-apple", pitch / 2 + pitch * (n % 5), pitch / 2 + pitch * (n // 5), 96) for n in range(count)]
    return content.share(f"magic_apples_{count}.png", picture(5 * pitch, rows * pitch, apples))


def _group(side, file, count, centre):
    if count == 1:
        places, size = [centre], 180
    else:
        columns = min(count, 5)
        rows = -(-count // columns)
        pitch = min(_FACE[0] / columns, _FACE[1] / rows)
        x0 = centre[0] - pitch * (columns - 1) / 2
        y0 = centre[1] + pitch * (rows - 1) / 2
        places = [(x0 + pitch * (n % columns), y0 - pitch * (n // columns)) for n in range(count)]
        size = pitch * 0.85
    return {f"{side}_image_name": file, "scale": round(size / 400, 3),
            "PositionX": {f"Item{n}_x": x for n, (x, _) in enumerate(places, 1)},
            "PositionY": {f"Item{n}_y": y for n, (_, y) in enumerate(places, 1)}}


def _sides(content, key):
    """The word, the picture and the count of each side, or None for a key that cannot be shown truly."""
    if key in _PAIRS:
        return [(word, vocabulary.picture_file(content, vocabulary.thing(name)), count)
                for word, name, count in _PAIRS[key]]
    if key in _CAPTIONED:
        return [(article, _captioned(content, article, name), 1) for article, name in _CAPTIONED[key]]
    if key in _WRITTEN:
        return [(word, vocabulary.picture_file(content, numbers), 1) for word, numbers in _WRITTEN[key]]
    if found := re.fullmatch(r"NUMBER_(\d+)_(\d+)", key):
        counts = [int(found[1]), int(found[2])]
        if max(counts) > _MOST_PICTURES:
            return [(str(count), _counted_apples(content, count), 1) for count in counts]
        apple = vocabulary.picture_file(content, vocabulary.thing("apple"))
        return [(str(count), apple, count) for count in counts]
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    if not lesson or lesson.kind is not vocabulary.Kind.OPPOSITE or len(lesson.subject) != 2:
        return None
    return [(group.word, vocabulary.picture_file(content, group.members[0]), 1) for group in lesson.subject]


def _entry(content, key):
    sides = _sides(content, key)
    if not sides or sides[0][0] == sides[1][0]:
        return None
    (left_word, left_file, left_count), (right_word, right_file, right_count) = sides
    widest = max(text_width(left_word, 1), text_width(right_word, 1))
    size = min(FONT_SIZE, int(PLAQUE_ROOM / widest))
    return {"panel_text": {"text1": left_word, "text2": right_word}, "font_size": size,
            "maxleft": left_count, "maxright": right_count,
            "left_image_data": _group("left", left_file, left_count, _FACES[0]),
            "right_image_data": _group("right", right_file, right_count, _FACES[1])}


def describe(content):
    entries = {key: entry for key in table.keys(ACTIVITY) if (entry := _entry(content, key))}
    content.add("magic_long_short.plist", plist(entries))
    content.instruct("New_Small_Big", "Drag each word onto its group", at=(560, 700))
    content.serve(ACTIVITY, keys=entries)
