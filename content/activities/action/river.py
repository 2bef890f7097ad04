"""The river crossing: a wide river from the far bank at the top down to the near bank at the lower left,
grey stones to jump on, a sign on the near bank, and the voices of every letter, number and word that a
stone can carry."""

import math

import table
import vocabulary
from activities.common.river_stone import river_stone
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import (BLUE, BROWN, CREAM, GRASS, GREEN, LIME, STONE, WATER, WHITE, WOOD, darker, lighter,
                         mix)
from kit.sound import voice
from kit.svg import circle, clip, ellipse, gradient, path, rect, stroke
from vocabulary.letters import LETTERS

ACTIVITY = "River_Jump_View"
SPLASH_FRAMES = 10
_STRIP = 408  # the moving middle of the river, as wide as its frames

# Land, in art coordinates: the far bank along the top and the near bank at the lower left.
_FAR_BANK = "M-10-10H1034V96C900 120 760 86 620 108C470 132 330 92 180 118C100 132 40 120-10 128Z"
_NEAR_BANK = "M-10 430C90 440 200 490 262 560C316 620 420 690 560 778H-10Z"

# The words of the stones, as their list gives them, and the files that say them.
_WORDS = ("a I am is an be to me he it we by in on up at my if us so of or no go and nor for as From yet "
          "again but also than still even with till until like run did eat how has welcome sorry you the "
          "she not was").split()
_HINDI = ("अ आ इ ई उ ऊं ऋ ए ऐ ओ औ अं अ: क ख ग घ च छ ज झ ट ठ ड ढ ण त थ द ध न प फ ब भ म य र ल व श ष स ह "
          "क्ष त्र ज्ञ ञ").split()


def _water():
    """The same water as the frames of the current."""
    return [rect(0, 0, 1024, 768, gradient(mix(BLUE, WATER, 0.2), WATER))]


def _still_water():
    """The river outside its moving middle, which the frames of the current show through a gap."""
    side = (1024 - _STRIP) / 2
    ripples = []
    for index, (x, y) in enumerate(scenery.scatter(40, 0, 100, 1024, 660, seed=9)):
        if abs(x - 512) < _STRIP / 2 + 30:
            continue
        ripples.append(stroke(f"M{x - 24} {y}q12 10 24 0q12 10 24 0", WHITE, 4, opacity=0.3 + 0.1 * (index % 3)))
    return clip(_water() + [ripples], rect(0, 0, side, 768, WHITE) + rect(1024 - side, 0, side, 768, WHITE))


def _banks():
    far = [path(_FAR_BANK, GRASS), stroke(_FAR_BANK, darker(GRASS), 6)]
    near = [stroke(_NEAR_BANK, CREAM, 40, opacity=0.5), path(_NEAR_BANK, GRASS)]
    trees = [scenery.tree(x, 104, height) for x, height in ((560, 150), (900, 170), (330, 130))]
    bushes = [scenery.bush(x, 110, 110) for x in (120, 460, 760, 990)]
    return backdrop(_still_water(), far, trees, bushes, near, scenery.flowers(8, 0, 470, 200, 90, seed=3),
                    scenery.bush(40, 480, 120))


def _sign():
    """192 x 280: a board whose face is centred 107 above the bottom, on two legs."""
    legs = [rect(x, 240, 16, 40, BROWN, 4) for x in (40, 136)]
    face = [rect(6, 90, 180, 166, BROWN, 24), rect(16, 100, 160, 146, WOOD, 18),
            rect(26, 110, 140, 126, lighter(WOOD, 0.6), 14)]
    return picture(192, 280, legs, face)


