"""What a person does while standing: idling, looking about, being glad or sorry, dancing.

A gesture is a list of frames (time, pose). It starts and ends at rest, since nothing blends one animation
into the next, and lasts under three seconds, after which the HUD draws another.
"""

from rig.animation import SLOW_DOWN, SPEED_UP, STEPPED
from rig.pose import BACK, SIDE, Pose

REST = Pose()
GLAD = REST.but(mouth="laugh", brows="raised")
JOYFUL = GLAD.but(eyes="happy")
SORRY = REST.but(mouth="sad", brows="sad")
FISTS = ("fist", "fist")
BLINKS = {"Idle": (1.9,), "Idle_EB": (0.8, 2.1, 2.4), "Side_Idle": (1.9,), "Side_Idle_EB": (0.8, 2.1)}
CROUCH = GLAD.but(hips=(0, -42), look=(0, -0.3)).arms(38, -20)


def hands_on_hips(pose):
    return pose.arms(52, -98).but(hands=FISTS)


def in_turn(poses, beat, times=1):
    """Leaves rest, strikes the poses a beat apart so many times over, and returns."""
    struck = [(0.3 + beat * at, pose) for at, pose in enumerate(poses * times)]
    return [(0, REST), (0.1, _wearing_face(REST, poses[0])), *struck, (struck[-1][0] + 0.35, REST)]


def both_ways(pose, beat, times, between=None):
    """Strikes a pose to one side and then the other, passing through `between` if there is one."""
    if between:
        return in_turn([pose, between, pose.mirrored(), between], beat / 2, times)
    return in_turn([pose, pose.mirrored()], beat, times)


def held(pose, seconds):
    return in_turn([pose, pose], seconds)


def breathing(rest=REST):
    out = rest.but(tilt=2, hips=(rest.hips[0], rest.hips[1] - 2), left_arm=(rest.left_arm[0] - 3, rest.left_arm[1]),
                   right_arm=(rest.right_arm[0] + 3, rest.right_arm[1]))
    return [(0, rest), (1.4, out), (2.8, rest)]


def _wearing_face(pose, other):
    return pose.but(eyes=other.eyes, brows=other.brows, mouth=other.mouth)


def _glances():
    aside = hands_on_hips(REST).but(look=(1, 0), lean=5, tilt=3, hips=(-6, -1))
    up = REST.but(look=(1, 1), lean=-3, tilt=-10, mouth="oh", brows="raised", right_arm=(-8, -138),
                  hands=("open", "point"))
    down = REST.but(look=(1, -1), lean=9, tilt=9, hips=(-10, -6)).arms(28, -25)
    frames = {"Down": held(REST.but(look=(0, -1), hips=(0, -20), mouth="oh").arms(26, -42), 1.1)}
    for suffix, pose in (("", aside), ("_Cross_Up", up), ("_Cross_Down", down)):
        frames[f"Right{suffix}"] = held(pose, 1.1)
        frames[f"Left{suffix}"] = held(pose.mirrored(), 1.1)
    peering = REST.but(look=(1, 0.2), tilt=1, brows="raised")
    # With a landing before it, this fills the 2.5 s after which the screens move on.
    frames["All_Around"] = in_turn([peering.mirrored(), peering.mirrored(), peering, peering], 0.25)
    return frames


def _jump():
    flying = JOYFUL.but(at=(0, 170)).arms(118, 22).feet(62, 34)
    return [(0, REST), (0.2, CROUCH), (0.3, GLAD.arms(70, 20), SLOW_DOWN), (0.55, flying, SPEED_UP),
            (0.8, JOYFUL.arms(80, 10)), (0.92, CROUCH), (1.2, REST)]


