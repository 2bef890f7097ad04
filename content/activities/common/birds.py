"""The bird that crosses the sky of many worksheets, at a fifth of its size or less. It flies left."""

from kit.palette import BLUE, CREAM, GOLD, INK, PINK, WHITE, darker, lighter
from kit.svg import circle, clip, ellipse, path, stroke
from rig.animation import Animation
from rig.skeleton import Skeleton, part


def _body():
    shape = path("M-170-40C-170-130-40-150-6-60Q50-30 130-44C120 70 40 110-30 110"
                 "C-120 110-170 50-170-40Z", BLUE)
    return part(-226, -126, 134, 114, path("M-160-62L-222-34L-160-10Z", GOLD), shape,
                clip(ellipse(-70, 92, 120, 76, CREAM), shape), circle(-104, -6, 17, PINK))


def _wing(colour):
    return part(-56, -194, 124, 22,
                path("M-40 10Q-84-110 70-190Q100-160 82-128Q122-116 92-76Q118-50 50 10Z", colour))


def _eye():
    return {"open": part(-20, -20, 20, 20, circle(0, 0, 18, INK), circle(-5, -6, 6, WHITE)),
            "shut": part(-22, -8, 22, 14, stroke("M-16 0Q0 14 16 0", INK, 9))}


def _flight(beats, beat):
    flight = Animation(beats * beat).bob("body", 0, 30, beats).sway("tail", 14, beats)
    return flight.pulse("near_wing", 1, -0.8, beats).pulse("far_wing", 1, -0.7, beats)


def describe(content):
    bird = Skeleton("Birds", sharpness=0.35)
    bird.bone("body")
    bird.limb("far_wing", "body", (-14, 20), _wing(darker(BLUE)), rotation=-18)
    tail = stroke("M10 0L96-50M10 4L110-10M10 10L92 22", darker(BLUE), 40)
    bird.limb("tail", "body", (104, 16), part(-14, -74, 134, 44, tail))
    bird.slot("body", "body", _body())
    bird.limb("eye", "body", (-116, 52), _eye())
    bird.limb("near_wing", "body", (10, -4), _wing(lighter(BLUE, 0.4)))
    bird.animations = {"Fly": _flight(1, 0.6), "Fly_EB": _flight(4, 0.52).blink("eye", 1.2)}
    content.add_all(bird.files())
