"""Question_Answer: a board in the meadow, with things to count or a plant whose part is to be picked."""

import math

import table
import vocabulary
from activities.flash_and_picture.wording import plural
from kit import scenery
from kit.files import picture, plist
from kit.palette import (BLUE, BROWN, CREAM, FOREST, GOLD, GREEN, INK, MIST, NIGHT, ORANGE, PINK, PURPLE,
                         SAND, WHITE, WOOD, channels, lighter, mix)
from kit.svg import circle, path, place, polar, rect, stroke
from kit.text import text_width
from kit.things import thing
from kit.widgets import panel, symbol
from vocabulary import Kind

ACTIVITY = "Question_Answer"

_X, _Y = 577, 420  # the middle of the board
_ROOM = (560, 336)  # on it
_BOX = (116, 108)
_COUNTED = vocabulary.things("apple, ladybug, tomato, strawberry, balloon, orange, ball")
_PARTS = vocabulary.things("root, leaf, flower, plant fruit")
_PART_AT = {"root": (0, 116), "leaf": (-62, 20), "flower": (0, -112), "fruit": (72, -12)}


def _scene():
    width, height = _BOX
    return {
        "Question_Ans_cloud.png": picture(180, 110, scenery.cloud(90, 55, 176)),
        "Question_Ans_tree.png": picture(260, 310, scenery.tree(130, 296, 290)),
        "Question_Ans_tree2.png": picture(250, 560, scenery.pine(160, 540, 270)),
        "Question_Ans_sun.png": picture(170, 170, scenery.sun(85, 85, 46)),
        "Question_Ans_penal.png": picture(560, 96, panel(0, 0, 560, 96, CREAM, ORANGE, 40, 8)),
        # The legs stand at the board's ends, clear of the instruction written between board and question.
        "question_board.png": picture(620, 600, [rect(x, 400, 24, 146, WOOD, 8) for x in (14, 582)],
                                      panel(0, 104, 620, 392, WHITE, WOOD)),
        "question_number_box.png": picture(width, height,
                                           panel(0, 0, width, height, mix(NIGHT, PURPLE), WHITE, 28, 6)),
        "question_picture_box.png": picture(width, height, panel(0, 0, width, height, CREAM, PURPLE, 28, 6)),
    }


def _tray(content, counted, count):
    """Ten places in two rows, so that large numbers are counted in tens."""
    art = [thing(vocabulary.source_of(counted), 48 + 71 * (index % 5), 44 + 70 * (index // 5), 64)
           for index in range(count)]
    tray = rect(3, 3, 374, 152, MIST, 22, stroke=lighter(BLUE), stroke_width=6)
    return content.share(f"tray_{counted.name}_{count}.png", picture(380, 158, tray, art))


def _grid(names, columns, aspect, largest):
    """Pictures in rows on the board, as (name, size, x, y). `aspect` is their height over their width."""
    rows = math.ceil(len(names) / columns)
    cell = min(largest, _ROOM[0] / columns, _ROOM[1] / rows / aspect)
    return [(name, cell * 0.95, _X + cell * (index % columns - (columns - 1) / 2),
             _Y - cell * aspect * (index // columns - (rows - 1) / 2)) for index, name in enumerate(names)]


def _counting(content, lesson):
    count = lesson.subject
    counted = _COUNTED[count % len(_COUNTED) - 1]
    if count <= 10:
        columns = count if count <= 3 else math.ceil(count / 2)
        pictures = _grid([vocabulary.picture_file(content, counted)] * count, columns, 1, 240)
    else:
        trays = [_tray(content, counted, min(10, count - start)) for start in range(0, count, 10)]
        pictures = _grid(trays, 1 if count <= 20 else 2 if count <= 60 else 3, 0.45, 400)
    return f"How many {plural(counted)}?", pictures, [lesson.word, *vocabulary.wrong_options(lesson, 3)]


def _plant(content, part):
    """A whole plant, with a ring around one part and an arrow to it."""
    x, y = _PART_AT[part.word]
    side = -1 if x < 0 else 1
    art = [rect(-250, 76, 500, 88, BROWN, 22),
           stroke("M0 76V152M0 90Q-22 96-34 124M0 96Q24 100 36 126M0 120L-16 142M0 124L16 144", SAND, 7),
           stroke("M0 76V-100M0 50L-30 34M0-30Q50-76 72-40", FOREST, 10),
           path("M-26 38Q-84 60-102-4Q-40-16-26 38Z", GREEN), stroke("M-28 36L-80 10", FOREST, 4),
           [circle(*polar(0, -112, 23, angle), 17, PINK) for angle in range(0, 360, 72)],
           circle(0, -112, 13, GOLD), thing("tomato", 72, -12, 68),
           circle(x, y, 52, None, stroke=PURPLE, stroke_width=7),
           symbol("next" if side < 0 else "back", x + side * 104, y, 90, PURPLE)]
    return content.share(f"question_plant_{part.word}.png", picture(520, 344, place(art, 260, 172)))


def _plant_part(content, lesson):
    part = lesson.subject
    others = [other for other in _PARTS if other != part]
    return f"Which one is the {part.word}?", [(_plant(content, part), 520, _X, _Y)], [part, *others]


def _option(content, option):
    is_text = isinstance(option, str)
    return {"PanalBox": "question_number_box.png" if is_text else "question_picture_box.png",
            "BoxItem": option if is_text else vocabulary.picture_file(content, option),
            "SoundName": vocabulary.voice_file(content, option),
            "PosX": _BOX[0] // 2, "PosY": _BOX[1] // 2 + 3, "Size": 64 if is_text else 80, "Lable": is_text}


def _entry(content, key):
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    question, pictures, options = (_counting if lesson.kind is Kind.NUMBER else _plant_part)(content, lesson)
    size = min(44, int(470 / text_width(question, 1)))
    red, green, blue = channels(INK)
    # The question starts at the left of a line 480 wide; this puts it in the middle of its panel.
    x = round(_X + 240 - text_width(question, size) / 2)
    pictures = [("question_board.png", 620, _X, _Y - 4), *pictures]
    return {
        "RightAns": 1,
        "Question": {"Que": question, "QueSize": size, "PosX": x, "PosY": 129,
                     "Red": red, "Blue": blue, "Green": green},
        "NormalObject": {f"Image{number}": {"imageName": name, "ImageSize": round(side),
                                            "PosX": round(at_x), "PosY": round(at_y)}
                         for number, (name, side, at_x, at_y) in enumerate(pictures, 1)},
        "Answer": {f"Option{number}": _option(content, option) for number, option in enumerate(options, 1)},
    }


def describe(content):
    content.add_all(_scene())
    keys = table.keys(ACTIVITY)
    content.add("Question_Answer.plist", plist({key: _entry(content, key) for key in keys}))
    content.serve(ACTIVITY, keys=keys)
