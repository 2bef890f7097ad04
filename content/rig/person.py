"""Dresses the shared joints as a person, and teaches that person the shared gestures."""

from dataclasses import dataclass

from kit.palette import WHITE, YELLOW, darker
from kit.svg import circle, clip, ellipse, group, path, place, rect, star, stroke
from rig import face, gestures, travel
from rig.pose import (BACK, FACE, FOREARM, FRONT, SHIN, SIDE, SIDES, THIGH, UPPER_ARM, animate, joints,
                      pictures)
from rig.skeleton import Part, Skeleton, part

_HEAD = "M0-132C88-132 148-76 148 8C148 92 86 130 0 130C-86 130-148 92-148 8C-148-76-88-132 0-132Z"
_SHIRT = "M-30-176H30Q72-172 76-130L80-8Q0 12-80-8L-76-130Q-72-172-30-176Z"


@dataclass(frozen=True)
class Look:
    """What tells one person from another."""

    skin: str
    hair_colour: str
    hair: dict  # for each view, art about the middle of the head
    shirt: str
    pattern: str  # art all round the shirt, about the waist
    badge: str  # art on its front
    seat: Part  # shorts or a skirt, about the waist
    shorts: str | None  # the colour over the thighs
    shoes: str
    cape: str
    plait: Part | None = None
    lashes: bool = False


class Person(Skeleton):
    """A skeleton on the shared joints, set up in the pose `rest`. `size` scales the whole figure, for a person
    whose screen shows it at the scale of the others but who is smaller."""

    def __init__(self, name, look, rest=gestures.REST, sharpness=0.8, size=1):
        super().__init__(name, sharpness)
        self._rest = rest
        if size != 1:
            self._bones["root"] |= {"scaleX": size, "scaleY": size}
        for bone, joint in joints(rest).items():
            if look.plait or not bone.endswith("plait"):
                self.bone(bone, joint.parent, joint.at, joint.rotation, joint.scale)
        shown = pictures(rest)
        for slot, bone, parts in _layers(look):
            self.slot(slot, bone, parts, shown.get(slot, ...))

    def learn(self, name, frames, blinks=()):
        """Adds the animation through frames (time, pose). `blinks` are times, for eyes that stay open."""
        animation = animate(frames, self._rest)
        animation.bones = {bone: keys for bone, keys in animation.bones.items() if bone in self._bones}
        if blinks:
            animation.blink("eyes", *blinks).blink("pupils", *blinks, awake="pupils", shut=None)
        self.animations[name] = animation
        return animation

    def learn_gestures(self, *names):
        """Adds the named animations of the shared library, or else all of them."""
        library = gestures.standing() | travel.travelling()
        for name in names or library:
            self.learn(name, library[name], gestures.BLINKS.get(name, ()))
        return self


def _layers(look):
    """Each slot with its bone and parts, from the back to the front."""
    arm, forearm, hands = _arm(look), {"forearm": _limb(look.skin, FOREARM, 38)}, _hands(look.skin)
    yield "cape", "cape", _cape(look.cape)
    for side in SIDES if look.plait else ():
        yield f"{side}_plait", f"{side}_plait", look.plait
    yield from (("far_arm", "right_arm", arm), ("far_forearm", "right_forearm", forearm),
                ("far_hand", "right_hand", hands))
    for side in reversed(SIDES):
        yield f"{side}_shin", f"{side}_shin", _shin(look)
        yield f"{side}_shoe", f"{side}_foot", _shoes(look.shoes)
        yield f"{side}_thigh", f"{side}_thigh", _thigh(look)
    yield from (("seat", "chest", look.seat), ("shirt", "chest", _shirts(look)))
    yield from (("head", "head", _heads(look)), ("cheeks", "face", face.cheeks(look.skin)),
                ("eyes", "face", face.eyes(look.lashes)), ("pupils", "pupils", face.pupils()),
                ("brows", "face", face.brows(look.hair_colour)), ("mouth", "face", face.mouths()),
                ("hair", "head", _hair(look)))
    for piece, parts in (("arm", arm), ("forearm", forearm), ("hand", hands)):
        yield from ((f"{side}_{piece}", f"{side}_{piece}", parts) for side in SIDES)


