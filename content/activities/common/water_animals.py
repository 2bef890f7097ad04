"""The duck, which faces right and floats on its origin, and three fish, which face left."""

from kit.palette import CORAL, GOLD, INK, ORANGE, PINK, RED, WHITE, YELLOW, darker, lighter
from kit.svg import circle, clip, ellipse, path, stroke
from rig.animation import Animation
from rig.skeleton import Skeleton, part


def _eye(radius):
    box = (-radius - 2, -radius - 2, radius + 2, radius + 2)
    glint = circle(-radius / 4, -radius / 3, radius / 3, WHITE)
    return {"open": part(*box, circle(0, 0, radius, INK), glint),
            "shut": part(*box, stroke(f"M{-radius * 0.8} 0Q0 {radius * 0.8} {radius * 0.8} 0", INK, radius / 2))}


def _paddling():
    return Animation(2.4).bob("body", 0, 3, 2).sway("head", 8).sway("wing", 12, 2).pulse("ripple", 1.15, 1.1, 2)


def _duck():
    duck = Skeleton("Duck", sharpness=1.5)
    duck.limb("ripple", "root", (0, 0), part(-54, -9, 54, 13, ellipse(0, 2, 52, 9, WHITE, opacity=0.6)))
    body = path("M-46-36Q-30-24-8-30Q38-40 38-12Q38 6 0 6Q-46 6-46-36Z", YELLOW)
    duck.limb("body", "root", (0, 0), part(-48, -40, 40, 8, body))
    duck.limb("head", "body", (20, 30), part(-20, -38, 38, 6, ellipse(23, -12, 13, 5.5, ORANGE),
                                             circle(0, -16, 19, YELLOW), circle(2, -9, 4, PINK)))
    duck.limb("eye", "head", (7, 20), _eye(3.5))
    duck.limb("wing", "body", (8, 16), part(-38, -10, 6, 14, path("M2-4Q-14-10-34-6Q-26 14-6 10Q6 6 2-4Z", GOLD)))
    duck.animations = {"Idle": _paddling(), "Idle_EB": _paddling().blink("eye", 1.4)}
    return duck


def _swimming():
    return Animation(2).bob("body", 0, 14).pulse("tail", 0.6, 1, 3).sway("fin", 24, 3)


def _fish(name, colour, trim):
    fish = Skeleton(name, sharpness=0.5)
    shape = ellipse(0, 0, 100, 66, colour)
    stripes = [stroke(f"M{x}-70Q{x + 26} 0 {x} 70", lighter(colour, 0.75), 16) for x in (-16, 40)]
    fish.bone("body")
    fish.limb("tail", "body", (84, 0), part(-6, -62, 84, 62, path("M0 0Q40-66 80-56Q56 0 80 56Q40 66 0 0Z", trim)))
    fish.slot("body", "body", part(-102, -98, 102, 68, path("M-36-56Q0-112 56-84L50-44Z", trim), shape,
                                   clip(stripes, shape), stroke("M-88 18Q-74 32-58 24", INK, 6)))
    fish.limb("eye", "body", (-56, 14), _eye(13))
    fish.limb("fin", "body", (0, -14), part(-4, -8, 52, 42, path("M0 0Q44-8 48 16Q24 48 0 0Z", trim)))
    fish.animations = {"Idle": _swimming(), "Idle_EB": _swimming().blink("eye", 1.2)}
    return fish


def describe(content):
    for animal in (_duck(), _fish("fish_orange", ORANGE, CORAL), _fish("fish_Yello", YELLOW, GOLD),
                   _fish("fish_Red", RED, darker(RED))):
        content.add_all(animal.files())
