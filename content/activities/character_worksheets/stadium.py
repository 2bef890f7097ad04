"""The football stadium: floodlights, a crowd of animals, the pitch, the board and the net."""

from kit.files import cut_out, picture
from kit.palette import (CREAM, GOLD, GRASS, LILAC, NIGHT, PURPLE, RAINBOW, STONE, TEAL, WHITE, YELLOW,
                         darker, lighter, mix)
from kit.scenery import bunting
from kit.svg import circle, clip, ellipse, gradient, line, path, place, rect, star, stroke
from kit.things import thing
from rig.animation import Animation
from rig.skeleton import Skeleton, part

_FANS = ("cat-face", "dog-face", "bear", "rabbit-face", "panda", "fox", "frog", "pig-face", "lion", "koala",
         "monkey-face")
_PITCH_TOP = 400


def _floodlight():
    lamps = [circle(x, y, 11, CREAM) for x in (-28, 0, 28) for y in (-13, 13)]
    return cut_out((0, 0), 120, 280, rect(-6, 0, 12, 140, STONE),
                   place([rect(-48, -32, 96, 64, NIGHT, 14), lamps], rotate=12))


def _tier(row):
    top = 190 + 56 * row
    seats = range(14 + 29 * (row % 2), 1060, 58)
    fans = [[ellipse(x, top + 54, 19, 18, lighter(RAINBOW[(seat + 2 * row) % 6], 0.2)),
             thing(_FANS[(seat + 4 * row) % len(_FANS)], x, top + 24, 40)] for seat, x in enumerate(seats)]
    return [rect(0, top, 1060, 60, mix(LILAC, PURPLE, 0.3 - 0.12 * row)), fans,
            rect(0, top + 50, 1060, 8, CREAM)]


def _stands():
    """Drawn where it stands on the screen. It brings its own turf, for the form whose pitch lies lower."""
    awning = [path(f"M{x} 160h53v22a26.5 16 0 0 1-53 0Z", CREAM if x % 2 else PURPLE)
              for x in range(0, 1060, 53)]
    hoardings = [rect(x, 358, 106, 44, darker(PURPLE, 0.1 * (x // 106 % 2))) + star(x + 53, 380, 13, LILAC)
                 for x in range(0, 1060, 106)]
    return cut_out((530, 248), 1060, 704, rect(0, 180, 1060, 20, PURPLE), [_tier(row) for row in range(3)],
                   awning, hoardings, rect(0, _PITCH_TOP, 1060, 200, GRASS))


def _bunting():
    return cut_out((620, -70), 1240, 190, bunting([(x, 0) for x in range(0, 1240, 34)], 20, light=0))


def _pitch():
    edges = (_PITCH_TOP, 436, 482, 540, 606, 682, 768)
    stripes = [rect(0, top, 1030, 768 - top, lighter(GRASS, 0.14 * (index % 2)))
               for index, top in enumerate(edges[:-1])]
    marks = stroke("M0 478H1030M270 478L190 590H890L810 478M420 590Q540 660 660 590", WHITE, 5, opacity=0.8)
    return picture(1030, 768, stripes, marks)


def _board():
    """A pale screen, on which the dark questions of the cricket and baseball grounds read."""
    bulbs = [circle(x, y, 3.5, CREAM) for y in (-107, 117) for x in range(-87, 80, 20)]
    return cut_out((0, 0), 236, 400, [rect(x, 100, 14, 90, NIGHT) for x in (-74, 46)],
                   rect(-115, -116, 216, 242, NIGHT, 22), rect(-106, -98, 198, 206, lighter(TEAL, 0.82), 14),
                   bulbs, [star(x, -78, size, GOLD) for x, size in ((-47, 12), (-7, 17), (33, 12))])


def _net():
    """Three panels, each of which bulges when a ball strikes it."""
    net = Skeleton("net", sharpness=1.3)
    mesh = [line([(x, -72), (x, 72)], WHITE, 1.5) for x in range(-45, 54, 18)]
    mesh += [line([(-54, y), (54, y)], WHITE, 1.5) for y in range(-63, 72, 18)]
    shade = rect(-54, -72, 108, 144, NIGHT, opacity=0.45)
    panel = part(-54, -72, 54, 72, shade, clip(mesh, shade))
    bulge = ((0, 1, 1), (0.15, 1.18, 1.1), (0.35, 0.95, 0.97), (0.5, 1.06, 1.03), (0.7, 1, 1))
    net.animations["Idle"] = Animation(2)
    for number, x in enumerate((-94, 14, 122), 1):
        name = f"panel{number}"
        net.limb(name, "root", (x, 76), panel)
        net.animations[f"Tap{number}"] = Animation(0.7).scale(name, *bulge)
    posts = "M-150 0V-150H178V0"
    net.slot("posts", "root", part(-158, -158, 186, 8, stroke(posts, STONE, 12), stroke(posts, WHITE, 9)))
    return net


def describe(content):
    beam = path("M34 26L110 40L220 200H50Z", gradient((lighter(YELLOW, 0.6), 0.5), (WHITE, 0)))
    content.add_all({
        "Foot_boll_Light.png": _floodlight(),
        "Foot_boll_Light_Effect.png": picture(220, 200, place(beam, 14, 30)),
        "Foot_boll_Stadiyam_Up.png": _stands(),
        "Foot_boll_Ground_Up.png": _bunting(),
        "Foot_boll_Ground.png": _pitch(),
        "Foot_boll_Display.png": _board(),
        **_net().files(),
    })
