"""The characters of the game's letters.txt, and the smooth centre lines that run through their dots.

A point is a complex number here: x + yj in design units, y upwards.
"""

import math
from dataclasses import dataclass, field
from itertools import accumulate, pairwise
from statistics import fmean

from kit.tools import LETTER_TABLES

STEP = 4  # between the points of a centre line


@dataclass
class Character:
    kind: str  # "NUMBER", "CAPITAL", "SMALL" or "HINDI"
    name: str
    number: int  # in the names of its pictures
    labels: list = field(default_factory=list)
    dots: list = field(default_factory=list)
    lines: list = field(default_factory=list)

    @property
    def width(self):
        """Of the band: a little less than the painted dots, so that they fill it."""
        return 26 if self.kind == "HINDI" else 44

    @property
    def paint_radius(self):
        """Of a painted dot, at the scale that the game gives it."""
        return 24 * (0.7 if self.kind == "HINDI" else 1.2)

    def centre_lines(self):
        """Evenly spaced points along each line, without the wobble of the dots."""
        tolerance, reach = self.width / 6 + 1, self.width * 0.65
        return [_straight(line, tolerance) or _curve(line, reach) for line in self.lines]


def read_characters():
    characters = []
    for row in LETTER_TABLES.read_text(encoding="utf-8").replace("\n ", " ").splitlines():
        match row.split():
            case ["character", key]:
                kind, name = key.split("_")
                earlier = sum(other.kind == kind for other in characters)
                characters.append(Character(kind, name, earlier if kind == "NUMBER" else earlier + 1))
            case ["labels", *places]:
                characters[-1].labels = [_point(place) for place in places]
            case ["line", *places]:
                characters[-1].dots += [_point(place) for place in places if not place.startswith("(")]
                characters[-1].lines.append([_point(place) for place in places if not place.startswith("~")])
    return characters


def _point(place):
    return complex(*map(int, place.strip("(~)").split(",")))


def _straight(points, tolerance):
    """The line that the points only wobble about, made level or upright if it nearly is; None for a curve."""
    first, last = points[0], points[-1]
    if len(points) == 1:
        return [first, last]
    chord = last - first
    if not chord or any(abs(((point - first) / chord).imag) * abs(chord) > tolerance for point in points):
        return None
    middle = complex(fmean(point.real for point in points), fmean(point.imag for point in points))
    if abs(chord.real) <= tolerance:
        first, last = complex(middle.real, first.imag), complex(middle.real, last.imag)
    elif abs(chord.imag) <= tolerance:
        first, last = complex(first.real, middle.imag), complex(last.real, middle.imag)
    steps = math.ceil(abs(chord) / STEP)
    return [first + (last - first) * step / steps for step in range(steps + 1)]


def _curve(points, reach):
    distances = list(accumulate((abs(b - a) for a, b in pairwise(points)), initial=0))
    steps = math.ceil(distances[-1] / STEP)
    return [_fitted(points, distances, distances[-1] * step / steps, reach) for step in range(steps + 1)]


def _fitted(points, distances, here, reach):
    """A point of the parabola that fits the dots nearby. Unlike their mean, it does not shrink loops."""
    offsets = [(distance - here) / reach for distance in distances]
    weights = [math.exp(-offset * offset / 2) for offset in offsets]
    m0, m1, m2, m3, m4 = (sum(w * t**power for w, t in zip(weights, offsets)) for power in range(5))
    a, b, c = m2 * m4 - m3 * m3, m2 * m3 - m1 * m4, m1 * m3 - m2 * m2
    total = sum(w * (a + b * t + c * t * t) * point for w, t, point in zip(weights, offsets, points))
    return total / (a * m0 + b * m1 + c * m2)
