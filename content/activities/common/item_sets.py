"""What a key puts on balloons, balls, boats and the like: right items, wrong ones, a target and its voices.

    items = item_set(content, key, "boat_view", wrong=4)
    entry = picked_entry(items, Fit(0.25, 120, 80), Fit(0.3, 160, 90))
"""

from dataclasses import dataclass, replace

import vocabulary
from kit.files import picture
from kit.palette import WHITE
from kit.text import text, text_width
from vocabulary import Kind, Thing
from vocabulary.files import PICTURE_SIZE

PICTURES, WORDS = 0, 1  # "which_type"
RIGHT_TAG, WRONG_TAG = 255, 254


@dataclass(frozen=True)
class Fit:
    """The room for an item: a picture's scale, and a word's greatest width and font size."""

    scale: float
    width: float
    font_size: float
    wraps: bool = False


@dataclass(frozen=True)
class ItemSet:
    """An item is the file of a 400 x 400 picture, or a word."""

    which_type: int
    right: tuple  # one, but for a category or a colour
    wrong: tuple
    target: str
    sound: str  # says what is sought, and so is the hint of a phonics key too

    def size(self, fit, *names):
        """One scale or font size for these items, or for all: size must not give the answer away."""
        if self.which_type == PICTURES:
            return fit.scale
        names = names or self.right + self.wrong
        lines = [line for name in names for line in (name.split() if fit.wraps else [name])]
        return float(int(min(fit.font_size, fit.width / max(text_width(line, 1) for line in lines))))

    def laid_out(self, pattern):
        """The names and tags for a pattern such as "RWRWW", where R is a right item and W a wrong one."""
        pools = {"R": self.right, "W": self.wrong}
        names = [pools[mark][pattern[:at].count(mark) % len(pools[mark])] for at, mark in enumerate(pattern)]
        return names, [RIGHT_TAG if mark == "R" else WRONG_TAG for mark in pattern]

    def showing(self, target):
        """For items that show nothing themselves: only the target's picture is seen."""
        return replace(self, which_type=PICTURES, right=(target,), wrong=(target,), target=target)


def white_letter(content, letter):
    """For the activities that tint the pictures of a "Hindi_" key."""
    art = text(letter, PICTURE_SIZE / 2, PICTURE_SIZE * 0.5, PICTURE_SIZE * 0.8, WHITE, PICTURE_SIZE * 0.9,
               outline=WHITE, outline_width=6)
    return content.share(f"white_{letter.encode().hex()}.png", picture(PICTURE_SIZE, PICTURE_SIZE, art))


def item_set(content, key, activity, wrong=4, things=vocabulary.picture_file, hindi=white_letter, texts=None):
    """The items of a key, or None if it does not say what it teaches.

    `things`, `hindi` and `texts` each make the picture of such an option; None leaves it a word.
    """
    lesson = vocabulary.lesson_of(key, activity)
    if not lesson:
        return None
    right = vocabulary.right_options(lesson)
    of_things = isinstance(right[0], Thing)
    pictured = things if of_things else hindi if lesson.kind is Kind.HINDI_LETTER else texts

    def name(option):
        return pictured(content, option) if pictured else option

    return ItemSet(PICTURES if pictured else WORDS, tuple(map(name, right)),
                   tuple(map(name, vocabulary.wrong_options(lesson, wrong))),
                   name(right[0] if of_things else lesson.word),
                   vocabulary.lesson_voice_file(content, lesson))


def picked_entry(items, fit, target_fit):
    """An entry for the games that draw by `ItemPickRule`. About half of its draws are right."""
    names, tags = items.laid_out("RWRWWW" if len(items.right) == 1 else "RWRWWRWWR")
    return {"which_type": items.which_type, "max_image": len(names) - 1, "image_name": names,
            "scale": [items.size(fit)] * len(names), "tag": tags,
            "Final_ans": [items.target, items.size(target_fit, items.target)],
            "Sound": items.sound, "hint_sound": items.sound}
