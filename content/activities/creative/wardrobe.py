"""The dress-up children: the boy and the girl on the shared joints, with every garment of the seasons and
of the six helpers as its own slot. A garment is white art, coloured by its slot, so that five variants
share one picture; the screens wear a garment by its slot's alpha alone."""

from dataclasses import replace

from kit.palette import (BLUE, BROWN, CORAL, CREAM, FOREST, GOLD, GREEN, INK, LILAC, NIGHT, ORANGE, PINK, PURPLE,
                         RED, SKY, STONE, TEAL, WATER, WHITE, WOOD, YELLOW, darker, lighter)
from kit.svg import circle, ellipse, group, path, rect, stroke
from rig import gestures
from rig.children import BOY, GIRL
from rig.person import Person
from rig.skeleton import part

def _shaded(data):
    return path(data, INK, opacity=0.16)


# White garments, each about its bone, as all art: y runs down.
TOP = part(-92, -214, 92, 16, path("M-34-182H34Q80-178 84-134L88-4Q0 16-88-4L-84-134Q-80-178-34-182Z", WHITE),
           _shaded("M-88-4Q0 16 88-4L88 8Q0 28-88 8Z"), path("M-30-182Q0-150 30-182Z", INK, opacity=0.3))
COAT = part(-106, -216, 106, 150, path("M-36-184H36Q84-180 88-134L102 124Q0 146-102 124L-88-134Q-84-180-36-184Z",
                                       WHITE), stroke("M0-160V130", INK, 4, opacity=0.3),
            [circle(12, y, 7, INK, opacity=0.35) for y in (-120, -60, 0, 60)])
SLEEVE = part(-36, -34, 36, 66, path("M-31 0A31 31 0 0 1 31 0L33 56Q0 64-33 56Z", WHITE))
LONG_SLEEVE = part(-36, -34, 36, 104, path("M-31 0A31 31 0 0 1 31 0L31 92Q0 100-31 92Z", WHITE),
                   _shaded("M-31 80Q0 88 31 80V92Q0 100-31 92Z"))
SHORTS = part(-90, -38, 90, 66, path("M-82-34H82L86 52Q42 60 6 42H-6Q-42 60-86 52Z", WHITE),
              _shaded("M-82-34H82V-18H-82Z"))
TROUSERS = part(-90, -38, 90, 190, path("M-82-34H82L84 184H14L4 44H-4L-14 184H-84Z", WHITE),
                _shaded("M-82-34H82V-18H-82Z"))
LEG = part(-38, -4, 38, 80, path("M-36 0A36 36 0 0 1 36 0V68Q0 76-36 68Z", WHITE))
SHOE = part(-38, -18, 54, 37, path("M-28-8Q0-16 28-8Q50 6 50 24Q50 35 40 35H-24Q-34 35-34 22Z", WHITE),
            _shaded("M-34 24H50V35H-34Z"))
BOOT = part(-38, -48, 54, 37, path("M-26-44H26V-8Q50 6 50 24Q50 35 40 35H-24Q-34 35-34 22V-44Z", WHITE),
            _shaded("M-34 24H50V35H-34Z"))
CAP = part(-134, -304, 186, -186, path("M-122-212Q-112-298 0-300Q112-298 122-212Z", WHITE),
           path("M60-222H182Q174-196 130-192H60Z", WHITE), _shaded("M-122-212H122V-200H-122Z"))
BEANIE = part(-134, -330, 134, -186, path("M-124-200Q-120-300 0-302Q120-300 124-200Z", WHITE),
              circle(0, -306, 22, WHITE), _shaded("M-124-224H124V-200H-124Z"))
SUN_HAT = part(-172, -312, 172, -172, ellipse(0, -200, 168, 26, WHITE),
               path("M-98-204Q-94-298 0-302Q94-298 98-204Z", WHITE), _shaded("M-97-232H97V-206H-97Z"))
HOOD = part(-172, -306, 172, -50, path("M-162-56Q-172-300 0-302Q172-300 162-56Q150-206 0-214Q-150-206-162-56Z",
                                       WHITE))
GLASSES = part(-104, -170, 104, -92, circle(-48, -130, 34, WHITE, opacity=0.85), circle(48, -130, 34, WHITE,
                                                                                        opacity=0.85),
               stroke("M-14-134Q0-144 14-134M-82-134H-100M82-134H100", INK, 7),
               circle(-48, -130, 34, "none", stroke=INK, stroke_width=7),
               circle(48, -130, 34, "none", stroke=INK, stroke_width=7))
