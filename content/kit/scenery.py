"""Skies, hills and what grows on them. Whatever stands on the ground is placed by its foot."""

import math
import random
from itertools import cycle

from kit.palette import (BROWN, FOREST, GOLD, GRASS, GREEN, LIME, MIST, PINK, RAINBOW, SKY, WHITE, YELLOW,
                         darker, lighter)
from kit.svg import circle, clip, ellipse, gradient, group, number, path, place, polar, polygon, rect, stroke


def sky(top=SKY, bottom=MIST, width=1024, height=768):
    return rect(0, 0, width, height, gradient(top, bottom))


def sun(x, y, radius=55):
    face = [circle(-17, -6, 4.5, BROWN), circle(17, -6, 4.5, BROWN), stroke("M-13 12Q0 25 13 12", BROWN, 4),
            circle(-30, 10, 8, PINK, opacity=0.6), circle(30, 10, 8, PINK, opacity=0.6)]
    beams = [place(stroke("M0-68V-82", GOLD, 9), rotate=angle) for angle in range(0, 360, 30)]
    return place([circle(0, 0, 100, WHITE, opacity=0.25), beams, circle(0, 0, 55, YELLOW), face],
                 x, y, radius / 55)


def cloud(x, y, width=200, fill=WHITE, **placing):
    """About (x, y), and half as high as it is wide."""
    shape = rect(-100, -6, 200, 56, fill, 28) + circle(-42, -2, 34, fill) + circle(16, -2, 48, fill)
    shade = clip(ellipse(10, 62, 130, 26, SKY, opacity=0.22), shape)
    return place(shape + shade, x, y, width / 200, **placing)


def hill(y, fill=GRASS, rise=40, waves=1.5, phase=0.0, width=1024, bottom=768):
    """Land, or water, from a rolling line at height `y` down to `bottom`. Whole `waves` tile sideways."""
    steps = math.ceil(waves * 32)
    points = "".join(f"L{number(width * step / steps)} "
                     f"{number(y - rise * math.sin(2 * math.pi * (waves * step / steps + phase)))}"
                     for step in range(steps + 1))
    return path(f"M0 {bottom}{points}V{bottom}Z", fill)


def hills(y=480, colours=(lighter(LIME), LIME, GRASS), width=1024, bottom=768):
    """Layers of hills from the horizon at `y` to the front."""
    step = (bottom - y) / (len(colours) + 1)
    return group(hill(y + index * step, colour, 34 - 6 * index, (1.6 - 0.3 * index) * width / 1024,
                      0.1 + 0.42 * index, width, bottom) for index, colour in enumerate(colours))


def tree(x, y, height=240, leaves=GREEN, fruit=None):
    crown = circle(0, -178, 62, leaves) + circle(-50, -128, 48, leaves) + circle(50, -128, 48, leaves)
    crown += ellipse(0, -120, 50, 36, leaves)
    art = [ellipse(0, 0, 52, 9, FOREST, opacity=0.25), path("M-17 0Q-9-50-11-110H11Q9-50 17 0Z", BROWN),
           crown, clip(ellipse(30, -72, 120, 44, darker(leaves, 0.12)), crown),
           ellipse(-20, -204, 24, 15, lighter(leaves, 0.25))]
    if fruit:
        spots = ((-52, -134), (-10, -166), (30, -192), (54, -128), (8, -118))
        art += [circle(*spot, 9, fruit) for spot in spots]
    return place(art, x, y, height / 240)


def pine(x, y, height=240, leaves=FOREST):
    tiers = [polygon([(0, top), (half, top + 86), (-half, top + 86)], lighter(leaves, light), 8)
             for top, half, light in ((-130, 66, 0), (-182, 54, 0.08), (-232, 42, 0.16))]
    return place([rect(-11, -50, 22, 50, BROWN, 4), tiers], x, y, height / 240)


def bush(x, y, width=140, leaves=GREEN):
    art = [path("M-70 0A30 30 0 0 1-40-42A40 40 0 0 1 36-46A32 32 0 0 1 70 0Z", leaves),
           ellipse(-12, -54, 16, 9, lighter(leaves, 0.25))]
    return place(art, x, y, width / 140)


def flower(x, y, height=50, petals=PINK):
    art = [stroke("M0 0V-32", FOREST, 3.5), path("M0-6Q4-20 16-18Q14-6 0-6", FOREST),
           [circle(*polar(0, -35, 9, angle), 7, petals) for angle in range(0, 360, 72)],
           circle(0, -35, 5.5, GOLD)]
    return place(art, x, y, height / 50)


def tuft(x, y, height=20, colour=GREEN):
    return place(stroke("M-5 0Q-6-8-12-13M0 0V-19M5 0Q6-8 12-13", colour, 3.5), x, y, height / 20)


def scatter(count, left, top, width, height, seed=1):
    """Points spread evenly but not regularly across a box, the same each time."""
    dice = random.Random(seed)
    return [(left + width * (index + dice.random()) / count,
             top + height * ((index * 0.618 + 0.25 * dice.random()) % 1)) for index in range(count)]


def flowers(count, left, top, width, height, seed=1):
    """Flowers and tufts of grass, strewn over a box."""
    petals = (WHITE, None, PINK, None, lighter(YELLOW), None)
    return group(flower(x, y, 38, petals[index % 6]) if petals[index % 6] else tuft(x, y)
                 for index, (x, y) in enumerate(scatter(count, left, top, width, height, seed)))


def bunting(hooks, width, light=0.15):
    """A pennant below each point, in the colours of the rainbow by turns."""
    return group(polygon([(x - width / 2, y), (x + width / 2, y), (x, y + width)], lighter(colour, light), 2)
                 for (x, y), colour in zip(hooks, cycle(RAINBOW)))


def rainbow(x, y, radius, band=18, **style):
    """An arch over (x, y)."""
    radii = [radius - band * (index + 0.5) for index in range(len(RAINBOW))]
    arcs = [stroke(f"M{-r} 0A{r} {r} 0 0 1 {r} 0", lighter(colour, 0.25), band + 0.6, stroke_linecap="butt")
            for r, colour in zip(radii, RAINBOW)]
    return place(arcs, x, y, **style)


def sparkle(x, y, radius, fill=WHITE, **style):
    return place(path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", fill),
                 x, y, radius / 10, **style)


def rays(x, y, radius, fill=WHITE, count=12, **style):
    """A sunburst."""
    step = 360 / count
    beams = [[(x, y), polar(x, y, radius, (index - 0.25) * step), polar(x, y, radius, (index + 0.25) * step)]
             for index in range(count)]
    return group([polygon(beam, fill) for beam in beams], **style)


def meadow(horizon=480, width=1024):
    """A whole quiet scene to build on: sky, clouds and hills."""
    clouds = [cloud(x, y, 150 + 30 * (index % 3), opacity=0.9)
              for index, (x, y) in enumerate(scatter(width // 250, 40, 70, width - 80, horizon * 0.45))]
    return group(sky(width=width), clouds, hills(horizon, width=width))
