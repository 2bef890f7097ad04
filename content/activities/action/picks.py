"""What the climbing games share of their data: the things to pick, as their lists record them."""

import vocabulary
from activities.common.item_sets import PICTURES, item_set
from vocabulary import Kind


def pick_items(content, key, activity, wrong):
    """The items of a key: words where the key teaches words or number names, and pictures otherwise."""
    lesson = vocabulary.lesson_of(key, activity)
    if not lesson:
        return None
    words = lesson.kind in (Kind.WORD, Kind.NUMBER_NAME)
    return item_set(content, key, activity, wrong=wrong, texts=None if words else vocabulary.picture_file)


def pick_object(items, name, tag, picture_scale, word_scale):
    """A thing to pick: a picture at its scale, or a word behind "LABEL"."""
    pictured = items.which_type == PICTURES
    scale = picture_scale if pictured else word_scale
    return {"Name": name if pictured else "LABEL" + name, "Pos_X": 0, "Pos_Y": 0, "Scale_X": scale,
            "Scale_Y": scale, "Tag": tag, "Sound": ""}
