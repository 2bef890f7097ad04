"""How the boy and the girl look."""

from kit.palette import BLUE, ORANGE, PURPLE, RED, TEAL, WHITE, YELLOW, darker, lighter
from kit.svg import circle, clip, ellipse, group, path, place, polar, rect, star, stroke
from rig.person import Look
from rig.pose import BACK, FRONT, SIDE
from rig.skeleton import part

HAIR = "#33222e"
SHEEN = "#5f4458"
_FROCK = "#f4588f"


def _hair(outline, *more):
    return group(path(outline, HAIR), stroke("M-104-92Q-84-122-48-131", SHEEN, 11), more)


def _blossom(x, y, radius, petals, heart):
    ring = [circle(*polar(x, y, radius * 0.6, angle), radius * 0.44, petals) for angle in range(0, 360, 72)]
    return group(ring, circle(x, y, radius * 0.34, heart))


def _boy_hair():
    dome = "C-178-84-112-158 0-158C112-158 178-84"
    tuft = path("M-34-150Q-30-184 10-192Q0-176 6-164Q28-186 62-178Q44-166 44-146Z", HAIR)
    return {
        FRONT: _hair(f"M-146 14{dome} 146 14Q126-10 120-58Q96-62 78-86Q52-58 4-62Q20-72 24-86Q-30-54-116-62"
                     "Q-126-14-146 14Z", tuft),
        SIDE: _hair("M-118 86C-200 6-160-158 0-158C96-158 170-110 160-48Q132-54 118-82Q92-58 48-62"
                    "Q62-72 64-86Q24-56-30-60Q-38-24-46 16L-80 30Q-90 70-118 86Z", tuft),
        BACK: _hair(f"M-150 14{dome} 150 14Q138 84 72 100Q36 100 0 112Q-36 100-72 100Q-138 84-150 14Z", tuft),
    }


def _girl_hair():
    dome = "C-182-80-114-158 0-158C114-158 182-80"
    return {
        FRONT: _hair(f"M-148 22{dome} 148 22Q128-2 122-44Q50-52 14-100Q-36-50-122-44Q-128-2-148 22Z",
                     _blossom(98, -104, 36, WHITE, YELLOW)),
        SIDE: _hair("M-104 104C-206 20-164-158 0-158C104-158 168-100 154-30Q104-52 84-98Q44-52-30-44"
                    "Q-38-14-48 14L-76 30Q-76 84-104 104Z", _blossom(-40, -92, 34, WHITE, YELLOW)),
        BACK: _hair(f"M-152 22{dome} 152 22Q136 112 0 120Q-136 112-152 22Z", stroke("M0-140V104", SHEEN, 5),
                    _blossom(-98, -104, 36, WHITE, YELLOW)),
    }


def _plait():
    twists = [ellipse(4 * (-1) ** at, 40 + 34 * at, 29 - 2 * at, 27, HAIR) for at in range(4)]
    loop = path("M0 0Q-14-26-38-20Q-46 0-38 20Q-14 26 0 0Z", YELLOW)
    bow = place([loop, place(loop, flip=True), circle(0, 0, 11, ORANGE)], y=164)
    return part(-44, 10, 44, 224, twists, path("M0 160Q-34 196 0 222Q34 196 0 160Z", HAIR), bow)


def _skirt():
    shape = path("M-76-40H76Q108 20 126 76Q0 116-126 76Q-108 20-76-40Z", _FROCK)
    dots = [circle(x, y, 7, WHITE)
            for x, y in ((-72, 24), (-24, 28), (24, 28), (72, 24), (-50, 56), (0, 60), (50, 56))]
    return part(-128, -42, 128, 100, shape, clip([dots, stroke("M-130 72Q0 112 130 72", YELLOW, 24)], shape))


BOY = Look(
    skin="#d4935f", hair_colour=HAIR, hair=_boy_hair(),
    shirt=ORANGE, pattern=group(rect(-90, y, 180, 16, lighter(YELLOW, 0.2)) for y in (-58, -30)),
    badge=star(0, -102, 31, WHITE),
    seat=part(-80, -32, 80, 40, rect(-76, -30, 152, 62, darker(BLUE, 0.15), 24)), shorts=darker(BLUE, 0.15),
    shoes=RED, cape=RED,
)

GIRL = Look(
    skin="#dc9f6c", hair_colour=HAIR, hair=_girl_hair(), plait=_plait(), lashes=True,
    shirt=_FROCK, pattern=rect(-90, -34, 180, 50, YELLOW), badge=_blossom(0, -92, 30, WHITE, YELLOW),
    seat=_skirt(), shorts=None, shoes=PURPLE, cape=TEAL,
)
