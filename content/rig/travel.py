"""How a person gets about: walking, flying, landing, and running up to kick a ball."""

import math

from rig.animation import LINEAR, SLOW_DOWN, SPEED_UP, STEPPED
from rig.gestures import CROUCH, FISTS, GLAD, REST, breathing
from rig.pose import BACK, SIDE

SIDEWAYS = REST.but(view=SIDE, left_arm=(-6, 12), right_arm=(8, 14))
AWAY = REST.but(view=BACK)
FLYING = SIDEWAYS.but(at=(-60, -90), turn=72, tilt=-52, mouth="laugh", cape=-30, hands=("open", "fist"),
                      left_arm=(-12, -6), right_arm=(146, 6),
                      left_foot=(-26, 4, 50), right_foot=(-22, 52, 60))
SAMPLES = 8


def stride(phase, body=SIDEWAYS, swing=34):
    """The pose at `phase` (0 to 1) of two steps. With no swing the arms stay as the body has them."""
    ahead, lift = math.cos(phase * math.tau), math.sin(phase * math.tau)
    pose = body.but(hips=(0, -3 - 15 * ahead**2), lean=body.lean + 4, tilt=-2 * ahead**2,
                    left_foot=_step(ahead, -lift), right_foot=_step(-ahead, lift))
    return pose.but(left_arm=(-swing * ahead, 26), right_arm=(swing * ahead, 26)) if swing else pose


def cycle(pose_at, seconds):
    """One round of a movement, as the frames of a loop."""
    return [(seconds * at / SAMPLES, pose_at(at / SAMPLES), LINEAR) for at in range(SAMPLES + 1)]


def _step(ahead, lift):
    return (72 * ahead, 40 * max(lift, 0), 22 * max(lift, 0) - 12 * ahead)


def _stride_away(phase):
    lift = math.sin(phase * math.tau)
    return AWAY.but(at=(0, 8 * abs(lift)), lean=3 * lift, left_foot=(8, 34 * max(lift, 0), 0),
                    right_foot=(-8, 34 * max(-lift, 0), 0),
                    left_arm=(-18 + 10 * lift, 16), right_arm=(18 + 10 * lift, -16))


def _landing():
    """Touches down after half a second, when the shadow has grown and the choice screen shakes."""
    falling = GLAD.but(mouth="oh", look=(0, -1), cape=0).arms(116, 24).feet(10, 16)
    squatting = CROUCH.but(hips=(0, -64), cape=0).feet(20).arms(64, 10)
    return [(0, falling.but(at=(0, 1000)), SPEED_UP), (0.5, falling.feet(20), SLOW_DOWN), (0.66, squatting),
            (0.9, GLAD.arms(30, 6)), (1.1, REST)]


def _kick():
    """Meets the ball after 0.3 s."""
    winding = SIDEWAYS.but(left_foot=(-110, 70, 50), lean=12, left_arm=(50, 40), right_arm=(-50, 20),
                           hands=FISTS, look=(0.3, -1))
    through = GLAD.but(view=SIDE, left_foot=(160, 120, -55), lean=-16, left_arm=(-70, 20), right_arm=(70, 30))
    return [(0, SIDEWAYS), (0.18, winding, SPEED_UP), (0.34, through), (0.5, through),
            (0.68, SIDEWAYS, STEPPED), (0.75, REST)]


def _throw():
    """Lets go of the thing over the side at 0.45 s, when the boat's screen shows it rising."""
    winding = GLAD.but(lean=-8, tilt=-6, look=(0.4, 0.6), right_arm=(150, 40), left_arm=(-40, 10))
    through = GLAD.but(lean=10, tilt=6, mouth="oh", look=(0.3, -0.4), right_arm=(70, -10), left_arm=(-30, 20))
    return [(0, REST), (0.25, winding, SLOW_DOWN), (0.45, through, SPEED_UP), (0.7, through), (0.95, REST)]


def facing_left(frames):
    return [(time, pose.but(facing=-1) if pose.view == SIDE else pose, *curve)
            for time, pose, *curve in frames]


