"""The boy's bat, and the strokes with which he plays cricket and baseball.

Each stroke comes in parts that the screens play one after the other: the swing ("_Start"), a glad or a sorry
moment ("_Happy", "_Sad"), both of which end where the swing did, and the way back to his stance ("_End").
"""

from kit.palette import BROWN, CREAM, WOOD, darker
from kit.svg import path, rect
from rig.gestures import GLAD, JOYFUL, REST, SORRY
from rig.skeleton import part

BAT = "bat"
FISTS = ("fist", "fist")

# Cricket: the bat hangs at his right (the screen's right), where the ball comes to him at his hips.
CRICKET_STANCE = REST.but(hands=FISTS, lean=4, hips=(0, -10), look=(0.6, -0.3), brows="raised").feet(30)
CRICKET_STANCE = CRICKET_STANCE.but(right_arm=(38, 22), left_arm=(30, 70))
# Baseball: the bat rests on his shoulder, ready.
BASEBALL_STANCE = REST.but(hands=FISTS, hips=(0, -12), look=(0.5, 0), brows="raised").feet(34)
BASEBALL_STANCE = BASEBALL_STANCE.but(right_arm=(150, 40), left_arm=(60, 120))

# A swing that sends the ball to his right, and one that sends it across to his left.
TO_THE_RIGHT = GLAD.but(hands=FISTS, lean=-6, tilt=-4, look=(1, 0.6), right_arm=(128, 30),
                        left_arm=(60, 80)).feet(34)
TO_THE_LEFT = GLAD.but(hands=FISTS, lean=8, tilt=6, look=(-1, 0.6), right_arm=(-140, -40),
                       left_arm=(-100, -30)).feet(34)
# From the shoulder, the bat comes round level, low or high, and the ball goes to his left.
LEVEL_LOW = TO_THE_LEFT.but(right_arm=(-95, -20), left_arm=(-80, -10), tilt=2)
LEVEL_HIGH = TO_THE_LEFT.but(right_arm=(-120, -35), left_arm=(-95, -25), look=(-1, 1))


def _bat():
    """Held at the handle, hanging from the hand."""
    blade = path("M-14 64H14Q20 150 18 236Q0 246-18 236Q-20 150-14 64Z", WOOD)
    edge = path("M6 70Q12 150 10 230", None, stroke=darker(WOOD, 0.2), stroke_width=5)
    return part(-24, -8, 24, 246, rect(-7, -4, 14, 74, BROWN, 6), rect(-8, 6, 16, 8, CREAM, 3), blade, edge)


def _stroke(stance, swing):
    glad = swing.but(mouth="laugh", eyes="happy")
    cheer = JOYFUL.but(hands=FISTS, right_arm=swing.right_arm, left_arm=(-116, -32), tilt=5)
    sorry = SORRY.but(hands=FISTS, right_arm=(22, 6), left_arm=(-20, -10), look=(0, -0.6), tilt=-6)
    return {
        "_Start": [(0, stance), (0.12, stance.but(right_arm=(stance.right_arm[0] - 20, stance.right_arm[1] + 30))),
                   (0.35, swing), (0.9, swing)],
        "_Happy": [(0, swing), (0.25, cheer), (0.5, glad), (0.75, cheer), (0.95, swing)],
        "_Sad": [(0, swing), (0.3, sorry), (0.8, sorry), (0.95, swing)],
        "_End": [(0, swing), (0.5, stance)],
    }


def _stance_loop(stance):
    settled = stance.but(hips=(stance.hips[0], stance.hips[1] - 6), tilt=2)
    return [(0, stance), (0.6, settled), (1.2, stance)]


def learn_batting(boy):
    """Gives the boy his bat, which shows only while he plays, and his 21 strokes."""
    boy.slot(BAT, "right_hand", {BAT: _bat()}, shown=None, under="right_hand")
    strokes = {"Tap_1": _stance_loop(CRICKET_STANCE), "BB_Tap_1": _stance_loop(BASEBALL_STANCE)}
    for name, stance, swing, parts in (("Tap_2", CRICKET_STANCE, TO_THE_RIGHT, "_Start _Happy _Sad _End"),
                                       ("Tap_3", CRICKET_STANCE, TO_THE_LEFT, "_Start _Happy _Sad _End"),
                                       ("BB_Tap_2", BASEBALL_STANCE, LEVEL_HIGH, "_Start _Sad _End"),
                                       ("BB_Tap_3", BASEBALL_STANCE, LEVEL_LOW, "_Start _Happy _Sad _End"),
                                       ("BB_Tap_4", BASEBALL_STANCE, LEVEL_HIGH, "_Start _Happy _End")):
        frames = _stroke(stance, swing)
        strokes |= {name + part_name: frames[part_name] for part_name in parts.split()}
    twirl = JOYFUL.but(hands=FISTS, right_arm=(160, 20), left_arm=(-116, -32))
    strokes["BB_All_Around"] = [(0, BASEBALL_STANCE), (0.3, twirl), (0.6, twirl.mirrored().but(right_arm=(160, 20))),
                                (0.9, twirl), (1.2, twirl.but(at=(0, 60))), (1.5, twirl)]
    for name, frames in strokes.items():
        boy.learn(name, frames).show(BAT, (0, BAT))
    return boy