# Reading glasses: thin frames and clear lenses, so that the eyes show through.
SPECTACLES = part(-104, -170, 104, -92, circle(-48, -130, 32, WHITE, opacity=0.12),
                  circle(48, -130, 32, WHITE, opacity=0.12),
                  stroke("M-16-134Q0-144 16-134M-80-134H-100M80-134H100", WHITE, 5),
                  circle(-48, -130, 32, "none", stroke=WHITE, stroke_width=5),
                  circle(48, -130, 32, "none", stroke=WHITE, stroke_width=5))
SCARF = part(-84, -200, 84, -40, path("M-74-196Q0-150 74-196L80-160Q0-116-80-160Z", WHITE),
             path("M26-160L52-48H20L8-150Z", WHITE), _shaded("M26-160L52-48H44L20-150Z"))
APRON = part(-64, -150, 64, 96, path("M-40-146H40V-96L62 92H-62L-40-96Z", WHITE), _shaded("M-62 80H62V92H-62Z"))
BELT = part(-92, -30, 92, 6, rect(-90, -28, 180, 30, WHITE, 6), rect(-24, -24, 48, 22, INK, 4, opacity=0.4))
STRIPES = part(-90, -120, 90, -20, rect(-88, -116, 176, 16, WHITE), rect(-88, -44, 176, 16, WHITE))
GLOVE = part(-30, -4, 30, 60, circle(0, 20, 28, WHITE), _shaded("M-28 30Q0 44 28 30V40Q0 56-28 40Z"))

VARIANTS = (RED, BLUE, GREEN, PURPLE, ORANGE)
WARM = (darker(RED, 0.1), NIGHT, FOREST, darker(PURPLE, 0.1), BROWN)
FEET = (RED, BLUE, BROWN, PURPLE, darker(STONE, 0.3))

def _vest(look):
    """What the child wears under every garment. Its thighs are bare: the summer shorts end above them."""
    return replace(look, shirt="#f2efe9", pattern="", badge="", shorts=None, plait=look.plait,
                   seat=part(-80, -32, 80, 40, rect(-76, -30, 152, 62, "#f2efe9", 24)))


class Wardrobe:
    """A person and its garment slots."""

    def __init__(self, name, look):
        self.person = Person(name, _vest(look), sharpness=0.6).learn_gestures()
        self.person.learn("Speech_1", gestures.standing()["Tap_2_Hi"])  # a wave while it chats

    def torso(self, name, art, tint=None):
        self.person.slot(name, "chest", art, under="head", tint=tint)

    def legs(self, name, art, tint=None):
        self.person.slot(name, "chest", art, under="shirt", tint=tint)

    def thigh(self, name, side, art, tint=None):
        self.person.slot(name, f"{side}_thigh", art, under="seat", tint=tint)

    def foot(self, name, side, art, tint=None):
        self.person.slot(name, f"{side}_foot", art, under="seat", tint=tint)

    def arm(self, name, side, art, tint=None):
        self.person.slot(name, f"{side}_arm", art, tint=tint)

    def hand(self, name, side, art, tint=None):
        self.person.slot(name, f"{side}_hand", art, tint=tint)

    def head(self, name, art, tint=None):
        self.person.slot(name, "head", art, tint=tint)

    def variants(self, family, place, art, colours=VARIANTS, *side):
        for number, colour in enumerate(colours, 1):
            place(family.replace("%d", str(number)), *side, art, colour)

    def default_outfit(self, top, sleeve, seat, leg, shoe):
        self.torso("Dress/01/T_shirt", top)
        self.arm("Dress/01/Hand_L", "left", sleeve)
        self.arm("Dress/01/Hand_R", "right", sleeve)
        self.legs("Pant/Pant", seat)
        self.thigh("Pant/Pant_L", "left", leg)
        self.thigh("Pant/Pant_R", "right", leg)
        self.foot("Shose/Shose_L/Shose_L_1", "left", shoe)
        self.foot("Shose/Shose_R/Shose_R_1", "right", shoe)

    def files(self):
        return self.person.files()


