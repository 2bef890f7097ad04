"""The magic theatre that the number and the word games play in: a starry backdrop on a wooden stage, red
curtains at the sides, a valance above, two spotlights, and the easel boards on which the answers stand."""

from app.particles import STAR
from kit.files import backdrop, picture
from kit.palette import CREAM, GOLD, NIGHT, PURPLE, RED, WOOD, YELLOW, darker, lighter
from kit.particles import emitter
from kit.scenery import sparkle
from kit.svg import circle, ellipse, gradient, path, polygon, rect, star

_VELVET = darker(RED, 0.15)
PLAQUE_MARGIN = 24  # on either side of the word plaques' picture
PLAQUE_ROOM = 220 - 2 * PLAQUE_MARGIN - 24  # the width that a word on a plaque may take


def _backdrop():
    stars = [sparkle(x, y, r, lighter(GOLD, 0.4)) for x, y, r in
             ((150, 120, 10), (320, 80, 7), (520, 140, 12), (700, 90, 8), (880, 150, 10), (240, 260, 6),
              (780, 280, 7), (420, 320, 6), (620, 240, 8))]
    floor = [rect(0, 560, 1024, 208, WOOD), rect(0, 560, 1024, 16, darker(WOOD, 0.2))]
    planks = [rect(0, y, 1024, 3, darker(WOOD, 0.12)) for y in (610, 660, 710)]
    glow = circle(512, 560, 360, gradient((lighter(PURPLE, 0.4), 0.55), (PURPLE, 0)))
    return backdrop(rect(0, 0, 1024, 768, gradient(darker(NIGHT, 0.1), PURPLE)), glow, stars, floor, planks)


def _board():
    """An easel whose face is up and to the left of the picture's middle, where the number stands. Its face is
    wide enough for a word of five letters, which the stage writes from a little left of that middle; four boards
    in a row still stand apart."""
    legs = [polygon([(232, 300), (258, 300), (182, 520), (156, 520)], darker(WOOD, 0.1)),
            polygon([(324, 300), (350, 300), (426, 520), (400, 520)], darker(WOOD, 0.1))]
    face = [rect(21, 29, 538, 320, GOLD, 34), rect(41, 49, 498, 280, CREAM, 22)]
    return picture(660, 520, legs, face)


def _curtain():
    folds = [rect(x, 0, 34, 720, darker(_VELVET, 0.15), 17) for x in range(40, 480, 90)]
    shape = path("M0 0H500Q470 360 500 720H0Z", _VELVET)
    return picture(500, 720, shape, folds, rect(0, 0, 500, 30, GOLD))


def _front():
    """Only the valance and the edges: the stage and the numbers below stay in sight."""
    scallops = [circle(x, 50, 24, _VELVET) for x in range(0, 1060, 48)]
    return picture(1024, 768, rect(0, 0, 1024, 54, _VELVET), scallops,
                   rect(0, 0, 1024, 10, GOLD), [star(x, 32, 10, GOLD) for x in range(64, 1000, 128)],
                   rect(0, 0, 22, 768, _VELVET), rect(1002, 0, 22, 768, _VELVET))


def _lamp():
    return picture(120, 160, rect(40, 0, 40, 60, darker(NIGHT, 0.2), 8),
                   polygon([(20, 60), (100, 60), (116, 150), (4, 150)], NIGHT),
                   rect(8, 140, 104, 20, lighter(YELLOW, 0.4), 10))


def _button():
    return picture(130, 110, rect(5, 5, 120, 100, PURPLE, 26, stroke=GOLD, stroke_width=6))


def describe(content):
    content.add_all({
        "magic_bg.png": _backdrop(),
        "magic_board.png": _board(),
        "magic_curtain.png": _curtain(),
        "magic_front_curtain.png": _front(),
        "magic_anim_Light_01.png": _lamp(),
        "magic_option_button.png": _button(),
        "donebig.plist": emitter(STAR, duration=0.4, rate=120, life=(0.9, 0.2), speed=(260, 90),
                                 gravity=(0, -200), size=(40, 14), end_size=10, spin=300, end_alpha=0.4),
    })  # "donelittle.plist" is the wash's: the stage gives it a duration of its own
    finish_stage(content)


def _magician():
    """The boy in a magician's purple, who knows every standing gesture and the stage's own."""
    from dataclasses import replace

    from rig import gestures, travel
    from rig.children import BOY
    from rig.person import Person

    magician = Person("Boy_Magica", replace(BOY, shirt=PURPLE, cape=NIGHT)).learn_gestures()
    library = gestures.standing() | travel.travelling()
    for name, like in (("Tap", "Tap_11_Clap"), ("Tap_2", "Tap_2_Hi"), ("Tap_3", "Tap_3_No"), ("Tap_4", "Tap_5_Dance"),
                       ("walk_Left_Side", "Side_Walk_1")):
        magician.learn(name, library[like])
    return magician


def _hat():
    from rig.animation import Animation
    from rig.skeleton import Skeleton, part

    hat = Skeleton("Cap", sharpness=1.2)
    art = [rect(-70, -10, 140, 20, NIGHT, 10), rect(-46, -120, 92, 114, NIGHT, 10), rect(-46, -40, 92, 16, RED),
           star(30, -90, 10, GOLD)]
    hat.limb("hat", "root", (0, 10), part(-72, -122, 72, 12, art))
    hat.animations["Tap_2"] = Animation(2).bob("hat", 0, 6)
    hat.animations["Tap_1"] = Animation(0.8).scale("hat", (0, 1, 1), (0.3, 1.25, 1.25), (0.8, 1, 1))
    return hat


def _hat_files():
    """The hat's atlas page takes a name of its own: "Cap.png" is a picture of a cap that the boat carries."""
    from kit.files import TextFile

    files = _hat().files()
    files["Cap_atlas.png"] = files.pop("Cap.png")
    files["Cap.atlas"] = TextFile(files["Cap.atlas"].text.replace("Cap.png", "Cap_atlas.png", 1))
    return files


def finish_stage(content):
    content.add_all({
        **_magician().files(),
        **_hat_files(),
        "magic_anim_Light_Shadow.png": picture(360, 120, ellipse(180, 60, 176, 56, lighter(YELLOW, 0.5),
                                                                 opacity=0.35)),
        # Narrower than its picture, so that the left answer plaque stands well clear of the guide's cloud.
        "magic_LS_Button.png": picture(220, 90, rect(PLAQUE_MARGIN, 5, 220 - 2 * PLAQUE_MARGIN, 80, CREAM, 40,
                                                     stroke=GOLD, stroke_width=8)),
    })
