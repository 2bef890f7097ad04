"""The toys of the porthole and pool searches: a few that match the board among others that do not.

    toys, board = search_toys(content, key, activity, 12, 4, board_tag=10, fit=ToyFit(...), board_fit=...)
"""

from dataclasses import dataclass

import vocabulary
from kit.text import text_width, wrap
from vocabulary import Kind, Thing

LINE_HEIGHT = 1.25  # of the font size


@dataclass(frozen=True)
class ToyFit:
    """The room for a toy: a picture's scale, and the box that a word must fit at its font size."""

    picture_scale: float
    font_size: float
    wrap_width: float  # the label's own width, at which its text wraps
    width: float
    height: float
    most: float  # the largest scale of a word


def word_scale(words, fit):
    """One scale for all these words, so that size does not give the answer away."""
    def scale(word):
        lines = wrap(word, fit.font_size, fit.wrap_width)
        widest = max(text_width(line, fit.font_size) for line in lines)
        return min(fit.most, fit.width / widest, fit.height / (len(lines) * fit.font_size * LINE_HEIGHT))

    return round(min(map(scale, words)), 3)


def _voice(content, lesson, option):
    if lesson.kind is Kind.LETTER_SOUND:
        return vocabulary.letter_sound_file(content, option)
    return vocabulary.voice_file(content, option)


def _record(name, tag, scale, sound):
    return {"Name": name, "Pos_X": 0, "Pos_Y": 0, "Scale_X": scale, "Scale_Y": scale, "Tag": tag,
            "Sound": sound}


def search_entry(content, key, activity, count, matches, board_tag, fit, board_fit, pearl=None):
    """The entry of a key: "Object_1" .. "Object_<count>" and "Target". `pearl` names the one picture of
    every toy and of the board, for keys that tell toys by colour alone."""
    lesson = vocabulary.lesson_of(key, activity)
    right = vocabulary.right_options(lesson)
    wrong = vocabulary.wrong_options(lesson, count - matches)
    others = list(dict.fromkeys(wrong))
    tags = [tag for tag in range(1, len(others) + 2) if tag != board_tag]

    # The matches stand among the others; the screen shuffles the places in any case.
    marks = [index % (count // matches) == 0 and index // (count // matches) < matches for index in range(count)]
    options, toy_tags = [], []
    for is_match in marks:
        if is_match:
            options.append(right[toy_tags.count(board_tag) % len(right)])
            toy_tags.append(board_tag)
        else:
            option = wrong[len(options) - toy_tags.count(board_tag)]
            options.append(option)
            toy_tags.append(tags[others.index(option)])

    pictured = pearl or isinstance(right[0], Thing)
    target = right[0] if pictured and lesson.kind is not Kind.CATEGORY else lesson.word
    if pearl:
        names = [pearl] * count
        target_name = pearl
        scale, target_scale = fit.picture_scale, board_fit.picture_scale
    elif pictured:
        names = [vocabulary.picture_file(content, option) for option in options]
        if isinstance(target, Thing):
            target_name, target_scale = vocabulary.picture_file(content, target), board_fit.picture_scale
        else:
            target_name, target_scale = f"LABEL{target}", word_scale([target], board_fit)
        scale = fit.picture_scale
    else:
        names = [f"LABEL{option}" for option in options]
        scale = word_scale(options, fit)
        target_name, target_scale = f"LABEL{target}", word_scale([target], board_fit)

    entry = {f"Object_{number}": _record(name, tag, scale, _voice(content, lesson, option))
             for number, (name, tag, option) in enumerate(zip(names, toy_tags, options), 1)}
    entry["Target"] = _record(target_name, board_tag, target_scale, vocabulary.lesson_voice_file(content, lesson))
    return entry
