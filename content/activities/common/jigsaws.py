"""The pictures and the records of the jigsaws. A frame and a landscape make every piece unlike the others."""

import vocabulary
from kit import scenery
from kit.files import picture
from kit.palette import (BLUE, CORAL, GRASS, INK, LILAC, LIME, MIST, ORANGE, PURPLE, SAND, SKY, STONE, TEAL,
                         WATER, WHITE, YELLOW, lighter)
from kit.sound import voice
from kit.svg import circle, clip, place, rect, stroke
from kit.text import text, text_width
from kit.things import sticker
from vocabulary import Kind

WIDTH, HEIGHT = 360, 300

# The sky's top and bottom, the far and the near ground, and the frame. A deep sky shows a piece's edges.
_MEADOW = (BLUE, SKY, LIME, GRASS, CORAL)
_SEA = (ORANGE, SAND, WATER, BLUE, TEAL)
_SNOW = (PURPLE, LILAC, MIST, WHITE, BLUE)
_BEACH = (BLUE, SKY, WATER, SAND, CORAL)
_SUNSET = (ORANGE, SAND, LIME, GRASS, PURPLE)  # behind what is blue
_SHOWER = (lighter(INK, 0.4), STONE, LIME, GRASS, TEAL)
_SETTINGS = {"sea animal": _SEA, "winter": _SNOW, "sweater": _SNOW, "gloves": _SNOW, "summer": _BEACH,
             "rainy season": _SHOWER,
             **dict.fromkeys(("bluebird", "blueberry", "square", "cube", "up", "aeroplane", "van"), _SUNSET)}
_SEASONS = {"winter": "sweater, snowman, snowflake", "summer": "ice cream, sun, watermelon",
            "rainy season": "frog, umbrella, snail"}


def _landscape(setting, sunny):
    top, bottom, far, near, _ = setting
    return [scenery.sky(top, bottom, WIDTH, HEIGHT), scenery.cloud(308, 46, 70),
            scenery.sun(48, 48, 20) if sunny else scenery.cloud(52, 48, 60),
            scenery.hills(205, (far, near), WIDTH, HEIGHT)]


def _trimmings(setting):
    if setting in (_MEADOW, _SUNSET):
        return [scenery.flower(38, 278, 56), scenery.bush(322, 282, 66), scenery.flower(300, 284, 34, YELLOW)]
    if setting is _SHOWER:
        return [stroke(f"M{x} {y}l-5 14", SKY, 4) for x, y in scenery.scatter(30, 14, 70, WIDTH - 28, 120)]
    return [circle(*bubble, WHITE, opacity=0.7) for bubble in ((40, 256, 10), (62, 274, 6), (324, 266, 8))]


def _caption(words, x):
    width = min(text_width(words, 26), 190) + 28
    return [rect(x - width / 2, 250, width, 36, WHITE, 18), text(words, x, 267, 26, INK, 190)]


def _shown(thing, x, y, size):
    return sticker(vocabulary.source_of(thing), x, y, size, edge=4)


def _subject(lesson):
    if lesson.kind is Kind.OPPOSITE:
        return [[_shown(side.members[0], x, 164, 156), _caption(side.word, x)]
                for side, x in zip(lesson.subject, (96, 264))]
    if lesson.kind is Kind.CATEGORY:
        spots = ((62, 196, 92), (180, 140, 170), (300, 180, 88))
        members = vocabulary.things(_SEASONS[lesson.word])
        return [[_shown(each, *spot) for each, spot in zip(members, spots)], _caption(lesson.word, 180)]
    return [_shown(lesson.subject, 180, 134, 216), _caption(lesson.word, 180)]


def picture_file(content, lesson, scale=1):
    """Of a thing, a shape, a season or two opposites; smaller by `scale` where a panel has less room."""
    word = lesson.subject[0].word if lesson.kind is Kind.OPPOSITE else lesson.word
    setting = _SETTINGS.get(word) or _SETTINGS.get(getattr(lesson.subject, "category", ""), _MEADOW)
    sunny = setting in (_MEADOW, _SEA) and lesson.word not in ("sun", "sky")
    trimmings = lesson.kind is not Kind.OPPOSITE and _trimmings(setting)
    inside = rect(8, 8, WIDTH - 16, HEIGHT - 16, WHITE, 16)
    art = [rect(0, 0, WIDTH, HEIGHT, setting[-1], 22),
           clip([_landscape(setting, sunny), trimmings, _subject(lesson)], inside)]
    name = getattr(lesson.subject, "name", lesson.word).replace(" ", "-")
    if scale != 1:
        return content.share(f"jigsaw_{name}_{round(scale * 100)}.png",
                             picture(WIDTH * scale, HEIGHT * scale, place(art, scale=scale)))
    return content.share(f"jigsaw_{name}.png", picture(WIDTH, HEIGHT, art))


def _places(middle, count, scale):
    rows = 1 if count == 2 else 2
    columns = count // rows
    return [(middle[0] + WIDTH * scale * ((column + 0.5) / columns - 0.5),
             middle[1] - HEIGHT * scale * ((row + 0.5) / rows - 0.5))
            for row in range(rows) for column in range(columns)]


def record(file, middle, slots, scale=1):
    """A piece for each start slot, of a picture that lies about `middle`, in the app's coordinates."""

    def axes(prefix, points):
        return {f"{prefix}{axis}": {f"pos{axis}{number}": round(point[index])
                                    for number, point in enumerate(points, 1)}
                for index, axis in enumerate("xy")}

    return {"image_name": file, "max_part": len(slots), **axes("Position", _places(middle, len(slots), scale)),
            **axes("panel_Position", slots)}


def describe(content):
    content.add("Come on children.let’s solve this jigsaw puzzle.ogg",
                voice("Come on, children! Let's solve this jigsaw puzzle."))
