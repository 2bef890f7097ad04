"""The room, the tablet and the pairs of cards of `flashcard_alphabet`.

The second card turns over and is seen mirrored, so all writing is on the first.
"""

import table
import vocabulary
from activities.flash_and_picture.flash_cards import numbers, scenes
from activities.flash_and_picture.flash_cards.page import columns
from kit import shared
from kit.files import backdrop, picture, plist
from kit.palette import BLUE, CORAL, CREAM, MIST, NIGHT, ORANGE, SKY, TEAL, WHITE, darker, lighter
from kit.svg import circle, gradient, place, rect
from kit.text import text, text_width, wrap
from kit.things import thing
from kit.widgets import panel
from vocabulary import Kind

# One key serves as the opposite of both fat and thick.
_MEMBERS = {"thin_object": vocabulary.things("thin cat, thin book")}
_SAYINGS = {"float": "These things float", "sink": "These things sink", "happy": "They are happy",
            "sad": "They are sad"}


def _tablet():
    """The jigsaw is laid on it too, so its screen is plain."""
    return picture(920, 580, rect(0, 0, 920, 580, darker(TEAL), 56), rect(0, 0, 920, 571, TEAL, 56),
                   rect(28, 22, 864, 528, darker(TEAL, 0.3), 34),
                   rect(32, 26, 856, 520, gradient(lighter(SKY, 0.45), MIST), 30),
                   circle(14, 286, 6, NIGHT), rect(902, 256, 8, 60, lighter(TEAL, 0.6), 4))


def _room():
    toys = [thing(name, x, y, size) for name, x, y, size in (
        ("teddy-bear", 220, 600, 150), ("abacus", 900, 535, 150), ("books", 810, 640, 110),
        ("framed-picture", 880, 280, 150))]
    return backdrop(scenes.classroom(), toys)


def _writing_card(words, numeral=None):
    """As wide as its hops along the tablet allow."""
    lines = wrap(words, 60, 225)
    size = min(190 if len(words) == 1 else 76, *(220 / text_width(line, 1) for line in lines))
    if numeral:
        writing = [text(numeral, 130, 110, 160, ORANGE), text(words, 130, 230, 46, darker(BLUE), width=220)]
    else:
        rows = columns(len(lines), 1.2 * size * len(lines), 142)
        writing = [text(line, 130, y, size, darker(BLUE)) for line, y in zip(lines, rows)]
    return picture(260, 300, panel(0, 0, 260, 300, WHITE, ORANGE), writing)


def _picture_card(*art):
    return picture(360, 380, panel(0, 0, 360, 380, CREAM, CORAL), art)


def _things_card(members):
    """Up to five."""
    places = {1: [(180, 186)], 2: [(105, 130), (255, 245)], 3: [(180, 108), (102, 266), (258, 266)],
              4: [(x, y) for y in (108, 266) for x in (102, 258)],
              5: [(85, 90), (275, 90), (180, 186), (85, 282), (275, 282)]}[len(members)]
    size = {1: 290, 2: 170, 5: 105}.get(len(members), 140)
    return _picture_card([thing(vocabulary.source_of(member), x, y, size)
                          for member, (x, y) in zip(members, places)])


def _count_card(count):
    if count <= 5:
        return _things_card([numbers.counter_for(count)] * count)
    trays = numbers.counters(count)
    return _picture_card(place(trays.art, 28, 186 - 0.4 * trays.height, 0.8))


def _cards(content, key):
    """Each of the two cards as its picture and its voice."""
    lesson = vocabulary.lesson_of(key, "flashcard_alphabet")
    name = vocabulary.voice_file(content, lesson.word)
    if lesson.kind is Kind.NUMBER_NAME:
        return (_writing_card(lesson.word, str(lesson.subject)), name), (_count_card(lesson.subject), name)
    members, voice = (lesson.subject,), name
    if lesson.kind is Kind.LETTER:
        members = vocabulary.LETTERS[lesson.subject.lower()].things[:1]
        voice = vocabulary.voice_file(content, members[0])
    elif lesson.kind is Kind.CATEGORY:
        members = _MEMBERS.get(key, lesson.subject.members[:4])
        saying = f"{'These are' if len(members) > 1 else 'This is'} {lesson.word}"
        voice = shared.spoken(content, _SAYINGS.get(lesson.word, saying))
    return (_writing_card(lesson.word), name), (_things_card(members), voice)


def _entry(content, key):
    return {f"Image{number}": {"whichtype": 1, "ImageName": shared.by_its_art(content, "flash_card", card),
                               "scale": 1.0, "Imagesound": voice}
            for number, (card, voice) in enumerate(_cards(content, key), 1)}


def describe(content):
    entries = {key: _entry(content, key) for key in table.keys("flashcard_alphabet")}
    content.add_all({"flashcard.plist": plist(entries), "Flash_Card_3_background.jpg": _room(),
                     "Flash_Card_3_Ipad.png": _tablet()})
    content.instruct("flashcard_alphabet", "Tap the cards to hear them", at=(512, 680), delay=15)
    content.serve("flashcard_alphabet", keys=entries)
