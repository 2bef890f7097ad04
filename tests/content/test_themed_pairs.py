"""The pairs to join in the chocolate pot and in the truck's workshop."""

import plistlib
import unittest

from activities.themed_pot_truck import pairs
from builder.content import Content

_JOINING_MARK = "\u094d"  # the sign that joins two Hindi letters into one


class Pairs(unittest.TestCase):
    def test_each_card_has_one_partner_and_every_hindi_word_is_of_whole_letters(self):
        content = Content()
        pairs.describe(content)
        for plist, numbers in (("tijori_MatchPair.plist", 3), ("carReparing_Puzzle.plist", 2)):
            for key, record in plistlib.loads(content.recipes[plist].text.encode()).items():
                cards = record[:-numbers]
                self.assertTrue(all(isinstance(number, int) for number in record[-numbers:]), key)
                self.assertTrue(len(cards) % 2 == 0 and 4 <= len(cards) <= 8, key)
                self.assertEqual(len(set(cards)), len(cards), key)
                for card in cards:
                    self.assertNotIn(_JOINING_MARK, card, key)
