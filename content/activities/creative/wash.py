"""wash_view: soap, shower and towel for a vehicle in a washing bay."""

import random

import table
import vocabulary
from app.particles import SPARKLE
from kit.files import backdrop, picture, plist
from kit.particles import emitter
from kit.palette import BROWN, CREAM, GOLD, MIST, SKY, STONE, WATER, WHITE, WOOD, darker, lighter
from kit.scenery import bush, cloud, hills, sky, sun
from kit.svg import circle, ellipse, path, rect
from kit.things import thing

ACTIVITY = "wash_view"

SIZE = 520
CENTRE = (540, 430)
# The body of each vehicle in its 32-unit square, left, top, right and bottom, where soap can go.
_BODIES = {"car": (3, 11, 29, 24), "bus": (3, 4, 29, 25), "cycle": (6, 12, 26, 24), "scooter": (6, 9, 27, 24),
           "auto rickshaw": (4, 6, 28, 25), "taxi": (3, 10, 29, 24), "truck": (2, 7, 30, 25),
           "van": (2, 7, 30, 25)}


def _background():
    """The bay's low roof leaves a strip of sky for the sun, and its middle is the board that the instruction is
    written on."""
    floor = [rect(0, 520, 1024, 248, lighter(STONE, 0.35)), rect(0, 520, 1024, 10, STONE)]
    tiles = [rect(40 + 120 * index, 176, 100, 280, lighter(SKY, 0.55), 12) for index in range(8)]
    bay = [rect(20, 150, 984, 370, lighter(MIST, 0.3), 26), *tiles,
           path("M20 152H1004V122Q512 96 20 122Z", darker(WATER, 0.1))]
    return backdrop(sky(), sun(944, 58, 34), cloud(170, 56, 130), hills(560), bay, floor, bush(60, 640, 120),
                    bush(970, 640, 120))


def _soap():
    return picture(400, 280, rect(20, 40, 360, 200, lighter(GOLD, 0.4), 80), rect(50, 70, 300, 140, WHITE, 60,
                                                                                opacity=0.5),
                   ellipse(200, 140, 110, 40, lighter(GOLD, 0.6)))


def _dirt(number):
    rng = random.Random(number)
    blobs = [circle(45 + rng.uniform(-22, 22), 45 + rng.uniform(-18, 18), rng.uniform(12, 22), BROWN,
                    opacity=0.75) for _ in range(6)]
    return picture(90, 90, blobs)


def _spots(body, count, seed):
    left, top, right, bottom = (SIZE * (value / 32 - 0.5) for value in body)
    rng = random.Random(seed)
    columns = (count + 1) // 2
    spots = []
    for index in range(count):
        column, row = index % columns, index // columns
        x = left + (right - left) * (column + 0.5) / columns + rng.uniform(-12, 12)
        y = top + (bottom - top) * (row + 0.5) / 2 + rng.uniform(-10, 10)
        spots.append((round(CENTRE[0] + x, 1), round(CENTRE[1] - y, 1)))
    return spots


def _entry(content, key):
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    vehicle = lesson.subject
    name = f"wash_{vehicle.name.replace(' ', '_')}.png"
    content.add(name, picture(SIZE, SIZE, thing(vocabulary.source_of(vehicle), SIZE / 2, SIZE / 2, SIZE)))
    body = _BODIES[vehicle.name]
    bubbles, drops, dirt = _spots(body, 12, key), _spots(body, 10, key + "drops"), _spots(body, 4, key + "dirt")
    return {"Vehical_name": name, "Vehical_posx": CENTRE[0], "Vehical_posy": CENTRE[1],
            "buuble_positionx": [x for x, _ in bubbles], "buuble_positiony": [y for _, y in bubbles],
            "drop_positionx": [x for x, _ in drops], "drop_positiony": [y for _, y in drops],
            "dirt_positionx": [x for x, _ in dirt], "dirt_positiony": [y for _, y in dirt]}


def describe(content):
    content.add("car_rep_step2_bg.jpg", _background())
    content.add("Soap.png", _soap())
    content.add("tuvina_use_tool_4.png", picture(124, 124, thing("shower", 62, 62, 124)))
    content.add_all({f"dirt_{number}.png": _dirt(number) for number in range(1, 5)})
    content.add("donelittle.plist", emitter(SPARKLE, duration=-1, rate=40, life=(0.5, 0.1), speed=(90, 40),
                                            spread=(10, 10), size=(30, 10), end_size=6))
    # The tray holds soap, towel and shower, which is not the order of their use, so the instruction names none.
    content.instruct(ACTIVITY, "Wash it with the bright tool", at=(512, 639), size=28)
    entries = {key: _entry(content, key) for key in table.keys(ACTIVITY)}
    content.add("washing_data.plist", plist(entries))
    content.serve(ACTIVITY, keys=entries)
