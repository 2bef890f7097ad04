"""The joints that every person shares, and a pose of them in words that an illustrator would use.

Left and right are the viewer's. A limb's angle is 0 when it hangs, 90 when it points right and -90 when
it points left. Feet are given as places, and the knees follow, so that a planted foot stays planted.
"""

import math
from dataclasses import dataclass, replace

from rig.animation import SMOOTH, STEPPED, Animation

# The screens put a person's origin this far below the middle of the shadow that the person stands on.
SOLES = 66
ANKLE = 33
THIGH = SHIN = 92
HIPS = ANKLE + THIGH + SHIN
SHOULDERS = 150
NECK = 178
UPPER_ARM, FOREARM = 84, 76
FACE = 128
HEAD = 0.78  # the head and all on it are drawn at this share of their size

SIDES = ("left", "right")
FRONT, SIDE, BACK = "front", "side", "back"


@dataclass(frozen=True)
class Pose:
    view: str = FRONT  # from the side, a person looks to the right
    facing: int = 1  # -1 mirrors the whole figure
    at: tuple = (0, 0)  # moves the whole figure
    turn: float = 0  # turns it clockwise about the hips
    hips: tuple = (0, 0)  # moves the hips over the feet
    lean: float = 0
    tilt: float = 0
    look: tuple = (0, 0)  # each from -1 to 1
    left_arm: tuple = (-10, 5)  # shoulder, elbow
    right_arm: tuple = (10, -5)
    left_foot: tuple = (0, 0, 0)  # x and y from its own place, and how far the toe dips
    right_foot: tuple = (0, 0, 0)
    hands: tuple = ("open", "open")
    eyes: str = "open"
    brows: str = "calm"
    mouth: str = "smile"
    cape: float | None = None  # the angle at which it streams, when it is worn

    def but(self, **changes):
        return replace(self, **changes)

    def arms(self, shoulder, elbow):
        """Both arms alike, the angles counted outwards."""
        return self.but(left_arm=(-shoulder, -elbow), right_arm=(shoulder, elbow))

    def feet(self, apart, up=0):
        return self.but(left_foot=(-apart, up, 0), right_foot=(apart, up, 0))

    def mirrored(self):
        """The same pose to the other side, with hair and clothes as they were."""
        return self.but(
            at=_flip(self.at), hips=_flip(self.hips), look=_flip(self.look),
            turn=-self.turn, lean=-self.lean, tilt=-self.tilt, hands=self.hands[::-1],
            left_arm=(-self.right_arm[0], -self.right_arm[1]),
            right_arm=(-self.left_arm[0], -self.left_arm[1]),
            left_foot=_flip(self.right_foot), right_foot=_flip(self.left_foot),
        )


@dataclass(frozen=True)
class Joint:
    parent: str
    at: tuple = (0, 0)
    rotation: float = 0
    scale: tuple = (1, 1)


def joints(pose):
    """Where a pose puts each bone, parents first."""
    sideways = pose.view == SIDE
    look_x, look_y = pose.look
    bones = {
        "figure": Joint("root", (pose.at[0], pose.at[1] + SOLES + HIPS), pose.turn, (pose.facing, 1)),
        "hips": Joint("figure", pose.hips),
        "torso": Joint("hips", rotation=pose.lean),
        "chest": Joint("torso", scale=(0.84 if sideways else 1, 1)),
        "cape": Joint("torso", (-20 if sideways else 0, SHOULDERS + 14), -(pose.cape or 0)),
        "head": Joint("torso", (look_x * 8, NECK + min(look_y, 0) * 12), pose.tilt, (HEAD, HEAD)),
        "face": Joint("head", (look_x * 26 + (44 if sideways else 0), FACE + look_y * 16),
                      scale=(0.86 if sideways else 1, 1)),
        "pupils": Joint("face", (look_x * 8 + (5 if sideways else 0), look_y * 8)),
    }
    for side, outwards in zip(SIDES, (-1, 1)):
        bones[f"{side}_plait"] = _plait(pose, outwards)
        bones |= _arm(pose, side, outwards) | _leg(pose, side, outwards)
    return bones


