"""The squirrel. It sits on its origin, faces left, and is shown at about a third of its size."""

from kit.palette import CREAM, INK, ORANGE, PEACH, PINK, WHITE, darker, lighter
from kit.svg import circle, clip, ellipse, path, rect, stroke
from rig.animation import Animation
from rig.skeleton import Skeleton, part

FUR = darker(ORANGE, 0.1)
SHADE = darker(ORANGE, 0.26)


def _tail():
    plume = path("M-30 20C90 40 150-50 128-150C122-186 150-200 176-184C226-200 226-330 112-350"
                 "C0-364-44-270-14-180C6-120-10-70-50-50Z", SHADE)
    streak = stroke("M40-30C90-90 20-180 46-252C66-304 130-306 156-262", lighter(FUR, 0.35), 30)
    return part(-54, -356, 216, 30, plume, streak)


def _body():
    shape = path("M-10-230C80-230 112-120 106-66C100-10 50 0 0 0"
                 "C-70 0-96-40-90-100C-84-170-60-230-10-230Z", FUR)
    return part(-116, -234, 114, 6, ellipse(-66, -12, 46, 15, SHADE), shape,
                clip(ellipse(-44, -96, 58, 88, CREAM), shape), circle(52, -62, 56, darker(ORANGE, 0.18)),
                ellipse(18, -12, 58, 16, SHADE))


def _ear(x, colour):
    return [path(f"M{x - 30}-130Q{x - 34}-200 {x + 8}-236Q{x + 44}-190 {x + 30}-124Z", colour),
            path(f"M{x - 12}-140Q{x - 14}-180 {x + 6}-202Q{x + 22}-176 {x + 14}-140Z", PEACH)]


def _head():
    shape = ellipse(0, -70, 100, 88, FUR) + ellipse(-14, -40, 106, 60, FUR)
    return part(-124, -240, 104, 24, _ear(-52, SHADE), _ear(44, FUR), shape,
                clip(ellipse(-30, -12, 76, 46, CREAM), shape), circle(52, -40, 18, PINK, opacity=0.8),
                rect(-49, -26, 24, 22, WHITE, 6, stroke=INK, stroke_width=3),
                stroke("M-70-32Q-52-18-37-34Q-20-18-2-32", INK, 6), ellipse(-38, -50, 16, 12, INK))


def _eyes():
    places = (-38, 38)
    return {"open": part(-56, -22, 56, 22, [ellipse(x, 0, 15, 19, INK) + circle(x - 4, -7, 6, WHITE)
                                            for x in places]),
            "shut": part(-58, -12, 58, 12, [stroke(f"M{x - 14} 4Q{x}-12 {x + 14} 4", INK, 7)
                                            for x in places])}


def _arm(colour):
    return part(-106, -22, 22, 46, stroke("M0 0Q-36 36-82 18", colour, 36))


def _resting(duration, breaths):
    return Animation(duration).pulse("body", 1.01, 1.03, breaths).sway("tail", 7, breaths).sway("head", -4)


def _throw():
    """Its paws are at their highest as the item sets off, a second after the start."""
    throw = Animation(1.5).scale("body", (0, 1, 1), (0.35, 1.06, 0.9), (0.9, 0.97, 1.08), (1.5, 1, 1))
    throw.rotate("head", (0, 0), (0.35, -12), (0.9, 10), (1.5, 0)).sway("tail", 14, 2)
    for arm in ("far_arm", "near_arm"):
        throw.rotate(arm, (0, 0), (0.35, -30), (0.9, 55), (1.5, 0))
    return throw.show("eyes", (0, "open"), (0.8, "shut"), (1.3, "open"))


def describe(content):
    squirrel = Skeleton("squirrel", sharpness=0.6)
    squirrel.bone("body", at=(70, 0))
    squirrel.limb("tail", "body", (80, 40), _tail())
    squirrel.limb("far_arm", "body", (-40, 170), _arm(SHADE))
    squirrel.slot("body", "body", _body())
    squirrel.limb("head", "body", (-14, 210), _head())
    squirrel.limb("eyes", "head", (-26, 88), _eyes())
    squirrel.limb("near_arm", "body", (14, 156), _arm(darker(ORANGE, 0.2)))
    squirrel.animations = {"Idle": _resting(2, 1), "Idle_EB": _resting(3, 2).blink("eyes", 1.1),
                           "Tap": _throw()}
    content.add_all(squirrel.files())
