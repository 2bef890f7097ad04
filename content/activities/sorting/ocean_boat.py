"""The boat at sea: a sky over a deep sea, the boat that the character throws from, the hint board, and the
big friendly fish with four star seats on its back."""

import re

import table
import vocabulary
from kit import scenery, shared
from kit.files import backdrop, picture, plist
from kit.palette import (BLUE, CORAL, CREAM, GOLD, INK, ORANGE, PINK, SAND, TEAL, WATER, WHITE, WOOD, YELLOW,
                         darker, lighter, mix)
from kit.sound import Note, effect, voice
from kit.svg import circle, ellipse, gradient, path, place, rect, star, stroke
from kit.text import text
from rig.animation import Animation
from rig.skeleton import Skeleton, part
from vocabulary import Kind, Lesson

ACTIVITY = "Ocean_Boat_View"
SURFACE = 278  # the sea's top, in art; the screen's y 490
DEEP = mix(BLUE, INK, 0.35)

# What the keys that say nothing ask for: things that belong at sea, and a few from the shore.
_THEMES = ("fish", "crab", "turtle", "octopus", "dolphin", "whale", "duck", "boat", "ship", "anchor", "frog",
           "swan", "penguin", "apple", "banana", "ball", "umbrella", "kite", "flag", "coconut", "watermelon",
           "mango", "cat", "dog", "car", "drum", "star", "cake", "rocket", "balloon", "rabbit", "parrot")

# The right and wrong things are the same size. A picture of a word is larger than that of a thing, so
# that its letters can be read; a number or a letter that the app writes fills a smaller box.
_PICTURE_SIZE, _WORD_SIZE, _WRITTEN_SIZE = 100, 150, 40
_HINT_SCALE = 0.37  # a picture then fills the board's face


def _sea():
    waves = [stroke(f"M{x} {y}q14-8 28 0", WHITE, 3, opacity=0.35)
             for x, y in scenery.scatter(30, 0, SURFACE + 40, 1024, 400, seed=7)]
    weeds = [stroke(f"M{x} 768q-16-40 0-80q16-40 0-{height}", mix(TEAL, INK, 0.2), 14)
             for x, height in ((40, 90), (70, 60), (980, 110), (1010, 70), (160, 50), (880, 55))]
    floor = path("M0 730Q260 700 520 728T1024 722V768H0Z", SAND)
    return [rect(0, SURFACE, 1024, 768 - SURFACE, gradient(WATER, BLUE, DEEP)), waves, floor, weeds,
            [circle(x, 740, 9, darker(SAND, 0.1)) for x in (300, 620, 760)]]


def _background():
    sky = scenery.sky(height=SURFACE + 2)
    return backdrop(sky, scenery.sun(880, 90), scenery.cloud(160, 90, 180), scenery.cloud(640, 60, 140),
                    _sea())


def _water(frame):
    """The band of small waves along the top of the sea; its two pictures alternate."""
    shift = 24 * frame
    crests = " ".join(f"q24-14 48 0" for _ in range(24))
    return picture(1024, 768, path(f"M{-48 + shift} {SURFACE + 4}{crests}V{SURFACE + 22}H-48Z", lighter(WATER, 0.3),
                                   opacity=0.8),
                   stroke(f"M{-48 + shift} {SURFACE + 4}{crests}", WHITE, 3, opacity=0.7))


def _over_water():
    """Over the things in the sea, so it must leave them clear: a few bubbles and a shimmer of light."""
    rays = [path(f"M{x} {SURFACE}l40 0l-90 420l-30 0Z", WHITE, opacity=0.06) for x in (180, 420, 700)]
    bubbles = [circle(x, y, r, WHITE, opacity=0.25) for x, y, r in ((30, 600, 8), (48, 560, 5), (996, 640, 9),
                                                                    (1008, 600, 5), (60, 520, 4))]
    return picture(1024, 768, rays, bubbles)


def _boat_behind():
    """760 x 400; the boat's far side, seen inside it."""
    return picture(760, 400, path("M40 110Q380 80 720 110L700 170H60Z", darker(WOOD, 0.25)),
                   stroke("M40 110Q380 80 720 110", darker(WOOD, 0.4), 8))


def _boat_front(frame):
    """760 x 400; the hull hides the character's legs from the rim down (art y 142)."""
    hull = "M10 130Q380 160 750 130Q720 270 600 292H160Q40 270 10 130Z"
    ripple = 6 * frame
    return picture(760, 400, path(hull, CORAL), stroke("M14 136Q380 166 746 136", darker(CORAL, 0.3), 14),
                   path("M40 200Q380 226 720 200L700 230Q380 256 60 230Z", WHITE, opacity=0.85),
                   [circle(x, 180, 12, YELLOW) for x in (210, 380, 550)],
                   stroke(f"M110 {300 + ripple}Q380 {318 - ripple} 650 {300 + ripple}", WHITE, 6, opacity=0.6))


def _board():
    """176 x 180, with the hint in its middle; the boat's rim hides its foot."""
    return picture(176, 180, rect(4, 4, 168, 172, darker(WOOD, 0.2), 22), rect(14, 14, 148, 152, CREAM, 16))


def _seat():
    return picture(110, 110, star(55, 58, 52, WHITE), star(55, 58, 44, GOLD), star(48, 50, 14, lighter(GOLD, 0.6)))


def _bubbles():
    return picture(44, 40, circle(14, 24, 12, WHITE, opacity=0.5), circle(14, 24, 12, "none", stroke=WHITE,
                                                                       stroke_width=2),
                   circle(32, 10, 8, WHITE, opacity=0.5))