def pictures(pose):
    """Which picture a pose puts in each slot."""
    view = pose.view
    has_face = view != BACK
    shown = {
        "cape": None if pose.cape is None else "cape",
        "head": view, "hair": view, "shirt": view,
        "cheeks": "cheeks" if has_face else None,
        "eyes": pose.eyes if has_face else None,
        "pupils": "pupils" if has_face and pose.eyes == "open" else None,
        "brows": pose.brows if has_face else None,
        "mouth": pose.mouth if has_face else None,
        "left_shoe": view, "right_shoe": view,
        "left_hand": pose.hands[0],
    }
    # Seen from the side, the right arm passes behind the body.
    for part, picture in (("arm", "arm"), ("forearm", "forearm"), ("hand", pose.hands[1])):
        shown[f"right_{part}"] = None if view == SIDE else picture
        shown[f"far_{part}"] = picture if view == SIDE else None
    return shown


def animate(frames, rest):
    """The animation through frames (time, pose) or (time, pose, curve), for a person set up in `rest`."""
    times = [frame[0] for frame in frames]
    curves = [frame[2] if len(frame) > 2 else SMOOTH for frame in frames]
    animation = Animation(times[-1])
    posed = [joints(frame[1]) for frame in frames]
    for bone, home in joints(rest).items():
        _key_bone(animation, bone, home, list(zip(times, (bones[bone] for bones in posed), curves)))
    shown = [pictures(frame[1]) for frame in frames]
    for slot, home in pictures(rest).items():
        if any(each[slot] != home for each in shown):
            animation.show(slot, *zip(times, (each[slot] for each in shown)))
    return animation


def _key_bone(animation, bone, home, keys):
    if any(joint.rotation != home.rotation for _, joint, _ in keys):
        animation.rotate(bone, *[(time, j.rotation - home.rotation, curve) for time, j, curve in keys])
    if any(joint.at != home.at for _, joint, _ in keys):
        animation.move(bone, *[(time, j.at[0] - home.at[0], j.at[1] - home.at[1], curve)
                               for time, j, curve in keys])
    if any(joint.scale != home.scale for _, joint, _ in keys):
        # A scale only changes with the view, and pictures change at once.
        animation.scale(bone, *[(time, j.scale[0] / home.scale[0], 1, STEPPED) for time, j, _ in keys])


def _plait(pose, outwards):
    """Hair hangs, whichever way the head tips."""
    x, splay = (-84 + outwards * 20, 8) if pose.view == SIDE else (outwards * 112, -outwards * 6)
    return Joint("head", (x, FACE - 20), splay - 0.7 * (pose.tilt + pose.lean))


def _arm(pose, side, outwards):
    shoulder, elbow = getattr(pose, f"{side}_arm")
    reach = 20 if pose.view == SIDE else 64
    return {
        f"{side}_arm": Joint("torso", (outwards * reach, SHOULDERS), -shoulder),
        f"{side}_forearm": Joint(f"{side}_arm", (0, -UPPER_ARM), -elbow),
        f"{side}_hand": Joint(f"{side}_forearm", (0, -FOREARM), scale=(outwards, 1)),
    }


def _leg(pose, side, outwards):
    sideways = pose.view == SIDE
    forwards = 1 if sideways else outwards
    x, y, toe = getattr(pose, f"{side}_foot")
    across, down = x - pose.hips[0], THIGH + SHIN + pose.hips[1] - y
    aim = math.degrees(math.atan2(across, down))
    bend = forwards * math.degrees(math.acos(min(1, math.hypot(across, down) / (THIGH + SHIN))))
    return {
        f"{side}_thigh": Joint("hips", (outwards * (7 if sideways else 40), 0), -aim - bend),
        f"{side}_shin": Joint(f"{side}_thigh", (0, -THIGH), 2 * bend),
        f"{side}_foot": Joint(f"{side}_shin", (0, -SHIN), aim - bend + forwards * toe, (forwards, 1)),
    }


def _flip(values):
    return (-values[0], *values[1:])
