"""Praise, gentle words for a wrong answer, the buttons' sounds and the tune."""

from kit.sound import Note, effect, melody, voice

_PRAISE = {
    "perfect.ogg": "Perfect!",
    "Vary_Good.ogg": "Very good!",
    "Well_Done.ogg": "Well done!",
    "amzing.ogg": "Amazing!",
    "Excellent.ogg": "Excellent!",
    "GOOD_JOB.ogg": "Good job!",
    "owsome.ogg": "Awesome!",
}

_WRONG = {
    "No.ogg": "Not that one.",
    "ohono.ogg": "Oh no!",
    "wrong_ans123.ogg": "Try again.",
    "girl-oops-try-again.ogg": "Oops, try again!",
}

_QUAVER = 0.3
_BAR = 8 * _QUAVER
_CHORDS = {"C": "C3 G3 E4 G3", "F": "F3 A3 C4 A3", "G": "G3 B3 D4 B3", "Am": "A2 E3 C4 E3"}
_BARS = (
    ("C", "E5 - G5 - E5 D5 C5 -"), ("F", "A4 - C5 - F5 - - -"), ("C", "E5 - G5 - E5 D5 C5 -"),
    ("G", "D5 - - E5 D5 - - -"),
    ("C", "E5 - G5 - E5 D5 C5 -"), ("F", "A4 - C5 - A5 - - -"), ("G", "G5 - F5 E5 D5 - B4 -"),
    ("C", "C5 - - - - - - -"),
    ("F", "A5 - A5 G5 F5 - A5 -"), ("C", "G5 - E5 - C5 - - -"), ("Am", "E5 - E5 D5 C5 - E5 -"),
    ("G", "D5 - B4 - G4 - - -"),
    ("C", "E5 - G5 - C6 - G5 -"), ("F", "A5 - F5 - C5 - - -"), ("G", "D5 E5 F5 - D5 - B4 -"),
    ("C", "C5 - - - - - G4 -"),
)


def _tune():
    """A music box over a broken chord, quiet enough to speak over."""
    notes = []
    for index, (chord, air) in enumerate(_BARS):
        notes += melody(air, _QUAVER, index * _BAR, 1.0, "bell")
        notes += melody(_CHORDS[chord], 2 * _QUAVER, index * _BAR, 0.9, "marimba", 0.6)
    return effect(notes, peak=0.28, loop=len(_BARS) * _BAR)


def describe(content):
    content.add_all({name: voice(words, speed=145, pitch=75) for name, words in _PRAISE.items()})
    content.add_all({name: voice(words, speed=145) for name, words in _WRONG.items()})
    content.add_all({
        "Tap Button.ogg": effect(Note(0, "G4", 0.12, slide_to="G5"), peak=0.45),
        "Tool_Sound.ogg": effect(melody("C5 G5", 0.07, length=0.22), peak=0.45),
        "mainbg.ogg": _tune(),
    })
