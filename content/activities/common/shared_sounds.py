"""Sounds that activities of several families play."""

from kit.sound import Note, effect, voice


def _footstep(start, pitch):
    return [Note(start, pitch, 0.1, slide_to="C3"), Note(start, 700, 0.07, "noise", 0.6)]


def describe(content):
    content.add("can you find right answer.ogg", voice("Can you find the right answer?"))
    steps = _footstep(0, "G3") + _footstep(0.33, "E3")
    content.add("foot step on road.ogg", effect(steps, peak=0.3, loop=0.66))
