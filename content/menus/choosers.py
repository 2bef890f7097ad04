"""The panel, boxes and title board of the three choosers."""

from kit.files import picture
from kit.palette import (BLUE, CREAM, GOLD, MIST, NIGHT, ORANGE, RED, SAND, SKY, WHITE, YELLOW, darker,
                         lighter, mix)
from kit.scenery import cloud
from kit.svg import clip, gradient, rect, star
from kit.things import thing
from kit.widgets import panel

# Names are white in one chooser and black in the other, so both boxes are of a middle tone.
_TOPIC = darker(mix(RED, ORANGE, 0.15), 0.14)
_SUBTOPIC = mix(BLUE, NIGHT, 0.36)


def tile(size, art):
    """An icon: `art(x, y, size)` on a white ground, which lifts it off its box."""
    return picture(size, size, rect(0, 0, size, size, WHITE, size * 0.22),
                   art(size / 2, size / 2, size * 0.84))


def _box(width, height, colour, name_top):
    face = rect(0, 0, width, height - 4, colour, 22)
    return picture(width, height, rect(0, 4, width, height - 4, darker(colour, 0.3), 22), face,
                   clip(rect(0, 0, width, name_top, lighter(colour, 0.22)), face))


def _panel():
    """The list's white scroll bar runs in the groove on the right."""
    return picture(810, 650, panel(0, 0, 810, 650, CREAM, GOLD, 56, 14),
                   rect(767.5, 108, 14, 502, mix(GOLD, SAND, 0.4), 7))


def _subject_box():
    """The island floats on the left; the name is written about x 500."""
    view = rect(8, 8, 604, 184, gradient(SKY, MIST), 28)
    clouds = [cloud(70, 60, 110, opacity=0.8), cloud(95, 165, 150, opacity=0.6)]
    return picture(620, 206, panel(0, 0, 620, 206, MIST, BLUE, 36, 8), view, clip(clouds, view),
                   panel(402, 69, 196, 72, CREAM, GOLD, 34, 5))


def describe(content):
    content.add_all({
        "TopicSelection_Popup.png": _panel(),
        "MainSubTitle.png": picture(520, 96, panel(0, 0, 520, 96, WHITE, ORANGE, 46, 8)),
        "Achivement_Symbol.png": picture(64, 64, thing("trophy", 32, 30, 58)),
        "Subject_Box.png": _subject_box(),
        "Topic_Box.png": _box(164, 186, _TOPIC, 122),
        "SubTopicBox.png": _box(168, 162, _SUBTOPIC, 112),
        "SubTopicBg.png": picture(490, 180, rect(0, 0, 490, 180, SAND)),
        "Topic_Line.png": picture(6, 536, rect(0, 0, 6, 536, mix(GOLD, SAND, 0.4), 3)),
        "IconNEW.png": tile(100, lambda x, y, size: [star(x, y + 3, size / 2, GOLD),
                                                     star(x, y + 3, size * 0.4, YELLOW)]),
    })