def _splash(frame):
    """The character sinking: rings that widen and drops that fall back. The last frame is empty."""
    if frame == SPLASH_FRAMES:
        return picture(200, 200)
    grown = frame / (SPLASH_FRAMES - 1)
    rings = [ellipse(100, 170, 40 + 60 * grown * size, 12 + 18 * grown * size, "none", stroke=WHITE,
                     stroke_width=6, opacity=max(0.0, 1 - grown * size * 0.9)) for size in (0.6, 1.0)]
    height = 120 * math.sin(math.pi * min(1.0, grown * 1.2))
    drops = [circle(100 + dx * (0.5 + grown), 160 - height * lift, 9, lighter(WATER, 0.5))
             for dx, lift in ((-50, 0.7), (-20, 1.0), (20, 0.9), (55, 0.6))]
    spout = path(f"M80 170Q100 {170 - height} 120 170Z", lighter(WATER, 0.4), opacity=0.9)
    return picture(200, 200, rings, spout, drops)


def _grass():
    """480 x 116: reeds in front of the near bank. Under the sign board, which stands over its left 210,
    they stay short, so that its legs stand in them and its face stays clear."""
    blades = []
    for index, x in enumerate(range(10, 470, 18)):
        height = (60 if x > 210 else 20) + (40 if x > 210 else 20) * ((index * 7) % 5) / 4
        blades.append(path(f"M{x - 8} 116Q{x} {116 - height} {x + 6} {116 - height - 10}Q{x + 4} {116 - height / 2} {x + 10} 116Z",
                           GREEN if index % 2 else darker(GREEN)))
    return picture(480, 116, rect(0, 90, 480, 26, GRASS), blades,
                   [scenery.flower(x, 112, 40) for x in (60, 230, 400)])


def _voices(content):
    for index, small in enumerate("abcdefghijklmnopqrstuvwxyz"):
        capital = small.upper()
        content.share(f"Latter_{capital}.ogg", voice(capital))
        content.share(f"Latter_{capital}_phonic.ogg", voice(f"[[{LETTERS[small].phonemes}]]"))
    for index, word in enumerate(_WORDS):
        name = {1: "i.ogg", 22: "No.ogg"}.get(index, f"{word}.ogg")
        if name != "No.ogg":  # the wrong-answer voice already says it
            content.share(name, voice(word))
    for index, letter in enumerate(_HINDI):
        if index <= 11 and index != 9:
            content.share(f"hindi_vovel_{index + 1}.ogg", voice(letter))
        elif index == 9:
            content.share("hindi_vovel_10.ogg", voice(letter))
        elif 13 <= index <= 46:
            content.share(f"Hindi_kako_{index - 12}.ogg", voice(letter))


def _numbers(content, keys):
    numbers = set(range(10)) | {int(key) for key in keys}
    for number in sorted(numbers):
        content.share(f"{number}.ogg", voice(vocabulary.number_name(number)))


def _picture_entry(content, key):
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    hint = vocabulary.picture_file(content, vocabulary.right_options(lesson)[0])
    wrong = [vocabulary.picture_file(content, thing) for thing in vocabulary.wrong_options(lesson, 4)]
    return {"Hint": hint,
            "StonLine1": {"Image1": hint, "Image2": wrong[0]},
            "StonLine2": {"Image1": wrong[1], "Image2": hint, "Image3": wrong[2]},
            "StonLine3": {"Image1": wrong[3], "Image2": hint}}


def describe(content):
    content.add("RiverJump_River.png", picture(1024, 768, _water()))
    content.add("River_background.png", _banks())
    content.share("River_Stone.png", river_stone())
    content.add("River_Bord.png", _sign())
    content.add("River_Grass.png", _grass())
    content.add_all({f"LionInWaterAnim{frame}.png": _splash(frame) for frame in range(1, SPLASH_FRAMES + 1)})
    content.add("Tap the right stone to cross the river.ogg", voice("Tap the right stone to cross the river."))
    _voices(content)

    outcomes = table.outcomes(ACTIVITY)
    _numbers(content, [key for kind, key, _ in outcomes if kind == 2])
    entries = {key: _picture_entry(content, key) for kind, key, _ in outcomes if kind == 6}
    content.add("RiverJump.plist", plist(entries))
    content.instruct("JumpAndCollect", "Tap the right answer to cross")
    content.serve(ACTIVITY, keys=sorted({key for _, key, _ in outcomes}))
