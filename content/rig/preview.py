"""Draws a built skeleton as art, at any moment of any animation, as the app would."""

import base64
import json
import struct

from kit.svg import element, group, place
from rig.animation import LINEAR, SMOOTH, STEPPED, split_key


class Preview:
    """Reads the files of a skeleton from a folder. Put `definitions` once into whatever shows its poses."""

    def __init__(self, folder, name):
        self._data = json.loads((folder / f"{name}.json").read_text())
        self.animations = self._data["animations"]
        sheet, *lines = (folder / f"{name}.atlas").read_text().splitlines()
        self._regions = {line.split(" ", 4)[4]: tuple(map(int, line.split()[:4])) for line in lines if line}
        pixels = (folder / sheet).read_bytes()
        width, height = struct.unpack_from(">II", pixels, 16)
        self._id = name
        address = "data:image/png;base64," + base64.b64encode(pixels).decode()
        image = element("image", id=name, width=width, height=height, href=address)
        self.definitions = element("defs", image)

    def pose(self, name, time, revealed=()):
        """Art about the skeleton's origin. `revealed` are slots that the app has made opaque."""
        animation = self.animations[name]
        bones = {bone["name"]: bone for bone in self._data["bones"]}
        drawn = []
        for slot in self._data["slots"]:
            art = self._slot(slot, animation.get("slots", {}).get(slot["name"], {}), time, revealed)
            bone = bones[slot["bone"]]
            while art and bone:
                art = _placed(art, bone, animation.get("bones", {}).get(bone["name"], {}), time)
                bone = bones.get(bone.get("parent"))
            drawn.append(art)
        return group(drawn)

    def _slot(self, slot, keys, time, revealed):
        shown = slot.get("picture")
        if "picture" in keys:
            shown = next((key for key in reversed(keys["picture"]) if key[0] <= time), keys["picture"][0])[1]
        colour = _sample(keys.get("colour"), time, slot.get("colour", (1, 1, 1, 1)))
        opacity = 1 if slot["name"] in revealed else colour[3]
        if shown is None or opacity == 0:
            return ""
        picture = slot["pictures"][shown]
        x, y, width, height = self._regions[picture.get("region", shown)]
        region = element("svg", element("use", href=f"#{self._id}"), x=-width / 2, y=-height / 2, width=width,
                         height=height, viewBox=f"{x} {y} {width} {height}", opacity=opacity)
        return _placed(region, picture, {}, time)


def _placed(art, setup, keys, time):
    x, y = _sample(keys.get("move"), time, (0, 0))
    scale_x, scale_y = _sample(keys.get("scale"), time, (1, 1))
    (turn,) = _sample(keys.get("rotate"), time, (0,))
    return place(art, setup.get("x", 0) + x, -setup.get("y", 0) - y,
                 (setup.get("scaleX", 1) * scale_x, setup.get("scaleY", 1) * scale_y),
                 setup.get("rotation", 0) + turn)


def _sample(keys, time, unkeyed):
    if not keys:
        return unkeyed
    keys = [split_key(key, LINEAR) for key in keys]
    for (start, before, curve), (end, after, _) in zip(keys, keys[1:]):
        if time < end:
            share = _eased(max(0, time - start) / (end - start), curve)
            return [a + (b - a) * share for a, b in zip(before, after)]
    return keys[-1][1]


def _eased(share, curve):
    if isinstance(curve, str):
        return {LINEAR: share, STEPPED: 0, SMOOTH: share * share * (3 - 2 * share)}[curve]

    def bezier(t, first, second):
        return 3 * (1 - t) ** 2 * t * first + 3 * (1 - t) * t**2 * second + t**3

    steps = (step / 100 for step in range(101))
    nearest = min(steps, key=lambda t: abs(bezier(t, curve[0], curve[2]) - share))
    return bezier(nearest, curve[1], curve[3])
