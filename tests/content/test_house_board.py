"""The board panel, whole wherever no one stands behind it, and the house's board, which stands before the
companion: the companion shows through its lower left corner."""

import plistlib
import unittest

from activities.themed_road_house import questions, scenery
from builder.content import Content
from kit.tools import run

# The board panel's place in the house and its size; the companion, once landed, covers about (5, 18) to (160, 375).
_PANEL_MIDDLE = (274, 340)
_PANEL_SIZE = (500, 620)
_PANE_RIGHT = 166  # where the pane's frame ends, on the screen


def _opacity(recipe):
    """The picture's alpha channel, row by row from its top."""
    alpha = run("pngtopnm", "-alpha", feed=recipe.render("panel.png"))
    kind, width, height, most, pixels = alpha.split(maxsplit=4)
    assert kind == b"P5" and most == b"255"
    width = int(width)
    return [pixels[row * width:(row + 1) * width] for row in range(int(height))]


def _on_panel(x, y):
    """A point of the screen in the picture's pixels (the picture's y runs down)."""
    return round(x - _PANEL_MIDDLE[0] + _PANEL_SIZE[0] / 2), round(_PANEL_MIDDLE[1] + _PANEL_SIZE[1] / 2 - y)


class HouseBoard(unittest.TestCase):
    def test_the_panel_is_whole_and_the_house_cuts_a_pane_where_the_companion_stands(self):
        content = Content()
        scenery.describe(content)
        panel = _opacity(content.recipes["Panal.png"])
        pane = _opacity(content.recipes["house_board_pane.png"])
        for x, y in ((60, 300), (100, 330), (90, 200), (80, 80)):  # face, hair, body, legs
            column, row = _on_panel(x, y)
            self.assertEqual(panel[row][column], 255, (x, y))
            self.assertLess(pane[row][column], 128, (x, y))
            self.assertGreater(pane[row][column], 0.05 * 255, (x, y))  # the house cuts the panel there
        for x, y in ((274, 340), (400, 150), (100, 500), (250, 60)):
            column, row = _on_panel(x, y)
            self.assertEqual(panel[row][column], 255, (x, y))
            self.assertEqual(pane[row][column], 0, (x, y))

    def test_the_answer_cards_at_the_house_stand_right_of_the_pane_and_on_the_panel(self):
        content = Content()
        questions.describe(content)
        width, height = 190, 180
        panel_right = _PANEL_MIDDLE[0] + _PANEL_SIZE[0] / 2 - 12
        for key, record in plistlib.loads(content.recipes["house_QueAns.plist"].text.encode()).items():
            for option in record["Answer"].values():
                half = width * option["ScaleX"] / 2
                self.assertGreaterEqual(option["PosX"] - half, _PANE_RIGHT, key)
                self.assertLessEqual(option["PosX"] + half, panel_right, key)
                self.assertGreater(option["PosY"] - height * option["ScaleY"] / 2, 30, key)


if __name__ == "__main__":
    unittest.main()
