"""Zodez, the round little owl who looks on from the box at the screen's edge."""

from kit.palette import CREAM, GOLD, INK, ORANGE, PINK, PURPLE, WHITE, darker, lighter
from kit.svg import circle, clip, ellipse, path, stroke
from rig.animation import SLOW_DOWN, SPEED_UP, Animation
from rig.face import pair
from rig.skeleton import Skeleton, part

FEATHERS = PURPLE
DARK_FEATHERS = darker(FEATHERS, 0.15)
WINGS = (("left_wing", 1), ("right_wing", -1))  # with the way that each turns to rise


def _body():
    shape = path("M0-340C104-340 150-270 150-160C150-50 96 0 0 0"
                 "C-96 0-150-50-150-160C-150-270-104-340 0-340Z", FEATHERS)
    tufts = pair(path("M-50 22Q-14-22 34-20Q50-16 44 2Q56 8 48 24Q44 50 26 70Z", DARK_FEATHERS), 98, -336)
    scallops = [stroke(f"M{x - 14} {y}q14 18 28 0", GOLD, 7)
                for x, y in ((-40, -84), (0, -84), (40, -84), (-20, -52), (20, -52))]
    return part(-154, -362, 154, 4, tufts, shape, clip(ellipse(0, -46, 98, 78, CREAM), shape), scallops)


def _face():
    return part(-130, -76, 130, 86, pair(circle(0, 0, 72, lighter(FEATHERS, 0.7)), 56),
                pair(ellipse(0, 0, 20, 13, PINK), 92, 52),
                path("M-22 34Q0 18 22 34Q14 66 0 74Q-14 66-22 34Z", ORANGE))


def _eyes():
    wide = [circle(0, 0, 46, WHITE), circle(-5, 2, 31, INK)]
    glints = [circle(x - 10, -14, 11, WHITE) + circle(x + 11, 11, 5, WHITE) for x in (-51, 51)]
    drawn = {"open": [pair(wide, 56, -4), glints], "shut": pair(stroke("M-30 0Q0 26 30 0", INK, 11), 56),
             "happy": pair(stroke("M-30 10Q0-32 30 10", INK, 12), 56)}
    return {name: part(-106, -54, 106, 46, art) for name, art in drawn.items()}


def _animations():
    def beaming(animation):
        return animation.show("eyes", (0, "open"), (0.15, "happy"), (animation.duration - 0.15, "open"))

    def flapping(animation, degrees, times):
        for wing, up in WINGS:
            animation.sway(wing, up * degrees, times)
        return animation

    def breathing():
        return flapping(Animation(2.8).pulse("body", 1.02, 0.97), 6, 1)

    rocking = ((0, 0), (0.3, -10), (0.8, 10), (1.3, -10), (1.8, 10), (2.1, 0))
    peering = ((0, 0, 0), (0.3, -20, 0), (0.9, -20, 0), (1.3, 20, 6), (2, 20, 6), (2.4, 0, 0))
    leaning = ((0.9, 0), (1.3, 9), (2, 9), (2.4, 0))
    waves = [(0.3 + 0.22 * at, -100 - 36 * (at % 2)) for at in range(6)]
    hops = [key for start in (0.1, 0.7) for key in ((start, 0, 0, SLOW_DOWN), (start + 0.25, 0, 50, SPEED_UP),
                                                    (start + 0.5, 0, 0))]
    return {
        "Idle": breathing().blink("eyes", 1.8),
        "Idle_EB": breathing().blink("eyes", 0.7, 1.9, 2.2),
        "Happy_EB": beaming(flapping(Animation(1.6).pulse("body", 0.96, 1.06, 3), 40, 3)),
        "Tap_1": Animation(1.8).rotate("right_wing", (0, 0), *waves, (1.8, 0)).sway("body", -7),
        "Tap_2": beaming(flapping(Animation(1.3).move("owl", *hops), 100, 4)),
        "Tap_3": Animation(2.4).move("face", *peering).rotate("body", *leaning).blink("eyes", 1),
        "Tap_4": beaming(flapping(Animation(2.1).rotate("owl", *rocking), 70, 2)),
    }


def describe(content):
    owl = Skeleton("Zodez", sharpness=0.6)
    owl.bone("owl", at=(0, 20), scale=(0.65, 0.65))  # in the low cloud that the box shows, and small enough
    # to leave the first cards at the top left of an activity in view
    owl.bone("body", "owl", (0, 12))
    wing = part(-34, -22, 44, 142,
                path("M0-20Q46 10 40 80Q34 124 10 140Q-36 90-30 20Q-24-16 0-20Z", DARK_FEATHERS))
    for name, up in WINGS:
        owl.limb(name, "body", (-up * 128, 186), wing, rotation=up * 8, scale=(-up, 1))
    owl.slot("body", "body", _body())
    toes = stroke("M-20-12V-10M0-18V-10M20-12V-10", ORANGE, 24)
    owl.slot("feet", "owl", part(-90, -34, 90, 4, pair(toes, 52)))
    owl.limb("face", "body", (0, 218), _face())
    owl.slot("eyes", "face", _eyes())
    owl.animations = _animations()
    content.add_all(owl.files())
