"""Every picture question on the road, at the house, in the pot and on the truck has one right answer."""

import plistlib
import re
import unittest

import vocabulary
from activities.themed_pot_truck import pot, truck
from activities.themed_road_house import questions
from builder.content import Content
from vocabulary import COLOURS, find_group, find_thing, number_name

_NUMBERS_BY_NAME = {number_name(number): str(number) for number in vocabulary.NUMBERS}


def _shown(option):
    """What a card shows: a thing's picture, or the text written on a blank card."""
    card = re.fullmatch(r"themed_card_(.+)\.png", option["imageName"])[1]
    if card == "blank":
        return option["Label"]["LabelName"]
    return find_thing(card.replace("_", " "))


def _group_named(word):
    return find_group(word) or find_group(word + "s")


def _among(shown, things):
    """Whether the card shows one of these things, or one that a child would take for one of them."""
    return any(shown == each or vocabulary.looks_alike(shown, each) for each in things if each is not None)


def _answers(caption, pictures, shown):
    """Whether what a card shows answers the caption, as a child who reads the caption would judge it."""
    text = shown if isinstance(shown, str) else shown.word
    if found := re.fullmatch(r"Find the (?:letter|word) (.+)", caption):
        return text == found[1]
    if found := re.fullmatch(r"Find (.+)", caption):
        if found[1] in _NUMBERS_BY_NAME:
            return text == _NUMBERS_BY_NAME[found[1]]
        word = found[1].removeprefix("the ")
        group = _group_named(word)
        # "Find the fruit" is answered by a banana too.
        return text == word or _among(shown, group.members if group else [find_thing(word)]) or (
            not isinstance(shown, str) and shown.category == word)
    if found := re.fullmatch(r"What comes after (\d+)\?", caption):
        return text == str(int(found[1]) + 1)
    if caption == "What comes next?":
        return text == re.fullmatch(r"themed_number_row_(\d+)\.png", pictures[0])[1]
    if found := re.fullmatch(r"Which word fits\?\s___ (\w+)(.*)", caption):
        # A blank that begins a sentence takes a capital, and the sentence its full stop.
        if found[2] and not (found[2].endswith(".") and text[0].isupper()):
            return False
        word = text.lower()
        return word == ("an" if found[1][0] in "aeiou" else "a") or (word == "the" and found[1] in ("sun", "moon"))
    if found := re.fullmatch(r"Which one (?:goes with|is) (.+)\?", caption):
        word = {"huge": "big"}.get(found[1], found[1])
        members = COLOURS[word].things if word in COLOURS else _group_named(word).members
        return _among(shown, members) or text == word
    raise AssertionError(f"no judge for the question {caption!r}")


def _questions():
    """Each question of the four lists, with where it comes from."""
    content = Content()
    for module in (questions, pot, truck):
        module.describe(content)
    for file in ("road_QueAns.plist", "house_QueAns.plist", "TijoryQueAns.plist"):
        for key, question in plistlib.loads(content.recipes[file].text.encode()).items():
            yield (file, key), question
    for key, series in plistlib.loads(content.recipes["CarRepairing_QueAns.plist"].text.encode()).items():
        for number, question in series.items():
            yield ("CarRepairing_QueAns.plist", key, number), question


class OneRightAnswer(unittest.TestCase):
    def test_only_the_right_card_answers_each_question(self):
        asked = 0
        for where, question in _questions():
            caption = question["Question"]["Que"]
            pictures = [picture["imageName"] for picture in question["NormalObject"].values()]
            options = [question["Answer"][f"Option{number}"] for number in range(1, len(question["Answer"]) + 1)]
            shown = [_shown(option) for option in options]
            self.assertNotIn(None, shown, where)
            answering = [number for number, each in enumerate(shown, 1) if _answers(caption, pictures, each)]
            self.assertEqual(answering, [question["RightAns"]], (where, caption, shown))
            asked += 1
        self.assertGreater(asked, 300)
