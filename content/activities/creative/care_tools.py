"""The pictures, sounds and effects that the vehicle wash and the baby's bath share."""

from app.particles import DROP, PUFF
from kit.files import picture
from kit.palette import BLUE, MIST, SKY, TEAL, WATER, WHITE, darker, lighter
from kit.particles import emitter
from kit.sound import Note, effect
from kit.svg import circle, ellipse, path, rect
from kit.things import thing

SHOWER_HEAD = "shower"  # in the picture set; it sprays to the lower left


def towel(width, height):
    """A folded towel with two stripes."""
    fold = height * 0.18
    return picture(width, height,
                   rect(4, fold, width - 8, height - fold - 4, TEAL, 18),
                   rect(4, 4, width - 8, fold * 2, lighter(TEAL, 0.25), 16),
                   rect(4, height * 0.55, width - 8, height * 0.08, WHITE, opacity=0.8),
                   rect(4, height * 0.7, width - 8, height * 0.05, WHITE, opacity=0.8))


def bubble(size):
    radius = size / 2 - 3
    return picture(size, size, circle(size / 2, size / 2, radius, WHITE, opacity=0.8, stroke=lighter(BLUE, 0.4),
                                      stroke_width=4),
                   ellipse(size * 0.36, size * 0.34, radius * 0.25, radius * 0.16, WHITE))


def drop(width, height):
    return picture(width, height, path(f"M{width / 2} 2Q{width - 2} {height * 0.55} {width - 4} {height * 0.68}"
                                       f"A{width / 2 - 4} {width / 2 - 4} 0 0 1 4 {height * 0.68}"
                                       f"Q2 {height * 0.55} {width / 2} 2Z", WATER, stroke=BLUE, stroke_width=3),
                   ellipse(width * 0.38, height * 0.62, width * 0.1, height * 0.12, WHITE, opacity=0.8))


def shower_head(size):
    return picture(size, size, thing(SHOWER_HEAD, size / 2, size / 2, size))


def describe(content):
    content.add("bath_towel_use.png", towel(124, 96))
    content.add("ShampooBubble.png", bubble(96))
    content.add("bath_drop.png", drop(40, 54))
    content.add("shower_view1_particle1.plist",
                emitter(DROP, rate=90, life=(0.7, 0.1), angle=(235, 12), speed=(330, 60), gravity=(0, -400),
                        spread=(14, 14), size=(22, 6), end_size=16, end_alpha=0.6))
    content.add("bubblesSoap.plist",
                emitter(PUFF, rate=30, life=(0.9, 0.2), angle=(90, 60), speed=(60, 30), spread=(20, 10),
                        size=(30, 10), end_size=44, colour=(0.85, 0.95, 1, 0.9)))
    content.add("shampoo rub.ogg", effect([Note(0.07 * step, 3000 + 500 * (step % 2), 0.07, "noise", 0.5)
                                          for step in range(10)], peak=0.3))
    content.add("shower.ogg", effect(Note(0, 5000, 2.0, "wind", 0.7), Note(1.0, 4200, 2.0, "wind", 0.6),
                                     peak=0.25, loop=2.0))