def _gladness():
    cheering = JOYFUL.but(hands=FISTS, tilt=5, lean=3).arms(116, 32)
    together = JOYFUL.but(hips=(0, -5), tilt=-3).arms(14, -148)
    waving = GLAD.but(tilt=-7, lean=-3, right_arm=(104, 58))
    flexing = GLAD.but(hands=FISTS, cape=5).arms(84, 68).feet(26).but(hips=(0, -8))
    straining = flexing.but(hips=(0, -22), cape=-5, eyes="happy").arms(74, 104)
    gathering = CROUCH.but(hands=FISTS, cape=0, eyes="shut", mouth="smile").arms(20, -130)
    hero = hands_on_hips(GLAD).but(right_arm=(128, 18), tilt=-8, lean=-5, cape=-32, look=(0.5, 0.7)).feet(20)
    dipping = cheering.but(hips=(0, -16), tilt=0, lean=0).arms(84, 60)
    return {
        "Happy": both_ways(JOYFUL.but(tilt=9, lean=3).arms(44, 26), 0.4, 2),
        "Happy_EB": both_ways(GLAD.but(tilt=8).arms(30, 30), 0.7, 1, between=JOYFUL.arms(24, 16)),
        "Full_Happy": both_ways(cheering, 0.4, 2, between=dipping),
        "Tap_1_jump": _jump(),
        "Tap_2_Hi": in_turn([waving, waving.but(right_arm=(98, 8))], 0.22, 3),
        "Tap_11_Clap": in_turn([JOYFUL.but(tilt=3).arms(38, -232), together], 0.17, 4),
        "Full_Power": in_turn([flexing, straining], 0.3, 2),
        "Vivirirez_Power": in_turn([flexing, straining], 0.3, 2),
        "Full_Power_2": in_turn([gathering, gathering, hero, hero.but(cape=-42), hero], 0.28),
    }


def _sorrow():
    drooping = SORRY.but(look=(0, -1), tilt=9, hips=(0, -6)).arms(9, -8)
    sniffing = drooping.but(eyes="shut", tilt=-6, look=(0, -0.6), hands=FISTS).arms(14, -170)
    refusing = REST.but(mouth="flat", brows="sad", look=(1.2, 0), tilt=8, right_arm=(66, 70),
                        hands=("open", "point"))
    cross = hands_on_hips(REST).but(mouth="sad", brows="cross", look=(0, -0.3))
    stamping = cross.but(right_foot=(14, 52, 0), lean=-5)
    return {
        # The cloud worksheet cuts this one off after a second.
        "Sad": held(drooping, 0.35),
        "Sad_EB": in_turn([sniffing, sniffing.but(hips=(0, -12), tilt=-2)], 0.3, 2),
        "Tap_3_No": in_turn([refusing, refusing.but(look=(-1.2, 0), tilt=-8, right_arm=(64, 104))], 0.2, 3),
        "Tap_4_Angry": in_turn([stamping, cross.but(hips=(0, -8))], 0.22, 2),
    }


def _twirl():
    spread = GLAD.arms(78, 14)
    sideways = spread.but(view=SIDE).arms(50, 20)
    turns = [spread, sideways, spread.but(view=BACK), sideways.but(facing=-1)] * 2
    finish = JOYFUL.arms(120, 10)
    return [(0, REST), *[(0.3 + 0.15 * at, pose, STEPPED) for at, pose in enumerate(turns)], (1.5, spread),
            (1.7, finish), (2.1, finish), (2.45, REST)]


def _dances():
    bhangra = JOYFUL.but(hands=("point", "point"), right_foot=(-6, 84, 20), lean=-7, tilt=-5).arms(108, 48)
    # The dances stay about where the dancer stands, so that one who dances by the screen's edge keeps his head.
    swaying = GLAD.but(hips=(16, -12), lean=-6, tilt=-6, left_arm=(-128, -26), right_arm=(40, -110)).feet(16)
    pointing = hands_on_hips(GLAD).but(right_arm=(132, 4), hands=("fist", "point"), hips=(-24, -8), lean=7,
                                       look=(0.8, 0.8)).feet(28)
    bouncing = hands_on_hips(JOYFUL).but(hips=(0, -26), lean=4, tilt=6)
    kicking = GLAD.but(left_foot=(-112, 66, -30), lean=8, tilt=6, left_arm=(-84, -6), right_arm=(84, 50))
    return {
        "Tap_5_Dance": both_ways(bhangra, 0.5, 2, between=JOYFUL.but(hips=(0, -22)).arms(92, 70)),
        "Tap_6_Dance": both_ways(swaying, 0.45, 2),
        "Tap_7_Dance": _twirl(),
        "Tap_8_Dance": in_turn([pointing, pointing.but(right_arm=(-22, -24), hips=(18, -18), lean=-6,
                                                       look=(-0.6, -0.6))], 0.32, 3),
        "Tap_9_Dance": both_ways(kicking, 0.46, 2, between=JOYFUL.but(hips=(0, -24)).arms(50, 30)),
        "Tap_10_Dance": both_ways(bouncing, 0.5, 2, between=hands_on_hips(GLAD).but(at=(0, 60)).feet(-8, 10)),
    }


def standing():
    """The frames of every standing gesture, by the name under which the screens play it."""
    return {"Idle": breathing(), "Idle_EB": breathing()} | _glances() | _gladness() | _sorrow() | _dances()
