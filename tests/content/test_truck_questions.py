"""The questions that the truck asks one after another."""

import plistlib
import unittest

from activities.themed_pot_truck import truck
from builder.content import Content
from kit.text import text_width


class TruckQuestions(unittest.TestCase):
    def test_a_series_asks_different_questions_whose_options_are_alike(self):
        content = Content()
        truck.describe(content)
        series = plistlib.loads(content.recipes["CarRepairing_QueAns.plist"].text.encode())
        for key, questions in series.items():
            asked = []
            for question in questions.values():
                options = [option["Label"]["LabelName"] for option in question["Answer"].values()]
                right = options[question["RightAns"] - 1]
                pictures = tuple(picture["imageName"] for picture in question["NormalObject"].values())
                asked.append((question["Question"]["Que"], pictures, right))
                # Digits among words, or words among digits, would give the answer away.
                self.assertEqual(len({option.isdigit() for option in options}), 1, (key, options))
            self.assertGreater(len(asked), 1, key)
            self.assertEqual(len(set(asked)), len(asked), key)

    def test_each_line_of_a_question_fits_the_board_unbroken(self):
        """The board wraps a line wider than its 450 units, and would leave its last word alone below it."""
        content = Content()
        truck.describe(content)
        series = plistlib.loads(content.recipes["CarRepairing_QueAns.plist"].text.encode())
        for key, questions in series.items():
            for question in questions.values():
                for line in question["Question"]["Que"].split("\n"):
                    self.assertLessEqual(text_width(line, question["Question"]["QueSize"], bold=False), 450,
                                         (key, line))
