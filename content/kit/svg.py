"""Shapes, groups and paints. Art is a string of SVG, so `+` lays one piece over another.

The origin is the top left and y runs down. Further keywords become attributes, as in `stroke_width=3`.
"""

import math

from kit.tools import digest


def number(value):
    return f"{round(value, 3) + 0:g}"


def element(tag, inside="", **attributes):
    text = "".join(f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
                   for name, value in attributes.items() if value is not None)
    return f"<{tag}{text}>{inside}</{tag}>" if inside else f"<{tag}{text}/>"


def _joined(art):
    return art if isinstance(art, str) else "".join(_joined(piece) for piece in art if piece)


def _id_of(definition):
    return "d" + digest(definition)


class Gradient:
    """A fill for any shape, stretched over the shape's box. A stop is a colour or (colour, opacity)."""

    def __init__(self, tag, stops, **geometry):
        stops = [(stop, 1) if isinstance(stop, str) else stop for stop in stops]
        last = len(stops) - 1
        inside = "".join(element("stop", offset=index / last, stop_color=colour, stop_opacity=alpha)
                         for index, (colour, alpha) in enumerate(stops))
        self.id = _id_of(element(tag, inside, **geometry))
        self.definition = element(tag, inside, id=self.id, **geometry)


def gradient(*stops, across=False):
    """From top to bottom, or from left to right."""
    return Gradient("linearGradient", stops, x2=int(across), y2=int(not across))


def radial(*stops):
    """From the middle outwards."""
    return Gradient("radialGradient", stops)


def _shape(tag, fill, **attributes):
    if isinstance(fill, Gradient):
        return fill.definition + element(tag, fill=f"url(#{fill.id})", **attributes)
    return element(tag, fill=fill or "none", **attributes)


def rect(x, y, width, height, fill, radius=0, **style):
    return _shape("rect", fill, x=x, y=y, width=width, height=height, rx=radius or None, **style)


def circle(x, y, radius, fill, **style):
    return _shape("circle", fill, cx=x, cy=y, r=radius, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return _shape("ellipse", fill, cx=x, cy=y, rx=radius_x, ry=radius_y, **style)


def path(data, fill, **style):
    return _shape("path", fill, d=data, **style)


def stroke(data, colour, width, **style):
    """An open path with round ends."""
    style = {"stroke_linecap": "round", "stroke_linejoin": "round", **style}
    return path(data, None, stroke=colour, stroke_width=width, **style)


def through(points):
    """Path data of straight lines through the points."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points)


def line(points, colour, width, **style):
    return stroke(through(points), colour, width, **style)


def polygon(points, fill, rounding=0, **style):
    """With `rounding`, the shape grows by that much all round and its corners are round."""
    if rounding:
        style = {"stroke": fill, "stroke_width": 2 * rounding, "stroke_linejoin": "round", **style}
    return path(through(points) + "Z", fill, **style)


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight above (x, y)."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, radius, fill, points=5, inner=0.52, **style):
    """A plump star that reaches `radius` from its middle."""
    rounding = radius * 0.12
    corners = [polar(x, y, (radius - rounding) * (inner if index % 2 else 1), index * 180 / points)
               for index in range(2 * points)]
    return polygon(corners, fill, rounding, **style)


def group(*art, **style):
    """Pieces of art, or lists of them, as one."""
    return element("g", _joined(art), **style) if style else _joined(art)


def place(art, x=0, y=0, scale=1, rotate=0, flip=False, **style):
    """Scales and turns art (clockwise) about its origin, and moves that origin to (x, y)."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = (f"translate({number(x)} {number(y)}) rotate({number(rotate)}) "
                 f"scale({-scale_x if flip else scale_x:.5g} {scale_y:.5g})")
    return group(art, transform=transform, **style)


def viewport(x, y, width, height, art):
    """Art moved to (x, y) and cut off at the box."""
    return element("svg", _joined(art), x=x, y=y, width=width, height=height)


def clip(art, shape):
    """What of `art` lies inside plain, ungrouped shapes."""
    name = _id_of(shape)
    return element("clipPath", shape, id=name) + group(art, clip_path=f"url(#{name})")


def blur(art, radius):
    name = _id_of(f"blur {radius}")
    effect = element("feGaussianBlur", stdDeviation=radius)
    return (element("filter", effect, id=name, x="-50%", y="-50%", width="200%", height="200%")
            + group(art, filter=f"url(#{name})"))
