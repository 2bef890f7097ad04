"""The jigsaws on the road's board and at the house: a picture of something learnt just before, in four or six
pieces that start above and below its place on the panel."""

from itertools import islice

import table
import vocabulary
from activities.common import jigsaws
from kit.files import plist
from kit.sound import voice
from vocabulary import Kind

_MIDDLES = {"road_Jigsaw_Puzzle": (786, 333), "house_Jigsaw_Puzzle": (302, 336)}
_FILES = {"road_Jigsaw_Puzzle": "road_jigso_data.plist", "house_Jigsaw_Puzzle": "house_jigso_data.plist"}
_BELOW, _ABOVE = 105, 565  # the rows of loose pieces, clear of the picture by more than 50
# Both panels (from 30 to 650) hold two rows of loose pieces and the picture only at a smaller size.
_SCALES = {"road_Jigsaw_Puzzle": 0.85, "house_Jigsaw_Puzzle": 0.85}
_ROWS = {"road_Jigsaw_Puzzle": (130, 537), "house_Jigsaw_Puzzle": (133, 540)}

# Where each piece starts, in the order of its place in the picture (the top row first): the column of its own
# side of the picture, so that its cut edges face the middle of the panel, not its rim, and the row of the other
# half in every other column, so that no two start beside their neighbours in the picture.
_STARTS = {4: ((0, _ABOVE), (1, _BELOW), (0, _BELOW), (1, _ABOVE)),
           6: ((0, _ABOVE), (1, _BELOW), (2, _ABOVE), (0, _BELOW), (1, _ABOVE), (2, _BELOW))}


def _pieces(number):
    """The later puzzles have more pieces."""
    return 4 if number <= 12 else 6


def _slots(middle, count, rows=(_BELOW, _ABOVE), scale=1):
    """Loose pieces stand a little apart, so that none looks joined to another."""
    columns = count // 2
    step = jigsaws.WIDTH * scale / columns + (30 if columns == 2 else 24)
    below, above = rows
    return [(middle[0] + step * (column - (columns - 1) / 2), below if y == _BELOW else above)
            for column, y in _STARTS[count]]


def _lesson(row):
    for lesson in islice(vocabulary.lessons_before(row.number), 400):
        if lesson.kind in (Kind.THING, Kind.SHAPE):
            return lesson
    return None


def describe(content):
    for activity, file in _FILES.items():
        entries, served = {}, []
        for row in table.rows(activity):
            lesson = _lesson(row)
            for (number,) in row.outcomes:
                if lesson is not None and str(number) not in entries:
                    scale = _SCALES[activity]
                    picture = jigsaws.picture_file(content, lesson, scale)
                    slots = _slots(_MIDDLES[activity], _pieces(number), _ROWS[activity], scale)
                    entries[str(number)] = jigsaws.record(picture, _MIDDLES[activity], slots, scale)
            if all(str(number) in entries for (number,) in row.outcomes):
                served.append(row.number)
        content.add(file, plist(entries))
        content.serve(activity, numbers=served)
    content.add("solve the jigsaw puzzle.ogg", voice("Solve the jigsaw puzzle."))
    content.instruct("road_jigso", "Put the picture together to build the road")
    content.instruct("house_lock_jigso", "Tap the door, then put the picture together")
