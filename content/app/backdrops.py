"""The scenery behind the account screens and the menus, the shades laid over it, and the splash."""

from app.brand import wordmark
from kit.files import backdrop, picture
from kit.palette import (CREAM, FOREST, GRASS, GREEN, LILAC, LIME, MIST, PINK, RED, SKY, TEAL, WHITE,
                         YELLOW, lighter, mix)
from kit.scenery import bush, cloud, flower, hill, pine, rainbow, scatter, sky, sparkle, sun, tree, tuft
from kit.svg import circle, gradient, group, place, rect
from kit.things import thing

# The login screen lifts everything by this much for the keyboard, so its scenery reaches beyond the frame.
_LIFT = 80
_BOTTOM = 768 + _LIFT


def _liftable(*art):
    return picture(1024, 768 + 2 * _LIFT, place(art, 0, _LIFT))


def _valley():
    far = mix(TEAL, MIST, 0.72)
    return _liftable(
        rect(0, -_LIFT, 1024, _LIFT + 1, SKY), sky(SKY, CREAM, height=700),
        sun(925, 175, 46),
        cloud(90, 330, 230, opacity=0.6), cloud(930, 420, 260, opacity=0.6),
        cloud(520, 250, 170, opacity=0.4),
        hill(585, far, 42, 2.3, 0.05, bottom=_BOTTOM),
        [pine(x, y, height, mix(TEAL, MIST, 0.45)) for x, y, height in ((230, 640, 80), (275, 655, 64),
                                                                       (770, 625, 84), (815, 625, 62))],
        hill(635, lighter(LIME), 26, 1.4, 0.15, bottom=_BOTTOM),
        hill(690, LIME, 20, 1.1, 0.6, bottom=_BOTTOM),
        tree(70, 725, 200, fruit=RED), tree(965, 715, 170, GRASS, PINK))


def _grass():
    """Drawn over the subject map too, so it keeps to the bottom edge."""
    petals = (WHITE, PINK, YELLOW, LILAC)
    return _liftable(
        bush(20, 752, 170, FOREST), bush(1005, 752, 180, FOREST), bush(125, 756, 100), bush(900, 756, 100),
        hill(742, GRASS, 6, 3, 0.2, bottom=_BOTTOM),
        [tuft(x, y, 18) for x, y in scatter(16, 0, 752, 1024, 80, seed=4)],
        [flower(x, y, 40, petals[index % 4]) for index, (x, y) in enumerate(scatter(11, 20, 752, 984, 14))],
        thing("mushroom", 182, 738, 44), thing("lady-beetle", 842, 744, 32, rotate=-50))


def _haze():
    """It clears towards the bottom, where its edge would show when the login screen lifts."""
    return backdrop(rect(0, 0, 1024, 768, gradient((WHITE, 0.3), (WHITE, 0.4), (WHITE, 0))))


def _splash():
    """The syllabus refresh writes "Loading" on the bank of cloud."""
    puffs = [(0, 560, 110), (150, 540, 90), (290, 580, 90), (420, 590, 80), (560, 585, 85), (720, 580, 90),
             (870, 540, 90), (1024, 560, 110)]
    bank = [circle(x, y, radius, WHITE) for x, y, radius in puffs] + [rect(0, 580, 1024, 188, WHITE)]
    return backdrop(
        sky(), sun(110, 110, 50), cloud(900, 90, 170, opacity=0.8),
        [sparkle(x, y, 11) for x, y in ((260, 70), (60, 300), (760, 50), (975, 300), (690, 100))],
        rainbow(512, 560, 450, 21),
        thing("butterfly", 880, 215, 60, rotate=20),
        group(place(bank, 60, -22), place(bank, -70, -16), opacity=0.5), bank,
        wordmark(512, 410, 0.8),
        hill(730, LIME, 12, 2, 0.1), hill(752, GRASS, 8, 1.5, 0.6),
        [flower(x, y, 46, PINK if index % 2 else YELLOW)
         for index, (x, y) in enumerate(scatter(9, 20, 745, 984, 18))],
        thing("giraffe", 175, 640, 210, flip=True), thing("elephant", 865, 665, 180),
        bush(30, 768, 170, GREEN), bush(995, 768, 170, GREEN))


def describe(content):
    content.add_all({
        "main_level_screen_background.png": _valley(),
        "main_screen_Grass.png": _grass(),
        # Narrow enough, at its scale of 0.6, to be out of sight where it starts again.
        "mainscreen_Cloud.png": picture(280, 144, cloud(140, 72, 276)),
        "Transparent_Bg.png": _haze(),
        "black_screen.png": backdrop(rect(0, 0, 1024, 768, "#1d1a3f", opacity=0.8)),
        "splashScreen.png": _splash(),
    })
