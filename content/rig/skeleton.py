"""Puts bones, art and animations together into the files of a skeleton."""

import math
from dataclasses import dataclass

from kit.files import atlas, json_file, picture
from kit.palette import channels
from kit.svg import group, place
from kit.tools import ContentError
from rig.animation import tidy

ATLAS_SIDE = 1024
_DEFAULTS = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "picture": None, "colour": [1, 1, 1, 1]}


@dataclass(frozen=True)
class Part:
    """Art drawn about its bone, which is at (0, 0), and the box that holds it. As in all art, y runs down."""

    box: tuple
    art: str


def part(left, top, right, bottom, *art):
    return Part((left, top, right, bottom), group(*art))


@dataclass(frozen=True)
class _Slot:
    name: str
    bone: str
    parts: dict
    shown: str | None
    opacity: float
    tint: tuple = (1, 1, 1)


class Skeleton:
    """`sharpness` is the atlas's pixels to a unit: less than 1 suits what is only ever shown small."""

    def __init__(self, name, sharpness=1):
        self.name = name
        self.animations = {}
        self._sharpness = sharpness
        self._bones = {"root": {"name": "root"}}
        self._slots = []

    def bone(self, name, parent="root", at=(0, 0), rotation=0, scale=(1, 1)):
        """A joint at a place in its parent. As in the app, y runs up."""
        self._require(parent in self._bones, f'the bone "{name}" comes before its parent "{parent}"')
        numbers = dict(zip(("x", "y", "rotation", "scaleX", "scaleY"), map(tidy, (*at, rotation, *scale))))
        self._bones[name] = _without_defaults({"name": name, "parent": parent, **numbers})

    def resize(self, factor):
        """Draws the whole figure at `factor` of its size, about its root."""
        self._bones["root"] = {"name": "root", "scaleX": tidy(factor), "scaleY": tidy(factor)}

    def slot(self, name, bone, parts, shown=..., opacity=1, under=None, tint=None):
        """Draws one part, or one of a dictionary of them (at first, the first), over the earlier slots.

        `tint`, a colour of the palette, colours white art: slots may share one picture in many colours."""
        self._require(bone in self._bones, f'the slot "{name}" is on the unknown bone "{bone}"')
        parts = parts if isinstance(parts, dict) else {name: parts}
        depth = [slot.name for slot in self._slots].index(under) if under else len(self._slots)
        shown = next(iter(parts)) if shown is ... else shown
        shade = tuple(round(channel / 255, 4) for channel in channels(tint)) if tint else (1, 1, 1)
        self._slots.insert(depth, _Slot(name, bone, parts, shown, opacity, shade))

    def limb(self, name, parent, at, parts, **bone):
        """A bone and its slot, under one name."""
        self.bone(name, parent, at, **bone)
        self.slot(name, name, parts)

    def files(self):
        """NAME.json, NAME.atlas and NAME.png, for `content.add_all`. Parts that never show are left out."""
        self._check_animations()
        regions = {}
        slots = [self._slot_data(slot, regions) for slot in self._slots]
        files = atlas(self.name, {name: self._picture(each) for each, name in regions.items()}, ATLAS_SIDE)
        sheet = files[f"{self.name}.png"]
        self._require(max(sheet.width, sheet.height) <= ATLAS_SIDE,
                      f"its atlas would be {sheet.width} x {sheet.height}: lower its sharpness")
        animations = {name: animation.data() for name, animation in self.animations.items()}
        data = {"bones": list(self._bones.values()), "slots": slots, "animations": animations}
        return {f"{self.name}.json": json_file(data), **files}

    def still(self):
        """The setup pose as art about the origin, for a picture in which the figure does not move."""
        return group(self._in_place(slot.parts[slot.shown].art, slot.bone)
                     for slot in self._slots if slot.shown and slot.opacity)

    def _in_place(self, art, bone_name):
        bone = _DEFAULTS | self._bones[bone_name]
        art = place(art, bone["x"], -bone["y"], (bone["scaleX"], bone["scaleY"]), bone["rotation"])
        return self._in_place(art, bone["parent"]) if "parent" in bone else art

    def _slot_data(self, slot, regions):
        used = {slot.shown}.union(*(animation.pictures(slot.name) for animation in self.animations.values()))
        for name in used - {None}:
            self._require(name in slot.parts, f'the slot "{slot.name}" has no part "{name}"')
        pictures = {}
        for name, each in slot.parts.items():
            if name in used:
                if each not in regions:
                    regions[each] = f"{slot.name}/{name}" if name in regions.values() else name
                pictures[name] = self._placing(each)
                if regions[each] != name:
                    pictures[name]["region"] = regions[each]
        return _without_defaults({"name": slot.name, "bone": slot.bone, "picture": slot.shown,
                                  "colour": [*slot.tint, slot.opacity], "pictures": pictures})

    def _placing(self, each):
        left, top, right, bottom = each.box
        scale = round(1 / self._sharpness, 3)
        return _without_defaults({"x": tidy((left + right) / 2), "y": tidy(-(top + bottom) / 2),
                                  "scaleX": scale, "scaleY": scale})

    def _picture(self, each):
        left, top, right, bottom = (edge * self._sharpness for edge in each.box)
        width, height = math.ceil(right - left), math.ceil(bottom - top)
        return picture(width, height, place(each.art, (width - left - right) / 2, (height - top - bottom) / 2,
                                            self._sharpness))

    def _check_animations(self):
        slots = {slot.name for slot in self._slots}
        for name, animation in self.animations.items():
            unknown = sorted((animation.bones.keys() - self._bones.keys()) | (animation.slots.keys() - slots))
            self._require(not unknown, f'the animation "{name}" keys the unknown {unknown}')

    def _require(self, condition, complaint):
        if not condition:
            raise ContentError(f'the skeleton "{self.name}": {complaint}')


def _without_defaults(members):
    return {name: value for name, value in members.items() if value != _DEFAULTS.get(name, ...)}
