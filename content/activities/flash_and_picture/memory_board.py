"""The memory board: cards on a picnic blanket in a meadow, over a bar that fills towards a star."""

import table
import vocabulary
from activities.common.memory_cards import card_of, dots_card, record
from activities.common.open_sky import DEEP_SKY
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import (BLUE, BROWN, CORAL, CREAM, FOREST, GOLD, LIME, ORANGE, PINK, PURPLE, SAND, TEAL,
                         WHITE, YELLOW, darker, lighter)
from kit.svg import circle, clip, gradient, rect, star
from kit.widgets import panel, symbol

ACTIVITY = "FlipCards_Pattern_1"
CARD = 134
MOST_THINGS = 5  # a range of numbers is shown whole


def _blanket():
    cloth = rect(56, 116, 912, 580, CREAM, 40)
    stripes = ([rect(x, 116, 48, 580, SAND, opacity=0.45) for x in range(104, 968, 96)]
               + [rect(56, y, 912, 48, SAND, opacity=0.45) for y in range(142, 696, 96)])
    return [rect(46, 116, 932, 598, FOREST, 50, opacity=0.3), rect(46, 106, 932, 600, WHITE, 50), cloth,
            clip(stripes, cloth)]


def _meadow():
    return backdrop(scenery.sky(DEEP_SKY), scenery.sun(950, 62, 36), scenery.cloud(90, 60, 130),
                    scenery.hills(170), _blanket(), scenery.flowers(4, 10, 735, 210, 25),
                    scenery.flowers(6, 760, 735, 250, 25, seed=2))


def _back(colour):
    corners = [scenery.sparkle(x, y, 8) for x in (24, CARD - 24) for y in (23, CARD - 27)]
    return picture(CARD, CARD, panel(0, 0, CARD, CARD, colour, lighter(colour, 0.35), 22, 6), corners,
                   circle(67, 65, 36, darker(colour, 0.15)), symbol("question", 67, 65, 66))


def _bar():
    track = [panel(45, 9, 435, 50, darker(SAND, 0.25), WHITE, 25, 6), star(482, 33, 33, BROWN),
             star(482, 33, 29, YELLOW)]
    return {"FlipCard_progress_bg.png": picture(520, 64, track),
            "FlipCard_progress.png": picture(400, 30, rect(0, 0, 400, 30, gradient(LIME, FOREST), 15))}


def _pairs(content, key):
    if key == "MY_PAIRS":
        return [[card_of(content, each) for each in pair] for pair in vocabulary.PAIRS]
    if key.startswith("NUMBER_HAND"):
        return [(card_of(content, str(count)), dots_card(content, count)) for count in range(1, 11)]
    return [(card_of(content, option),) * 2 for option in _options(key)]


def _options(key):
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    if lesson is None:
        return vocabulary.things("ball, kite, teddy bear, drum, umbrella, car, balloon, robot")
    if lesson.kind is vocabulary.Kind.OPPOSITE:
        return [member for side in lesson.subject for member in side.members[:2]]
    members = lesson.subject.members
    return members[:MOST_THINGS] if isinstance(members[0], vocabulary.Thing) else members


def describe(content):
    backs = (CORAL, BLUE, TEAL, PURPLE, ORANGE, darker(PINK, 0.1))
    entries = {key: record(_pairs(content, key)) for key in table.keys(ACTIVITY)}
    content.add_all({
        "Flip_card_BG.jpg": _meadow(),
        "FlipCard_blank_icon.png": picture(CARD, CARD, panel(0, 0, CARD, CARD, WHITE, GOLD, 22, 4)),
        **{f"FlipCard_back_icon_{number}.png": _back(colour) for number, colour in enumerate(backs, 1)},
        **_bar(),
        "Flip_The_Cards.plist": plist(entries),
    })
    content.instruct("Tijori_Worksheet_MatchCard", "Flip the cards to find the pairs", at=(512, 700))
    content.serve(ACTIVITY, keys=entries)