def _dash(start, seconds, from_x, to_x):
    facing = 1 if to_x > from_x else -1
    count = 2 * SAMPLES
    return [(start + seconds * at / count,
             stride(at / SAMPLES, swing=55).but(facing=facing, at=(from_x + (to_x - from_x) * at / count, 0)),
             LINEAR) for at in range(count)]


def _clearance(x):
    """Runs to `x`, kicks the ball back across the field as it arrives at 1.1 s, and runs home."""
    kick = _kick() if x < 0 else facing_left(_kick())
    there = [(0.8 + time, pose.but(at=(x, 0)), *curve) for time, pose, *curve in kick if time < 0.6]
    return [*_dash(0, 0.8, 0, x), *there, *_dash(1.4, 0.8, x, 0), (2.2, REST)]


def _flying():
    return [(0, FLYING), (0.4, FLYING.but(at=(-60, -72), cape=-44, right_foot=(-14, 24, 50))), (0.8, FLYING)]


def _shifted(frames, by):
    """The same movement drawn away from the skeleton's origin, for a screen that places it so."""
    return [(time, pose.but(at=(pose.at[0] + by[0], pose.at[1] + by[1])), *curve) for time, pose, *curve in frames]


def _leap():
    """The runner's jump: up by more than half its height at 0.3 s, and down again at 0.64 s."""
    crouching = SIDEWAYS.but(hips=(0, -40), lean=14, cape=0)
    stretched = SIDEWAYS.but(at=(0, 470), lean=-6, mouth="laugh", cape=-30, hands=("open", "open"),
                             left_arm=(150, 10), right_arm=(165, 6), left_foot=(-30, 30, 40), right_foot=(30, 50, 30))
    return [(0, SIDEWAYS), (0.06, crouching, SPEED_UP), (0.3, stretched, SLOW_DOWN), (0.36, stretched, SPEED_UP),
            (0.58, crouching.but(hips=(0, -20)), SLOW_DOWN), (0.64, SIDEWAYS)]


def _hop():
    """Springs up with its cape out, and lands a second later."""
    up = FLYING.but(at=(0, 60), tilt=-20, turn=30)
    return [(0, SIDEWAYS), (0.12, SIDEWAYS.but(hips=(0, -40), lean=16, cape=0)), (0.4, up, SLOW_DOWN),
            (0.8, up.but(at=(0, 30))), (1.0, SIDEWAYS)]


def travelling():
    """The frames of every way of getting about, by the name under which the screens play it."""
    springing = SIDEWAYS.but(hips=(0, -44), lean=16, cape=0)
    return {
        "Side_Idle": breathing(SIDEWAYS),
        "Side_Idle_EB": breathing(SIDEWAYS),
        "Side_Walk_1": [(0, SIDEWAYS), (0.2, stride(0))],
        "Side_Walk_2": cycle(stride, 0.7),
        "Side_Run_2": cycle(lambda phase: stride(phase, swing=60).but(lean=12), 0.45),
        "Side_Idle_Jump_1": _leap(),
        "Side_Idle_Fly": _hop(),
        "Back_Walk_1": [(0, SIDEWAYS, STEPPED), (0.1, AWAY), (0.2, _stride_away(0))],
        "Back_Walk_2": cycle(_stride_away, 0.7),
        "Side_Fly_Start": [(0, SIDEWAYS), (0.12, springing), (0.35, FLYING)],
        "Side_Fly": _flying(),
        # The bubble catch holds the flier by a point this far below and to the left of its body.
        "Side_Fly_Power_1": _shifted(_flying(), (600, 10)),
        "Idle_Land": _landing(),
        "Tap_16_Boat_View": _throw(),
        "Tap_12_Foot_Ball_Left2": facing_left(_kick()),
        "Tap_13_Foot_Ball_Right2": _kick(),
        # A little beyond where the football worksheet sends a wrong ball, at the kicker's scale of 0.25.
        "Tap_15_Foot_Ball_Left": _clearance(-1040),
        "Tap_15_Foot_Ball_Right": _clearance(1260),
    }
