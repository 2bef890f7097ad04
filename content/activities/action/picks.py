"""What the climbing games share of their data: the things to pick, as their lists record them."""

import re

import table
import vocabulary
from activities.common.item_sets import PICTURES, item_set
from vocabulary import Kind


def _taught_by(key, activity):
    """The key and activity whose lesson a key gives: its own, or for a key that says nothing ("Game_12"),
    that of the nearest worksheet before its first that says something."""
    if vocabulary.lesson_of(key, activity):
        return key, activity
    if not re.fullmatch(r"Game_\d+", key):
        return None  # it says something that the vocabulary cannot show truthfully
    first = min(row.number for row in table.rows(activity) if key in row.keys)
    for row in reversed(table.rows()):
        if row.number < first:
            for earlier in row.keys:
                if vocabulary.lesson_of(earlier, row.activity):
                    return earlier, row.activity
    return None


def pick_items(content, key, activity, wrong):
    """The items of a key: words where its lesson is of words or number names, and pictures otherwise."""
    taught = _taught_by(key, activity)
    if not taught:
        return None
    lesson = vocabulary.lesson_of(*taught)
    words = lesson.kind in (Kind.WORD, Kind.NUMBER_NAME)
    return item_set(content, *taught, wrong=wrong, texts=None if words else vocabulary.picture_file)


def pick_object(items, name, tag, picture_scale, word_scale):
    """A thing to pick: a picture at its scale, or a word behind "LABEL"."""
    pictured = items.which_type == PICTURES
    scale = picture_scale if pictured else word_scale
    return {"Name": name if pictured else "LABEL" + name, "Pos_X": 0, "Pos_Y": 0, "Scale_X": scale,
            "Scale_Y": scale, "Tag": tag, "Sound": ""}
