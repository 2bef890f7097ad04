"""The plain jigsaw: a tablet in a playroom, with the loose pieces around it."""

import table
import vocabulary
from activities.common import jigsaws
from kit import scenery
from kit.files import backdrop, plist
from kit.palette import BLUE, PURPLE, WHITE, WOOD, darker, lighter, mix
from kit.svg import gradient, rect, stroke

ACTIVITY = "Jigsaw_Puzzle"
MIDDLE = (533, 309)

# Of four pieces the lower two start on top, or a column would be joined from the start.
_SLOTS = {
    2: ((826, 309), (240, 309)),
    4: ((826, 220), (240, 220), (240, 398), (826, 398)),
    6: ((816, 140), (250, 301), (250, 462), (250, 140), (816, 462), (816, 301)),
}


def _playroom():
    wall = mix(BLUE, PURPLE, 0.45)
    stars = [scenery.sparkle(x, y, 9, WHITE, opacity=0.35) for x, y in scenery.scatter(26, 0, 130, 1024, 420)]
    flags = scenery.bunting([(x, -4) for x in range(32, 1024, 64)], 46)
    boards = [stroke(f"M0 {y}H1024", darker(WOOD, 0.08), 3) for y in (660, 712)]
    return backdrop(rect(0, 0, 1024, 600, gradient(wall, lighter(wall, 0.55))), stars, flags,
                    rect(0, 600, 1024, 168, lighter(WOOD, 0.25)), boards, rect(0, 588, 1024, 22, WHITE))


def _piece_count(worksheet):
    """The worksheets grow harder as their numbers rise."""
    return 2 if worksheet < 130 else 4 if worksheet < 1700 else 6


def describe(content):
    entries = {}
    for row in table.rows(ACTIVITY):
        for key in row.keys:
            file = jigsaws.picture_file(content, vocabulary.lesson_of(key, ACTIVITY))
            entries.setdefault(key, jigsaws.record(file, MIDDLE, _SLOTS[_piece_count(row.number)]))
    content.add("03_Puzzale_1_background.jpg", _playroom())
    content.add("JigsawPuzzel.plist", plist(entries))
    content.instruct("JigsawPuzzel", "Put the picture together", at=(540, 680))
    content.serve(ACTIVITY, keys=entries)
