"""Magic_OddOneOut: four pictures on the magic stage's boards, three that belong together and the odd one last.
A tick and a cross show over a tapped picture."""

import table
import vocabulary
from activities.blanks.odd_sets import odd_set
from kit import shared
from kit.files import picture, plist
from kit.palette import GRASS, RED
from kit.sound import voice
from kit.svg import circle
from kit.things import thing
from kit.widgets import symbol

ACTIVITY = "Magic_OddOneOut"
# The screen shows a picture's larger side at 100, on a board face of 174 x 98, and spins it in and out with
# an overshoot: the thing takes less than three quarters of its picture, so that it stays on the board.
_SIDE, _THING = 400, 280


def _sign(name, colour):
    return picture(80, 80, circle(40, 40, 38, colour), symbol(name, 40, 40, 60))


def _on_board(content, option):
    art = thing(vocabulary.source_of(option), _SIDE / 2, _SIDE / 2, _THING)
    return shared.by_its_art(content, "magic_" + option.name.replace(" ", "-"), picture(_SIDE, _SIDE, art))


def describe(content):
    content.add_all({
        "Right_Sign.png": _sign("tick", GRASS),
        "Wrong_Sign.png": _sign("cross", RED),
        "select the odd one out from the grop of objects.ogg": voice("Watch, and then tap the one that does not "
                                                                     "belong."),
    })
    entries = {}
    for key in table.keys(ACTIVITY):
        if things := odd_set(key):
            entries[key] = [_on_board(content, each) for each in things]
    content.add("MagicOddOut.plist", plist(entries))
    content.serve(ACTIVITY, keys=entries)
    content.instruct(ACTIVITY, "Tap the one that does not belong")
