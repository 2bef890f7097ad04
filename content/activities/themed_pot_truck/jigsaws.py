"""The jigsaws in the chocolate pot and in the truck's workshop: a picture of what the key names, or of
something learnt just before, in four or six pieces that start above and below its place on the board."""

from itertools import islice

import table
import vocabulary
from activities.common import jigsaws
from activities.themed_road_house.jigsaws import _slots
from kit.files import plist
from kit.sound import voice
from vocabulary import Kind

_BOARDS = {
    # activity: the data list, the picture's middle, the rows of loose pieces, over 50 from their places, and
    # the picture's scale: the pot's panel (from 30 to 650) holds both rows and the picture only smaller
    "Tijori_Jigsaw_Puzzle": ("tijori_JigsawPuzzel.plist", (581, 348), (144, 552), 0.85),
    # and so does the truck's, whose top row stays clear of the companion's box in the corner
    "Car_Reparing_Jigshow": ("carReparing_Jigshow.plist", (280, 347), (144, 552), 0.85),
}
_SIX_PIECES_FROM = 9  # the later worksheets of a class


def _lesson(key, activity, row):
    named = vocabulary.lesson_of(key, activity)
    if named is not None and named.kind in (Kind.THING, Kind.SHAPE, Kind.OPPOSITE):
        return named
    for lesson in islice(vocabulary.lessons_before(row.number), 400):
        if lesson.kind in (Kind.THING, Kind.SHAPE):
            return lesson
    return None


def describe(content):
    for activity, (file, middle, rows, scale) in _BOARDS.items():
        entries = {}
        for index, key in enumerate(table.keys(activity)):
            row = next(row for row in table.rows(activity) if key in row.keys)
            lesson = _lesson(key, activity, row)
            if lesson is not None:
                count = 6 if index >= _SIX_PIECES_FROM else 4
                entries[key] = jigsaws.record(jigsaws.picture_file(content, lesson, scale), middle,
                                              _slots(middle, count, rows, scale), scale)
        content.add(file, plist(entries))
        content.serve(activity, keys=entries)
    content.add("Solve_the_Jigsaw_Puzzle.ogg", voice("Solve the jigsaw puzzle."))
    content.instruct("Tijori_Worksheet_Jigshow", "Open the pot, then put the picture together")
    content.instruct("Car_Reparing_Jigshow", "Put the picture together to mend the truck")