def _limb(colour, length, width, *over):
    return part(-36, -36, 36, length + width / 2 + 2, stroke(f"M0 0V{length}", colour, width), over)


def _arm(look):
    sleeve = path("M-28 0A28 28 0 0 1 28 0L30 50Q0 58-30 50Z", darker(look.shirt, 0.08))
    return {"arm": _limb(look.skin, UPPER_ARM, 39, sleeve)}


def _thigh(look):
    leg = path("M-35 0A35 35 0 0 1 35 0V66Q0 74-35 66Z", look.shorts) if look.shorts else ""
    return _limb(look.skin, THIGH, 48, leg)


def _shin(look):
    return _limb(look.skin, SHIN, 46, rect(-24, 58, 48, 50, WHITE, 6), rect(-24, 66, 48, 7, look.shoes))


def _hands(skin):
    """A right hand, hanging. The rim keeps it clear of the face and of the other hand."""

    def hand(fingers):
        layers = [circle(0, 14, 24 + rim, colour) + stroke(fingers, colour, 15 + 2 * rim)
                  for rim, colour in ((2.5, darker(skin, 0.22)), (0, skin))]
        return part(-42, -14, 36, 68, layers, stroke("M0-12V4", skin, 36, stroke_linecap="butt"))

    return {"open": hand("M-14 12L-30 22M-12 24L-16 45M0 24V50M12 24L16 45M16 16L25 33"),
            "fist": hand("M-17 12L-19 20M-10 31H-9M2 33H3M13 28H14"),
            "point": hand("M-17 12L-19 20M-7 28V56M5 32H6M14 27H15")}


def _shoes(colour):
    def shoe(outline, trim):
        shape = path(outline, colour)
        return part(-36, -16, 68, 35, shape, clip([trim, rect(-40, 23, 110, 12, "#fff1dc")], shape))

    from_ahead = "M-26-6Q0-14 26-6Q48 6 48 24Q48 33 38 33H-22Q-32 33-32 22Z"
    return {FRONT: shoe(from_ahead, stroke("M-6 2H18M-4 12H22", WHITE, 5)), BACK: shoe(from_ahead, ""),
            SIDE: shoe("M-26-8H22Q30 2 44 4Q66 8 66 24Q66 33 56 33H-22Q-32 33-31 20Z",
                       stroke("M18 0L12 10M32 5L26 14", WHITE, 5))}


def _shirts(look):
    shape = path(_SHIRT, look.shirt)
    cloth = shape + clip(look.pattern, shape)
    neck = ellipse(0, -176, 42, 30, WHITE) + ellipse(0, -180, 30, 23, darker(look.skin, 0.12))
    drawn = {FRONT: [cloth, neck, look.badge], BACK: cloth,
             SIDE: [cloth, place(neck, 10), clip(place(look.badge, 44), shape)]}
    return {view: part(-84, -208, 84, 8, art) for view, art in drawn.items()}


def _ear(skin, x):
    return circle(x, 26, 22, skin) + circle(x, 26, 10, darker(skin, 0.14))


def _heads(look):
    skull = place(path(_HEAD, look.skin), y=-FACE)
    ears = place([_ear(look.skin, -146), _ear(look.skin, 146)], y=-FACE)
    from_ahead = part(-170, -264, 170, 6, ears, skull)
    return {FRONT: from_ahead, BACK: from_ahead, SIDE: part(-152, -264, 152, 6, skull)}


def _hair(look):
    def styled(view, bottom):
        ear = _ear(look.skin, -72) if view == SIDE else ""
        return part(-166, -FACE - 196, 166, bottom - FACE, place(group(look.hair[view], ear), y=-FACE))

    return {FRONT: styled(FRONT, 50), SIDE: styled(SIDE, 112), BACK: styled(BACK, 124)}


def _cape(colour):
    cloth = path("M-44 0H44Q104 110 132 250Q88 236 64 262Q24 244 0 268Q-24 244-64 262Q-88 236-132 250"
                 "Q-104 110-44 0Z", colour)
    return part(-136, -4, 136, 272, cloth, star(-82, 205, 20, YELLOW), star(82, 205, 20, YELLOW))