def default_clothes(girl):
    """The everyday clothes in their own colours: the boy's orange shirt and shorts, the girl's frock."""
    cloth = "#f4588f" if girl else ORANGE
    top = part(-92, -214, 92, 16, path("M-34-182H34Q80-178 84-134L88-4Q0 16-88-4L-84-134Q-80-178-34-182Z", cloth),
               rect(-88, -70, 176, 14, YELLOW, opacity=0.8))
    sleeve = part(-36, -34, 36, 66, path("M-31 0A31 31 0 0 1 31 0L33 56Q0 64-33 56Z", darker(cloth, 0.08)))
    seat_colour = cloth if girl else darker(BLUE, 0.15)
    seat = part(-90, -38, 90, 66, path("M-82-34H82L86 52Q42 60 6 42H-6Q-42 60-86 52Z", seat_colour))
    leg = part(-38, -4, 38, 80, path("M-36 0A36 36 0 0 1 36 0V68Q0 76-36 68Z", seat_colour))
    shoe = part(-38, -18, 54, 37, path("M-28-8Q0-16 28-8Q50 6 50 24Q50 35 40 35H-24Q-34 35-34 22Z",
                                       PURPLE if girl else RED))
    return top, sleeve, seat, leg, shoe


def dress_up(girl):
    """The child of the season dress-up, with five variants of every season's garment."""
    wardrobe = Wardrobe("Girl_Dresup" if girl else "Boy_Dresup", GIRL if girl else BOY)
    wardrobe.default_outfit(*default_clothes(girl))
    w = wardrobe
    w.variants("Dress/Sumer/T_Shirt/%d", w.torso, TOP)
    w.variants("Dress/Sumer/Pant/%d", w.legs, SHORTS, (BLUE, darker(BLUE, 0.3), BROWN, FOREST, INK))
    for side, family in (("right", "Dress/Sumer/Shose/Right/%d"), ("left", "Dress/Sumer/Shose/Left/%d")):
        w.variants(family, w.foot, SHOE, FEET, side)
    w.variants("Dress/Sumer/Glass/%d", w.head, GLASSES, (INK, RED, BLUE, PURPLE, GREEN))
    w.variants("Dress/Sumer/Cap/%d", w.head, CAP if not girl else SUN_HAT)
    if girl:
        w.variants("Dress/Moon Soon/Dress/C/%d", w.torso, COAT, (YELLOW, RED, BLUE, GREEN, PINK))
        for side, family in (("left", "Dress/Moon Soon/Dress/Left/%d"), ("right", "Dress/Moon Soon/Dress/Right/%d")):
            w.variants(family, w.arm, LONG_SLEEVE, (YELLOW, RED, BLUE, GREEN, PINK), side)
        w.variants("Dress/Moon Soon/Cap/%d", w.head, HOOD, (YELLOW, RED, BLUE, GREEN, PINK))
        w.variants("Dress/Moon Soon/Pant/%d", w.legs, TROUSERS, (NIGHT, BROWN, INK, FOREST, PURPLE))
    else:
        colours = (YELLOW, RED, BLUE, GREEN, ORANGE)
        for name in ("Dress", "Cap"):
            w.variants(f"Dress/Moon Soon/Dress/%d/{name}", w.torso if name == "Dress" else w.head,
                       COAT if name == "Dress" else HOOD, colours)
        for side, name in (("left", "Left"), ("right", "Right")):
            w.variants(f"Dress/Moon Soon/Dress/%d/{name}", w.arm, LONG_SLEEVE, colours, side)
    for side, name in (("left", "Left"), ("right", "Right")):
        w.variants(f"Dress/Moon Soon/Shose/{name}/%d", w.foot, BOOT, (YELLOW, RED, BLUE, GREEN, INK), side)
    top, left, right = (("Dress/Winter/T_Shirt/C/%d", "Dress/Winter/T_Shirt/Left/%d", "Dress/Winter/T_Shirt/Right/%d")
                        if girl else ("Dress/Winter/Dress/%d/C", "Dress/Winter/Dress/%d/L", "Dress/Winter/Dress/%d/R"))
    w.variants(top, w.torso, TOP, WARM)
    w.variants(left, w.arm, LONG_SLEEVE, WARM, "left")
    w.variants(right, w.arm, LONG_SLEEVE, WARM, "right")
    w.variants("Dress/Winter/Pant/%d", w.legs, TROUSERS, (NIGHT, BROWN, INK, FOREST, darker(BLUE, 0.2)))
    # The scarf that a number of taps puts on is never the colour of the top that as many taps put on.
    w.variants("Dress/Winter/Skaf/%d", w.torso, SCARF, (GOLD, TEAL, RED, PINK, LILAC))
    for side, name in (("left", "Left"), ("right", "Right")):
        w.variants(f"Dress/Winter/Shose/{name}/%d", w.foot, BOOT, (BROWN, INK, RED, NIGHT, darker(WOOD, 0.2)), side)
    w.variants("Dress/Winter/Cap/%d", w.head, BEANIE, (RED, BLUE, GREEN, PURPLE, ORANGE))
    return wardrobe.files()


