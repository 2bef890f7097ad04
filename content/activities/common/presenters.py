"""The boy and the girl at full height, who introduce a pair of flash cards on a tablet."""

from kit.palette import MIST, NIGHT, YELLOW
from kit.svg import rect, star
from rig.children import BOY, GIRL
from rig.gestures import GLAD, REST
from rig.person import Person
from rig.skeleton import part

# They stand at the foot of the frame, and their heads have to stay inside it.
STANDING = REST.but(at=(0, -36))


def _talking(poses, start, end):
    """Moves through the poses with the mouth going."""
    count = round((end - start) / 0.2)
    mouths = ("laugh", "smile", "oh", "laugh", "smile")
    return [(start + 0.2 * at, poses[at * len(poses) // count].but(mouth=mouths[at % len(mouths)]))
            for at in range(count)]


def _showing_the_tablet():
    """Lasts the eleven seconds until the screen's own tablet grows over it."""
    explaining = STANDING.but(right_arm=(40, 70), tilt=-4, brows="raised")
    fetching = STANDING.but(look=(-0.8, -1), lean=-5).arms(6, -20)
    holding = STANDING.but(left_arm=(-62, 122), right_arm=(62, -122), hands=("fist", "fist"))
    aiming = holding.but(right_arm=(58, -168), hands=("fist", "point"), look=(0, -1))
    tapping = aiming.but(right_arm=(24, -132))
    proud = holding.but(mouth=GLAD.mouth, eyes="happy", tilt=6)
    return [(0, STANDING), *_talking([explaining, explaining.mirrored(), STANDING.arms(36, 60)], 0.4, 4),
            (4.5, fetching), (5.1, holding), *_talking([holding.but(tilt=4), holding.but(tilt=-4)], 5.4, 7.8),
            (8.2, aiming), (8.6, tapping), (9, aiming), (9.4, tapping),
            (10, proud), (10.6, proud), (11, holding)]


def _presenter(name, look):
    child = Person(name, look, rest=STANDING, sharpness=1)
    child.bone("tablet", "torso", (0, 66))
    child.slot("tablet", "tablet", part(-102, -72, 102, 72, rect(-100, -70, 200, 140, NIGHT, 18),
                                        rect(-86, -56, 172, 112, MIST, 8), star(0, 2, 42, YELLOW)),
               shown=None, under="left_forearm")
    waves = [STANDING.but(right_arm=(104, elbow), tilt=-5, brows="raised") for elbow in (58, 10) * 2]
    child.learn("Speech_3", [(0, STANDING), *_talking(waves, 0.3, 1.9), (2, STANDING)])
    tap = child.learn("Tap", _showing_the_tablet())
    tap.show("tablet", (0, None), (4.5, "tablet")).scale("tablet", (4.5, 0, 0), (5.1, 1, 1))
    return child


def describe(content):
    content.add_all(_presenter("Boy_Flash_Card_View", BOY).files())
    content.add_all(_presenter("Girl_Flash_Card_View", GIRL).files())
