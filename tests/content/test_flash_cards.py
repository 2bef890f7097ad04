"""The sample pages of the flash cards."""

import plistlib
import unittest

from activities.flash_and_picture.flash_cards import pages, tablet
from activities.flash_and_picture.flash_cards.page import TOP
from builder.content import Content
from kit.sound import Voice


class Pages(unittest.TestCase):
    def test_each_picture_is_in_the_frame_below_the_title_and_takes_a_tap_on_its_middle(self):
        content = Content()
        pages.describe(content)
        for key, page in plistlib.loads(content.recipes["flash_card.plist"].text.encode()).items():
            if page["isAction"]:
                continue
            earlier = []
            for each in page["ObjectsInfo"].values():
                if each["isLable"]:
                    continue
                picture, x, y = content.recipes[each["Name"]], each["PosX"], each["PosY"]
                across, up = picture.width / 2, picture.height / 2
                self.assertTrue(across <= x <= 1024 - across and up <= y <= 768 - TOP - up, key)
                for left, bottom, right, top in earlier:
                    self.assertFalse(left <= x <= right and bottom <= y <= top, key)
                earlier.append((x - across, y - up, x + across, y + up))

    def test_everything_on_a_card_can_be_tapped_and_speaks(self):
        content = Content()
        pages.describe(content)
        tablet.describe(content)

        def entries(plist):
            return plistlib.loads(content.recipes[plist].text.encode()).items()

        for key, page in entries("flash_card.plist"):
            for each in page["ObjectsInfo"].values():
                self.assertTrue(each["isTouchable"], key)
                self.assertIsInstance(content.recipes.get(each["Sound"]), Voice, key)
        for key, cards in entries("flashcard.plist"):
            for card in cards.values():
                self.assertIsInstance(content.recipes.get(card["Imagesound"]), Voice, key)
