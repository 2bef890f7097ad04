"""The balls of the football worksheets, and what they carry."""

import table
import vocabulary
from activities.common.item_sets import WORDS, Fit, ItemSet, item_set, picked_entry
from kit.files import picture, plist
from kit.palette import INK, RED, STONE, WHITE, YELLOW
from kit.sound import voice
from kit.svg import circle, clip, line, place, polar, polygon
from kit.text import text, text_width

ACTIVITY = "football_worksheet"
BALL = 190
ON_BALL = Fit(0.31, 128, 90)
ON_BOARD = Fit(0.38, 176, 88)
# The board gives a word a thick outline of any colour, which drowns smaller letters. Those become pictures.
SMALLEST_ON_BOARD = 60

# The key-list form has no worksheet yet. These are words for it to complete, by the letter that they lack.
_GAPS = {"cat": "c", "sun": "s", "bus": "b"}


def _ball(patches=INK):
    """About (0, 0). White, to be tinted, and with its patches at the rim, clear of what it carries."""
    disc = circle(0, 0, 92, WHITE)
    patch = polygon([polar(0, -98, 31, 180 + 72 * corner) for corner in range(5)], patches, 2)
    seams = line([(0, -46), (0, -68), (-26, -84), polar(0, 0, 88, -54)], "#dedce4", 3)
    middle = polygon([polar(0, 0, 46, 72 * corner) for corner in range(5)], "#eeedf2", 2)
    return [disc, middle, clip([place([seams, patch], rotate=72 * corner) for corner in range(5)], disc),
            circle(0, 0, 92, None, stroke=patches, stroke_width=4)]


def _size_sign(content, word):
    """Both sizes, with a ring about the one that is sought."""
    balls = {"big": (120, 150, 1), "small": (316, 180, 0.62)}
    x, y, scale = balls[word]
    art = [[place(_ball(), *spot) for spot in balls.values()],
           circle(x, y, 92 * scale + 16, None, stroke=YELLOW, stroke_width=14), text(word, 200, 330, 120, YELLOW)]
    return content.add(f"football_{word}.png", picture(400, 400, art))


def _lettering(content, words):
    lines = words.split()
    size = min(150, 370 / max(text_width(each, 1) for each in lines))
    art = [text(each, 200, 200 + 1.1 * size * (index - (len(lines) - 1) / 2), size, RED, outline=WHITE)
           for index, each in enumerate(lines)]
    return content.share(f"football_word_{words.encode().hex()}.png", picture(400, 400, art))


def _items(content, key):
    if key.startswith("color_"):
        return item_set(content, key, ACTIVITY, things=None).showing("football_target.png")
    if key.startswith("select_"):
        sign = _size_sign(content, vocabulary.lesson_of(key).word)
        return item_set(content, key, ACTIVITY, things=None).showing(sign)
    items = item_set(content, key, ACTIVITY)
    if items.which_type == WORDS and items.size(ON_BOARD, items.target) < SMALLEST_ON_BOARD:
        return item_set(content, key, ACTIVITY, texts=_lettering)
    return items


def _gap_entry(content, word, letter):
    # None of the wrong letters makes another word.
    items = ItemSet(WORDS, (letter,), tuple("ijz"), word.replace(letter, "_", 1),
                    vocabulary.voice_file(content, word))
    return picked_entry(items, ON_BALL, Fit(0.3, 176, 64))


def describe(content):
    content.add_all({
        "Foot_boll.png": picture(BALL, BALL, place(_ball(), BALL / 2, BALL / 2)),
        "Foot_boll_temp.png": picture(BALL, BALL, place(_ball(STONE), BALL / 2, BALL / 2)),
        "football_target.png": picture(400, 400, place(_ball(), 200, 200, 2)),
        "Select the right football and make a goal.ogg": voice("Select the right football, and make a goal."),
        "hit the right football and complete the word.ogg": voice("Hit the right football, and complete the word."),
    })
    entries = {key: picked_entry(_items(content, key), ON_BALL, ON_BOARD) for key in table.keys(ACTIVITY)}
    content.add("football_pop.plist", plist(entries))
    content.add("football_pop_blank.plist",
                plist({word: _gap_entry(content, word, letter) for word, letter in _GAPS.items()}))
    content.instruct("football_worksheet", "Tap the right ball to score", at=(500, 672))
    content.serve(ACTIVITY, keys=entries)
