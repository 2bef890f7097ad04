"""select_answer: two boards in a garden, each with a group of pictures and an empty name plate."""

import math

import table
import vocabulary
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import BROWN, CORAL, CREAM, GOLD, SAND, TEAL, WHITE, WOOD, lighter
from kit.sound import voice
from kit.svg import place, polygon, rect
from kit.text import text, text_width
from kit.things import thing
from kit.widgets import panel
from vocabulary import Kind

ACTIVITY = "select_answer"

_BOARDS_X = (357, 690)
_GROUP_Y = 412
_GROUP_WIDTH, _GROUP_HEIGHT = 264, 310
_COUNTED = vocabulary.things("apple, fish, ladybug, balloon, strawberry")
_AMOUNTS = {"one": 1, "few": 3, "less": 3, "more": 8, "many": 12}


def _garden():
    return [scenery.sky(), scenery.cloud(930, 110, 170), scenery.cloud(90, 270, 140), scenery.hills(430),
            scenery.tree(950, 560, 290, fruit=CORAL), scenery.bush(70, 520, 150),
            scenery.flowers(5, 860, 620, 150, 120)]


def _board(x, rim):
    """The dashes show where the word goes."""
    posts = [rect(x + side * 100 - 10, 130, 20, 60, WOOD) for side in (-1, 1)]
    slot = rect(x - 130, 88, 260, 68, WHITE, 20, stroke=lighter(rim), stroke_width=4, stroke_dasharray="13 9")
    return [posts, panel(x - 158, 176, 316, 364, CREAM, rim),
            panel(x - 148, 70, 296, 110, WHITE, rim, 34), slot]


def _background():
    trays = [panel(x - 148, 648, 296, 108, SAND, GOLD, 50, 8) for x in (345, 680)]
    return backdrop(_garden(), [_board(x, rim) for x, rim in zip(_BOARDS_X, (CORAL, TEAL))], trays)


def _intro():
    """A signpost in the garden, shown before every pair of words: its two arms carry empty name plates in the
    boards' colours, so it belongs to any pair. It begins 34 units low, so its top is plain sky."""
    def sign(y, colour, side):
        outline = [(side * x, dy) for x, dy in ((-120, -42), (130, -42), (178, 0), (130, 42), (-120, 42))]
        slot = rect(side * 20 - 96, -24, 192, 48, WHITE, 16, stroke=lighter(colour), stroke_width=4,
                    stroke_dasharray="13 9")
        return place([polygon(outline, colour, 10), slot], 512, y, rotate=-4 * side)

    return backdrop(scenery.sky(), scenery.rainbow(512, 520, 400, 22), scenery.hills(470),
                    scenery.flowers(14, 60, 620, 900, 110), rect(496, 230, 32, 390, BROWN, 12),
                    sign(310, CORAL, -1), sign(436, TEAL, 1), thing("butterfly", 250, 420, 90, rotate=-12),
                    thing("butterfly", 790, 330, 70, flip=True, rotate=10))


def _sides(key, turn):
    """The word, the thing and the count of both groups. `turn` is the key's place in its list."""
    counted = _COUNTED[turn % len(_COUNTED)]
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    if not lesson:
        numbers = [vocabulary.lesson_of(half) for half in key.split("_")]
        return [(number.word, counted, number.subject) for number in numbers]
    if lesson.kind is Kind.CATEGORY:
        return [(member.word, member, 1) for member in lesson.subject.members]
    if lesson.subject[0].word in _AMOUNTS:
        return [(side.word, counted, _AMOUNTS[side.word]) for side in lesson.subject]
    return [(side.word, side.members[turn % len(side.members)], 1) for side in lesson.subject]


def _columns(count):
    return 1 if count == 1 else 2 if count <= 6 else 3 if count <= 12 else 4


def _group(content, side, x, word, shown, count, largest):
    """Both groups are drawn at the size that the larger allows, so that more also looks more."""
    columns = _columns(largest)
    cell = min(_GROUP_WIDTH / columns, _GROUP_HEIGHT / math.ceil(largest / columns))
    if word == "small" and shown.category != "comparison":  # or the ant would be as big as the elephant
        cell *= 0.35
    rows = math.ceil(count / columns)
    xs, ys = {}, {}
    for index in range(count):
        row, column = divmod(index, columns)
        in_row = min(columns, count - row * columns)
        xs[f"Item{index + 1}_x"] = round(x + cell * (column - (in_row - 1) / 2))
        ys[f"Item{index + 1}_y"] = round(_GROUP_Y - cell * (row - (rows - 1) / 2))
    return {f"max{side}": count,
            f"{side}_image_data": {f"{side}_image_name": vocabulary.picture_file(content, shown),
                                   "PositionX": xs, "PositionY": ys, "scale": round(cell * 0.94 / 400, 3)}}


def _entry(content, key, turn):
    sides = _sides(key, turn)
    if turn % 2:  # or the first word would always go left
        sides.reverse()
    (first, *_), (second, *_) = sides
    widest = max(text_width(word, 1) for word in (first, second))
    entry = {"panel_text": {"text1": first, "text2": second}, "font_size": min(54, int(240 / widest))}
    largest = max(count for *_, count in sides)
    for side, x, group in zip(("left", "right"), _BOARDS_X, sides):
        entry |= _group(content, side, x, *group, largest)
    return entry


def describe(content):
    content.add("Answer_Selection_background_2.jpg", _background())
    content.add("select_answer_background.jpg", _intro())
    # Never seen. A word's box is 302 wide, so with this width each board takes the drops on its own half.
    content.add("ans_select_penal.png", picture(32, 280, rect(0, 0, 32, 280, WHITE)))
    content.share("select a right answer and drag it to right place.ogg",
                  voice("Select the right answer, and drag it to the right place."))
    # Both the naming game and the picture question show it: the top strip, between the owl and the menu tab, is
    # clear on both.
    content.instruct("select_answer", "Find the right answer", at=(296, 735), size=29)

    turns = {key: turn for row in table.rows(ACTIVITY) for turn, key in enumerate(row.keys)}
    content.add("select_ans.plist", plist({key: _entry(content, key, turn) for key, turn in turns.items()}))
    content.serve(ACTIVITY, keys=turns)