def _splash(size):
    drops = [circle(40 + dx * size, 58 - size * 7 - abs(dx) * size, 3 + size / 2, WHITE, opacity=0.9)
             for dx in (-4, -2, 0, 2, 4)]
    return picture(80, 60, ellipse(40, 56, 10 + 5 * size, 4, lighter(WATER, 0.5)), drops)


def _carrier():
    """A whale of a fish that faces left; the stars stand along its back, half above it."""
    fish = Skeleton("fishani", sharpness=1)
    body = ellipse(0, 0, 400, 90, TEAL)
    belly = path("M-390 20Q0 130 390 20Q0 100-390 20Z", lighter(TEAL, 0.6))
    fish.bone("body", "root", at=(360, 0))
    fish.limb("tail", "body", (390, 0), part(-10, -90, 140, 90, path("M0 0Q60-90 130-80Q100 0 130 80Q60 90 0 0Z",
                                                                     darker(TEAL, 0.2))))
    fish.slot("body", "body", part(-402, -102, 402, 102, body, belly,
                                   stroke("M-360 30Q-330 55-300 40", INK, 7),
                                   circle(-320, 6, 12, PINK, opacity=0.6)))
    eye = {"open": part(-16, -16, 16, 16, circle(0, 0, 14, INK), circle(-4, -5, 5, WHITE)),
           "shut": part(-16, -16, 16, 16, stroke("M-12 0Q0 10 12 0", INK, 6))}
    fish.limb("eye", "body", (-300, 30), eye)
    fish.limb("fin", "body", (-120, -50), part(-10, -10, 110, 70, path("M0 0Q90 10 100 60Q40 60 0 0Z",
                                                                       darker(TEAL, 0.15))))
    swim = Animation(1.2).sway("tail", 18, 2).sway("fin", 20, 2).bob("body", 0, 6)
    idle = Animation(2.4).sway("tail", 8).sway("fin", 10).bob("body", 0, 4).blink("eye", 1.6)
    fish.animations = {"Swim": swim, "Idle_EB": idle}
    return fish


def _record(name, size=0, label=""):
    return {"ImageName": name, "Label": label, "ImageSize": size, "ImageOpacity": 255}


def _game_lesson(key):
    number = int(re.fullmatch(r"Game_(\d+)", key)[1])
    return Lesson(Kind.THING, vocabulary.thing(_THEMES[number % len(_THEMES)]))


def _shown(content, option):
    """A number or a letter is written by the app; a word and a thing are pictures."""
    if isinstance(option, str) and (option.isdecimal() or len(option) == 1):
        return f"LABEL{option}", _WRITTEN_SIZE
    return vocabulary.picture_file(content, option), _PICTURE_SIZE if isinstance(option, vocabulary.Thing) else _WORD_SIZE


def _hint_of_five(content, key, shown):
    """Five on a line would be too small to read on the board: three above and two below."""
    name = f"Ocean_hint_{key}.png"
    lines = [text(" ".join(shown[:3]), 200, 130, 130, fill=INK), text(" ".join(shown[3:]), 200, 280, 130, fill=INK)]
    content.add(name, picture(400, 400, lines))
    return name


def _entry(content, key):
    lesson = vocabulary.lesson_of(key, ACTIVITY) or _game_lesson(key)
    right = vocabulary.right_options(lesson)
    wrong = vocabulary.wrong_options(lesson, 4)
    if key in ("Even_Number", "Vowel"):  # four different right ones, each seated as itself
        rights = right[:4]
        hint = _hint_of_five(content, key, right[:5])  # five vowels or even numbers
        hint_voice = shared.spoken(content, "even numbers" if key == "Even_Number" else "vowels")
    else:  # the four right ones are alike, since a seat always shows the first
        rights = right[:1] * 4
        hint = _shown(content, right[0])[0]
        hint_voice = vocabulary.lesson_voice_file(content, lesson)
    things = [_record(*_shown(content, option)) for option in rights + wrong]
    hints = [_record(hint, label=hint_voice)] + [_record(hint)] * 3
    return {"HintAction": False, "HintScale": _HINT_SCALE,
            "HintInfo": {f"Image{n + 1}": record for n, record in enumerate(hints)},
            "ImageInfo": {f"Image{n + 1}": record for n, record in enumerate(things)}}


def describe(content):
    content.add_all({
        "Ocean_backChangeBGNew.jpg": _background(),
        "Ocean_water_1.png": _water(0),
        "Ocean_water_2.png": _water(1),
        "Ocean_object_Up_Water.png": _over_water(),
        "Counting_2_Boat_Behind.png": _boat_behind(),
        "Counting_2_Boat_up_1.png": _boat_front(0),
        "Counting_2_Boat_up_2.png": _boat_front(1),
        "bg_Number_Panal.png": _board(),
        "Ocean_Star.png": _seat(),
        "Small_BubblePair.png": _bubbles(),
    })
    content.add_all({f"Water_Put_{n}.png": _splash(size) for n, size in ((1, 0), (2, 1), (3, 2), (5, 3), (6, 4))})
    content.add_all(_carrier().files())
    content.share("Lets do this worksheet.ogg", voice("Let's do this worksheet."))
    content.add("WaterPut.ogg", effect(Note(0, 900, 0.25, "noise", 0.7), Note(0.05, "G5", 0.2, slide_to="C5")))
    # "clapping-beginning-and-e.ogg" comes from the seesaw (activities.numbers).
    entries = {key: _entry(content, key) for key in table.keys(ACTIVITY)}
    content.add("Ocean_Boat.plist", plist(entries))
    # Two fish swim in the sea: the things go on the big one's stars. The line stands in the sea, clear of the boat.
    content.instruct(ACTIVITY, "Put the ones that match the board on the big fish's stars", at=(512, 420), size=32)
    content.serve(ACTIVITY, keys=entries)
