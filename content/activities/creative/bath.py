"""bath_view: a baby in a bathtub, and shampoo, towel, soap and shower on the stand in front of it."""

import table
from activities.creative.care_tools import towel
from kit.files import backdrop, picture
from kit.palette import (BLUE, BROWN, CORAL, CREAM, INK, LILAC, MIST, PEACH, PINK, SKY, STONE, WATER, WHITE, WOOD,
                         YELLOW, darker, lighter)
from kit.sound import Note, effect, voice
from kit.svg import circle, ellipse, path, rect
from kit.things import thing
from rig.animation import Animation
from rig.skeleton import Skeleton, part

SKIN = "#f6c79d"
HAIR = "#6b4a34"


def _background():
    tiles = [rect(x, y, 92, 92, lighter(SKY, 0.55 if (x // 96 + y // 96) % 2 else 0.4), 10)
             for x in range(8, 1024, 96) for y in range(8, 480, 96)]
    floor = [rect(0, 470, 1024, 298, lighter(WOOD, 0.35)), rect(0, 470, 1024, 14, WOOD)]
    window = [rect(760, 60, 200, 170, WHITE, 18), rect(772, 72, 176, 146, lighter(SKY, 0.2), 12),
              rect(855, 72, 10, 146, WHITE), circle(900, 110, 26, YELLOW)]
    return backdrop(rect(0, 0, 1024, 768, lighter(MIST, 0.2)), tiles, window, floor,
                    ellipse(90, 700, 60, 14, darker(WOOD, 0.1)), thing("potted-plant", 90, 610, 160))


def _tub_back():
    return picture(680, 200, ellipse(340, 100, 336, 96, lighter(PINK, 0.35)), ellipse(340, 104, 310, 80,
                                                                                      lighter(MIST, 0.1)))


def _tub_front():
    return picture(680, 200, path("M4 40Q4 190 120 196H560Q676 190 676 40Z", lighter(PINK, 0.2)),
                   path("M4 40H676", "none", stroke=lighter(PINK, 0.45), stroke_width=10))


def _water():
    """Within the tub's walls, down to its front rim, so that it hides the baby's lap."""
    wave = "".join(f"Q{x + 25} {6 if (x // 48) % 2 else 18} {x + 48} 12" for x in range(0, 672, 48))
    return picture(700, 110, path(f"M0 12{wave}V76H0Z", WATER, opacity=0.9),
                   path(f"M0 12{wave}", "none", stroke=WHITE, stroke_width=5, opacity=0.8))


def _stand():
    return picture(640, 80, rect(0, 20, 640, 40, WOOD, 14), rect(20, 56, 30, 24, darker(WOOD, 0.2), 6),
                   rect(590, 56, 30, 24, darker(WOOD, 0.2), 6))


def _shampoo():
    return picture(100, 150, rect(18, 40, 64, 108, lighter(BLUE, 0.25), 18), rect(34, 14, 32, 30, BLUE, 6),
                   rect(40, 2, 20, 14, darker(BLUE, 0.2), 4), rect(28, 76, 44, 40, WHITE, 8, opacity=0.8),
                   circle(50, 96, 10, PINK))


def _soap():
    return picture(124, 84, rect(6, 10, 112, 68, lighter(PINK, 0.3), 30), ellipse(62, 40, 36, 16, WHITE,
                                                                                  opacity=0.6))


def _soap_bubbles():
    return picture(80, 80, circle(40, 40, 36, WHITE, opacity=0.85, stroke=lighter(PINK, 0.2), stroke_width=4),
                   circle(28, 30, 8, WHITE))


def _dust(width, height, seed):
    spots = [(0.3, 0.4, 0.22), (0.62, 0.35, 0.2), (0.45, 0.65, 0.24), (0.75, 0.68, 0.16)]
    return picture(width, height, [circle(width * x, height * y, min(width, height) * r, BROWN, opacity=0.55)
                                   for x, y, r in spots[seed:] + spots[:seed]])


def _tub_bubble(size):
    return picture(size, size, circle(size / 2, size / 2, size / 2 - 3, WHITE, opacity=0.9,
                                      stroke=lighter(SKY, 0.1), stroke_width=3),
                   circle(size * 0.3, size * 0.3, size * 0.1, WHITE))


def _baby():
    """Drawn about its own origin, at the tub's floor: the marks lie on its head near (10, 310)."""
    baby = Skeleton("baby", sharpness=1)
    body = part(-90, -90, 90, 90, ellipse(0, 0, 82, 78, lighter(YELLOW, 0.55)),
                ellipse(0, -40, 60, 30, lighter(YELLOW, 0.7)))
    baby.limb("body", "root", (0, 170), body)
    for side, sign in (("left", -1), ("right", 1)):
        arm = part(-24, -24, 24, 96, path("M0 0L0 70", "none", stroke=SKIN, stroke_width=34, stroke_linecap="round"),
                   circle(0, 76, 20, SKIN))
        baby.bone(f"{side}_arm", "body", at=(sign * 66, 40), rotation=sign * -15)
        baby.slot(f"{side}_arm", f"{side}_arm", arm)
    head = part(-100, -104, 100, 100, circle(0, 0, 92, SKIN), path("M-80-30Q-70-100 0-96Q60-96 78-40Q40-80-10-70"
                                                                   "Q-50-64-80-30Z", HAIR),
                circle(-86, 6, 16, SKIN), circle(86, 6, 16, SKIN))
    baby.limb("head", "body", (8, 150), head)
    eyes = {"open": part(-60, -24, 60, 24, circle(-32, 0, 11, INK), circle(32, 0, 11, INK),
                         circle(-28, -4, 4, WHITE), circle(36, -4, 4, WHITE)),
            "shut": part(-60, -14, 60, 14, path("M-44 0Q-32 10-20 0M20 0Q32 10 44 0", "none", stroke=INK,
                                                stroke_width=5))}
    baby.limb("eyes", "head", (0, 4), eyes)
    face = part(-60, -20, 60, 60, circle(-46, 22, 12, CORAL, opacity=0.4), circle(46, 22, 12, CORAL, opacity=0.4),
                path("M-20 26Q0 44 20 26", "none", stroke=darker(CORAL, 0.2), stroke_width=6,
                     stroke_linecap="round"))
    baby.limb("face", "head", (0, 0), face)
    idle = Animation(2.4).bob("body", 0, 4).sway("left_arm", 6).sway("right_arm", -6).blink("eyes", 1.6)
    baby.animations = {
        "Idle": idle,
        "Idle_EB": Animation(2.4).bob("body", 0, 4).blink("eyes", 0.8),
        "Down": Animation(1.2).rotate("head", (0, 0), (0.4, 0), (0.8, 0), (1.2, 0)).move("head", (0, 0, 0),
                                                                                         (0.6, 0, -8), (1.2, 0, 0)),
        "Idle_Left": Animation(1.2).rotate("head", (0, 0), (0.6, -10), (1.2, 0)),
        "Idle_Right": Animation(1.2).rotate("head", (0, 0), (0.6, 10), (1.2, 0)),
    }
    return baby.files()


def describe(content):
    content.add("bathview_bg.jpg", _background())
    content.add("bathtub-part-2.png", _tub_back())
    content.add("bathtub-part-1.png", _tub_front())
    content.add("bathtub_water.png", _water())
    content.add("bath-stand.png", _stand())
    content.add("shampoo_thamb.png", _shampoo())
    content.add("towel_thamb.png", towel(110, 84))
    content.add("soap_thamb.png", _soap())
    content.add("shower_thamb.png", picture(110, 110, thing("shower", 55, 55, 110)))
    content.add("bath_shower_use.png", picture(140, 140, thing("shower", 70, 70, 140)))
    content.add("soap_bubbles.png", _soap_bubbles())
    content.add("face-dust.png", _dust(90, 60, 0))
    content.add("milk_dirt.png", _dust(110, 70, 1))
    content.add("hand-dust.png", _dust(60, 60, 2))
    # "Button.png", the probe's box, is the cloud sort's drag picture, 220 square (activities.sorting).
    content.add("bathtub_bubble_1.png", picture(600, 90, [circle(40 + 52 * index, 50 + (index % 3) * 8,
                                                                  30 + (index % 4) * 4, WHITE, opacity=0.9)
                                                           for index in range(11)]))
    content.add("bathtub_bubble_2.png", _tub_bubble(70))
    content.add("bathtub_bubble_3.png", _tub_bubble(50))
    content.add_all(_baby())
    content.add("towel.ogg", effect([Note(0.08 * step, 1500 + 200 * (step % 3), 0.1, "noise", 0.4)
                                     for step in range(8)], peak=0.3))
    content.add("let\u2019s give a bath to baby.ogg", voice("Let's give the baby a bath!"))
    # Between the owl and the menu tab.
    content.instruct("dalun_bath_view", "Give the baby a bath", at=(292, 735), size=28, colour=INK)
    content.serve("bath_view", numbers=[row.number for row in table.rows("bath_view")])
