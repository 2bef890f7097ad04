"""The colouring pages of numbers and letters: paint goes inside the white, the lines are drawn over it."""

import unittest

from activities.creative.colouring_kit import text_lines, white_text
from kit.files import picture
from kit.tools import run


_SIDE = 300


def _opacity(art):
    """A picture's alpha channel, one byte a pixel."""
    alpha = run("pngtopnm", "-alpha", feed=picture(_SIDE, _SIDE, art).render("page.png"))
    kind, _, _, most, pixels = alpha.split(maxsplit=4)
    assert kind == b"P5" and most == b"255"
    return pixels


def _well_inside(area, margin=6):
    """The pixels of the area whose every neighbour up to `margin` away is in it too."""
    steps = (-margin, 0, margin)
    return [y * _SIDE + x for y in range(margin, _SIDE - margin) for x in range(margin, _SIDE - margin)
            if all(area[(y + dy) * _SIDE + x + dx] == 255 for dy in steps for dx in steps)]


class ColouringPages(unittest.TestCase):
    def test_the_lines_run_along_the_edge_and_never_across_the_letters(self):
        # The 9 and the vowel are drawn as overlapping strokes, which showed a line where they cross.
        for words in ("9", "19", "\u090b", "Aa"):
            area = _opacity(white_text(words, _SIDE / 2, _SIDE / 2, 200))
            lines = _opacity(text_lines(words, _SIDE / 2, _SIDE / 2, 200))
            inside = _well_inside(area)
            self.assertGreater(len(inside), 100, words)
            self.assertEqual([index for index in inside if lines[index] > 8], [], words)
            self.assertGreater(sum(alpha == 255 for alpha in lines), 500, words)


if __name__ == "__main__":
    unittest.main()
