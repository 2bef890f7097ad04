#!/usr/bin/env python3
"""Draws a sheet of the animations of built skeletons, a few moments of each."""

import argparse
import math
from pathlib import Path

from kit.files import picture
from kit.palette import CREAM, MIST
from kit.svg import place, rect, viewport
from kit.text import text
from kit.tools import PROJECT
from rig.preview import Preview

WIDTH, HEIGHT = 130, 210


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("skeletons", nargs="+", help="their names, such as Boy")
    parser.add_argument("--output", "-o", type=Path, required=True, help="the PNG to write")
    parser.add_argument("--content", type=Path, default=PROJECT / "build" / "content", help="their folder")
    parser.add_argument("--only", nargs="+", metavar="ANIMATION", help="draw only these")
    parser.add_argument("--moments", type=int, default=3, help="poses of each animation")
    parser.add_argument("--columns", type=int, default=4, help="animations in a row")
    parser.add_argument("--scale", type=float, default=0.2, help="of the skeleton")
    parser.add_argument("--origin", type=float, nargs=2, default=(0.5, 0.1), metavar=("X", "Y"),
                        help="its place in a cell, each from 0 to 1")
    return parser.parse_args()


def strip(previews, name, options):
    """One animation of every skeleton. The moments of one skeleton fall between those of the next."""
    cells = [preview for preview in previews for _ in range(options.moments)]
    x, y = options.origin
    poses = [place(preview.pose(name, preview.animations[name]["duration"] * (at + 1) / (len(cells) + 1)),
                   WIDTH * (at + x), HEIGHT * (1 - y), options.scale) for at, preview in enumerate(cells)]
    width = WIDTH * len(cells)
    return [rect(3, 3, width - 6, HEIGHT - 6, MIST, 14), poses,
            text(name, width / 2, HEIGHT - 17, 16, width=width - 16)]


def sheet(options):
    previews = [Preview(options.content, name) for name in options.skeletons]
    names = options.only or list(previews[0].animations)
    width = WIDTH * options.moments * len(previews)
    strips = [viewport(at % options.columns * width, at // options.columns * HEIGHT, width, HEIGHT,
                       strip(previews, name, options)) for at, name in enumerate(names)]
    size = width * min(options.columns, len(names)), HEIGHT * math.ceil(len(names) / options.columns)
    return picture(*size, rect(0, 0, *size, CREAM), [preview.definitions for preview in previews], strips)


if __name__ == "__main__":
    arguments = parse_arguments()
    arguments.output.write_bytes(sheet(arguments).render(arguments.output.name))
