"""The pages of `Flash_Card`: which kind each key gets."""

import table
from activities.flash_and_picture.flash_cards import body, groups, letters, numbers, things
from kit.files import plist
from kit.sound import voice
from vocabulary import Kind, lesson_of

_OF_THEIR_OWN = {
    "FC_BODY_PARTS_FACE": body.face_page,
    "FC_BODY_PARTS_BOY": body.body_page,
    "FC_FULL_HALF_EMPTY": things.glasses_page,
    "FC_PLANT": things.growing_page,
}
_BY_PREFIX = {"FC_NUMBER_HAND_": numbers.hand_page, "FC_TENS_UNIT_": numbers.tens_and_units_page}
_BY_KIND = {
    Kind.THING: things.thing_page,
    Kind.SHAPE: things.thing_page,
    Kind.COLOUR: things.colour_page,
    Kind.CATEGORY: groups.group_page,
    Kind.LETTER: letters.letter_page,
    Kind.HINDI_LETTER: letters.hindi_page,
    Kind.NUMBER: numbers.number_page,
}


def _page(content, key):
    if key in _OF_THEIR_OWN:
        return _OF_THEIR_OWN[key](content)
    lesson = lesson_of(key, "Flash_Card")
    if lesson.kind is Kind.OPPOSITE:
        return groups.opposites_page(content, lesson)
    if lesson.kind is Kind.THING and lesson.subject.category == "body part":
        return body.part_page(content, lesson.subject)
    compose = _BY_PREFIX.get(key.rstrip("0123456789"), _BY_KIND[lesson.kind])
    return compose(content, lesson.subject)


def describe(content):
    entries = {key: _page(content, key).entry() for key in table.keys("Flash_Card")}
    content.add("flash_card.plist", plist(entries))
    content.add("Lets learn from flash card.ogg", voice("Let's learn from flash cards!"))
    content.instruct("Flash_Card", "Tap the pictures and words to hear them", at=(600, 28), size=30)
    content.serve("Flash_Card", keys=entries)
