"""The pattern board: four rows of plates on a table cloth, the answer plates below them, the boy who sits by
it, and the food plates that pop up for him at the end."""

import re

import table
import vocabulary
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import CREAM, CORAL, GOLD, INK, ORANGE, PEACH, SAND, WHITE, WOOD, darker, lighter
from kit.sound import voice
from kit.svg import circle, ellipse, path, rect, stroke
from rig.children import BOY
from rig.gestures import GLAD, JOYFUL, REST, breathing
from rig.person import Person

ACTIVITY = "pattern_complete"
BLANK_TAGS = {2: (2, 1, 2, 1), 3: (3, 2, 1, 3), 4: (1, 2, 3, 4)}  # the picture that each blank hides
_SCALE = 0.2  # of a 400 x 400 picture: 80 on a plate of 100

# Patterns of things, for the keys that say nothing, in turn; and those that a key names.
_THEMES = ("apple, banana", "ball, kite, drum", "sun, moon, cloud, star", "car, bus", "fish, crab, turtle",
           "cat, pig, cow, duck", "rose, sunflower", "cup, plate, spoon", "pencil, book, bag, crayon",
           "carrot, tomato, peas")
_NAMED = {
    "2d_shape_1": "circle, triangle", "2d_shape_2": "square, star, heart", "3d_shape_1": "cube, sphere",
    "3d_shape_2": "cone, cylinder, pyramid", "tree_cycle": "tree, leaf", "grapes_cycle": "grapes, apple, pear",
    "candy_cycle": "lollipop, chocolate, cake", "plant_cycle": "plant, flower", "banana_cycle": "banana, orange",
    "rain_cycle": "sun, cloud, rain", "butterfly_cycle": "egg, caterpillar, butterfly",
}


def _things(key, number):
    names = _NAMED.get(key.lower())
    if not names:
        found = re.search(r"\d+", key)
        names = _THEMES[(int(found[0]) if found else number) % len(_THEMES)]
    return vocabulary.things(names)


def _entry(content, key, number):
    pictures = [vocabulary.picture_file(content, thing) for thing in _things(key, number)]
    count = len(pictures)
    return {"total_item": count,
            "images": {f"image_{n}": name for n, name in enumerate(pictures, 1)},
            "scaleX": {f"scalex{n}": _SCALE for n in range(1, count + 1)},
            "scaleY": {f"scaley{n}": _SCALE for n in range(1, count + 1)},
            "Answer": {f"answer_{j}": pictures[tag - 1] for j, tag in enumerate(BLANK_TAGS[count], 1)},
            "answer_scale": {f"answer_scale{j}": _SCALE for j in range(1, 5)}}


# The food plates pop up in rows at these heights of the screen, from x 283 to 593: each row stands on a shelf.
_REWARD_ROWS = (610, 539, 470, 400)
_REWARD_PLATE = 65  # 0.65 of a plate


def _dresser():
    """The dresser behind the board, whose shelves the food plates fill at the end. The board hides all of it."""
    left, right, top, foot = 262, 618, 122, 426
    shelves = [768 - y + _REWARD_PLATE / 2 for y in _REWARD_ROWS]
    frame = darker(WOOD, 0.25)
    return [rect(left - 10, top, right - left + 20, 12, frame, 4),
            rect(left, top, right - left, foot - top, darker(WOOD, 0.45)),
            [rect(left - 6, shelf, right - left + 12, 12, lighter(WOOD, 0.1), 4) for shelf in shelves],
            rect(left - 8, top, 16, foot - top, frame, 4), rect(right - 8, top, 16, foot - top, frame, 4)]


def _background():
    return backdrop(scenery.sky(), scenery.hills(520), rect(0, 420, 1024, 348, lighter(WOOD, 0.3)),
                    [rect(0, y, 1024, 4, darker(WOOD, 0.1)) for y in range(450, 768, 60)], _dresser())


def _board():
    """880 x 630 at (513, 337): a cloth with the rows, and a shelf along its foot for the answer plates. The
    cloth reaches from the frame's x 87 to 931 and down from its y 126, so that the outer plates lie on it."""
    squares = [rect(40 + x, 30 + y, 40, 40, lighter(CORAL, 0.75)) for y in range(0, 480, 80) for x in range(0, 800, 80)]
    return picture(880, 630, rect(6, 10, 868, 614, darker(WOOD, 0.3), 30), rect(0, 0, 868, 614, WOOD, 30),
                   rect(14, 10, 844, 500, CREAM, 20), squares, rect(24, 530, 820, 70, darker(WOOD, 0.15), 16))


def _plate():
    """100 x 100, the touch area; the plate itself is 88 across, so that the rows keep a gap."""
    return picture(100, 100, ellipse(50, 53, 45, 42, INK, opacity=0.15), circle(50, 50, 44, WHITE),
                   circle(50, 50, 36, lighter(SAND, 0.5)), circle(50, 50, 44, "none", stroke=GOLD, stroke_width=3))


def _question_mark():
    return picture(90, 90, stroke("M28 30Q28 10 45 10Q64 10 64 28Q64 42 46 48V58", WHITE, 12),
                   circle(46, 76, 7, WHITE))


# The screen mirrors him beside the board's edge: drawn a little towards his left, his face stays in view.
SITTING = REST.but(at=(-32, 0), hips=(0, -200), left_foot=(-46, 0, 0), right_foot=(46, 0, 0)).arms(6, 10)


def _seated(pose):
    """A pose of the upper body, with the legs left crossed where they are."""
    return pose.but(at=SITTING.at, hips=SITTING.hips, left_foot=SITTING.left_foot, right_foot=SITTING.right_foot)


def _seated_turns(poses, beat, times=1):
    """Like a standing gesture, but it leaves and returns to sitting."""
    struck = [(0.3 + beat * at, _seated(pose)) for at, pose in enumerate(poses * times)]
    return [(0, SITTING), *struck, (struck[-1][0] + 0.35, SITTING)]


def _sitting_boy():
    boy = Person("boy_Front_Cross_sitting", BOY, rest=SITTING)
    boy.learn("Idle", breathing(SITTING), blinks=(1.9,))
    boy.learn("Idle_EB", breathing(SITTING), blinks=(0.8, 2.1))
    boy.learn("Happy", _seated_turns([JOYFUL.arms(60, 30), JOYFUL.arms(40, 20)], 0.4, 2))
    boy.learn("Hi", _seated_turns([GLAD.but(right_arm=(104, 58)), GLAD.but(right_arm=(98, 8))], 0.22, 3))
    boy.learn("Down", _seated_turns([SITTING.but(look=(0, -1), mouth="oh")], 1.0))
    return boy


def describe(content):
    content.add_all({
        "Pattern_Complete_background.jpg": _background(),
        "Pattern_Complete_Panal.png": _board(),
        "Pattern_Complete_Eat.png": _plate(),
        "question_mark.png": _question_mark(),
    })
    content.add_all(_sitting_boy().files())
    content.add("complete the pattern.ogg", voice("Complete the pattern."))
    entries = {key: _entry(content, key, number) for number, key in enumerate(table.keys(ACTIVITY))}
    content.add("pattern_completes.plist", plist(entries))
    content.instruct("jigso_pattern_1", "Put each picture where the pattern needs it")
    content.serve(ACTIVITY, keys=entries)