# Each helper: (slot, where, art, colour), the slot names as the screens know them.
def _helper(prefix, top, trousers, shoes, cap, cap_art=CAP):
    w = "Dress/" + prefix
    return [(f"{w}/Dress", "torso", TOP, top), (f"{w}/Pant", "legs", TROUSERS, trousers),
            (f"{w}/Left", "left arm", LONG_SLEEVE, top), (f"{w}/Right", "right arm", LONG_SLEEVE, top),
            (f"{w}/Shose_L", "left foot", SHOE, shoes), (f"{w}/Shose_R", "right foot", SHOE, shoes),
            (f"{w}/Cap", "head", cap_art, cap)]


def helpers(girl):
    doctor = _helper("doctor", WHITE, lighter(TEAL, 0.2), INK, WHITE)
    doctor[0] = ("Dress/doctor/Dress", "torso", COAT, WHITE)
    doctor[-1] = ("Dress/doctor/Cap", "torso", part(-60, -200, 60, -60, stroke("M-40-180Q-60-100-20-80M40-180Q60-100"
                                                                               " 20-80", INK, 7),
                                                   circle(20, -76, 14, STONE)), WHITE)
    if girl:
        doctor = [piece for piece in doctor if piece[0] != "Dress/doctor/Pant"]
    teacher = [("Dress/teacher/Dress", "torso", COAT, PURPLE), ("Dress/teacher/Left", "left arm", SLEEVE, PURPLE),
               ("Dress/teacher/Pant", "legs", TROUSERS, darker(PURPLE, 0.3)),
               ("Dress/teacher/Right", "right arm", SLEEVE, PURPLE), ("Dress/teacher/Glass", "head", SPECTACLES, INK),
               ("Dress/teacher/Shose_L", "left foot", SHOE, BROWN), ("Dress/teacher/Shose_R", "right foot", SHOE,
                                                                      BROWN)]
    return (_helper("Carpenter", darker(GOLD, 0.1), darker(BLUE, 0.2), BROWN, ORANGE)
            + [("Dress/Carpenter", "torso", BELT, darker(WOOD, 0.3))]
            + _helper("Police", NIGHT, NIGHT, INK, NIGHT)
            + _helper("chef", WHITE, INK, INK, WHITE, BEANIE) + [("Dress/chef", "torso", APRON, lighter(SKY, 0.5))]
            + doctor
            + _helper("fireman", RED, RED, INK, GOLD)
            + [("Dress/fireman/Hand_Left", "left hand", GLOVE, GOLD), ("Dress/fireman/Hand_Right", "right hand",
                                                                        GLOVE, GOLD),
               ("Dress/Fireman", "torso", STRIPES, YELLOW)]
            + teacher)


def community_helper(girl):
    wardrobe = Wardrobe("Girl_Com_Helper" if girl else "Boy_Com_Helper", GIRL if girl else BOY)
    wardrobe.default_outfit(*default_clothes(girl))
    if not girl:
        knees = part(-38, 40, 38, 96, path("M-34 44H34V92H-34Z", BOY.skin))
        wardrobe.thigh("Lag_L", "left", knees)
        wardrobe.thigh("Lag_R", "right", knees)
    for name, where, art, colour in helpers(girl):
        *side, kind = where.split()
        place = {"torso": wardrobe.torso, "legs": wardrobe.legs, "head": wardrobe.head, "arm": wardrobe.arm,
                 "foot": wardrobe.foot, "hand": wardrobe.hand}[kind]
        place(name, *side, art, colour)
    return wardrobe.files()
