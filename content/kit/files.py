"""Recipes for pictures, atlases and data files."""

import json
import plistlib
from dataclasses import dataclass

from kit.svg import group, place, viewport
from kit.tools import ContentError, Recipe, run


@dataclass(frozen=True)
class Picture(Recipe):
    """SVG art on a canvas of whole pixels: a JPEG when its name says so, otherwise a PNG."""

    width: int
    height: int
    art: str

    def render(self, name):
        document = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">'
                    f"{self.art}</svg>").encode()
        if not name.lower().endswith((".jpg", ".jpeg")):
            return run("rsvg-convert", feed=document)
        pixels = run("pngtopnm", feed=run("rsvg-convert", "--background-color=white", feed=document))
        return run("pnmtojpeg", "--quality=92", "--sample=1x1,1x1,1x1", "--optimize", feed=pixels)


@dataclass(frozen=True)
class TextFile(Recipe):
    text: str

    def render(self, name):
        return self.text.encode()


def picture(width, height, *art):
    return Picture(round(width), round(height), group(*art))


def backdrop(*art):
    """A picture of the whole frame."""
    return picture(1024, 768, *art)


def cut_out(middle, width, height, *art):
    """The part of `art` about `middle`: for drawing a sprite in the coordinates of its whole screen."""
    return picture(width, height, place(art, width / 2 - middle[0], height / 2 - middle[1]))


def plist(value):
    """A property list of dictionaries, lists, texts, numbers and flags. Keys keep their order."""
    try:
        return TextFile(plistlib.dumps(value, sort_keys=False).decode())
    except TypeError as error:
        raise ContentError(f"not fit for a property list: {error}") from error


def json_file(value):
    return TextFile(json.dumps(value, ensure_ascii=False, separators=(",", ":")))


def pack(pictures, max_width=2048, padding=2):
    """Lays a dictionary of pictures out in rows. Returns the sheet and each picture's top left corner."""
    corners = {}
    x, y, right, bottom = padding, padding, 0, 0
    for name, part in sorted(pictures.items(), key=lambda item: -item[1].height):
        if x > padding and x + part.width + padding > max_width:
            x, y = padding, bottom + padding
        corners[name] = (x, y)
        x += part.width + 2 * padding
        right, bottom = max(right, x - padding), max(bottom, y + part.height + padding)
    art = [viewport(*corners[name], part.width, part.height, part.art) for name, part in pictures.items()]
    return picture(right, bottom, art), corners


def atlas(name, regions, max_width=2048):
    """The files NAME.png and NAME.atlas for a dictionary of pictures, ready for `content.add_all`."""
    sheet, corners = pack(regions, max_width)
    lines = [f"{corners[key][0]} {corners[key][1]} {part.width} {part.height} {key}\n"
             for key, part in regions.items()]
    return {f"{name}.png": sheet, f"{name}.atlas": TextFile(f"{name}.png\n" + "".join(lines))}
