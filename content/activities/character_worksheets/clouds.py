"""Tap the cloud: twelve clouds over a meadow, and the signboard that shows what to look for."""

import table
import vocabulary
from activities.common.item_sets import PICTURES, RIGHT_TAG, WORDS, Fit, item_set
from kit import scenery
from kit.files import picture, plist
from kit.palette import BROWN, CREAM, FOREST, INK, MIST, PINK, PURPLE, SKY, WHITE, WOOD, darker, mix
from kit.sound import Note, effect, melody
from kit.svg import circle, clip, ellipse, group, rect
from kit.text import text
from kit.things import thing
from vocabulary import Kind, Thing

ACTIVITY = "cloud_worksheet"

# Five right clouds end the worksheet; a sixth spares the child a hunt for the last one.
_CLOUDS = "RW" * 6
_BOARD_SCALE = 0.38


def _cloud():
    """Plump in the middle, where its item is, and no larger than the places in the sky allow."""
    puffs = ((26, 56, 23), (106, 56, 23), (46, 33, 26), (80, 31, 28),
             (46, 67, 24), (66, 66, 25), (87, 67, 24))

    def body(colour, grown=0):
        return group(circle(x, y, radius + grown, colour) for x, y, radius in puffs)

    return picture(132, 94, body(mix(SKY, MIST, 0.45), 2.5), body(WHITE),
                   clip(ellipse(66, 102, 80, 22, MIST), body(WHITE)))


def _signboard():
    """Its face lies 61 above the picture's middle, and between the target's two places."""
    nails = [circle(x, y, 3.5, BROWN) for x in (18, 210) for y in (24, 194)]
    return picture(240, 340, ellipse(114, 326, 66, 11, FOREST, opacity=0.25),
                   rect(99, 190, 30, 138, BROWN, 8), rect(4, 14, 220, 198, darker(WOOD), 26),
                   rect(4, 10, 220, 196, WOOD, 26), rect(20, 25, 188, 167, CREAM, 18), nails,
                   scenery.flower(78, 332, 52, PINK), scenery.flower(152, 334, 42, WHITE),
                   scenery.tuft(118, 334, 24))


def _poster(content, lesson):
    """Where different items are right, one of them would be a misleading target: this names them all."""
    examples = vocabulary.right_options(lesson)[:3]
    if lesson.kind is Kind.COLOUR:
        blots = ((200, 150, 105), (112, 110, 46), (292, 200, 50), (280, 76, 36), (124, 226, 34))
        art = [circle(*blot, lesson.subject.paint) for blot in blots]
    elif isinstance(examples[0], Thing):
        places = ((100, 215), (300, 215), (200, 90))
        art = [thing(vocabulary.source_of(example), *place, 170) for example, place in zip(examples, places)]
    else:
        art = text(" ".join(examples), 200, 160, 170, darker(PURPLE), width=390)
    return content.share(f"poster_{lesson.word.replace(' ', '-')}.png",
                         picture(400, 400, art, text(lesson.word, 200, 345, 84, INK, width=396)))


def _target(content, lesson, items):
    """What the board shows: its "whichtype", its picture or word, and that one's size."""
    if len(items.right) > 1:
        return PICTURES, _poster(content, lesson), _BOARD_SCALE
    if lesson.kind is Kind.HINDI_LETTER:  # the clouds' white letter is not tinted here
        return WORDS, lesson.word, 110.0
    fit = Fit(_BOARD_SCALE, 138, 44 if " " in lesson.word else 110, wraps=True)
    return items.which_type, items.target, items.size(fit, items.target)


def _entry(content, key):
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    items = item_set(content, key, ACTIVITY, wrong=_CLOUDS.count("W"))
    names, tags = items.laid_out(_CLOUDS)
    fit = Fit(0.2, 116, 26, wraps=True) if lesson.kind is Kind.NUMBER_NAME else Fit(0.2, 120, 62)
    target_type, target, target_size = _target(content, lesson, items)
    return {"image_name": names, "scale": [items.size(fit, *names)] * len(names),
            "tag": [int(tag == RIGHT_TAG) for tag in tags],
            "Final_ans": target, "Final_scale": target_size, "whichtype": target_type,
            "sound": items.sound, "whichtype_image": items.which_type, "hint_sound": items.sound}


def describe(content):
    drops = melody("G6 E6 C6 A6 D6 G6 E6 C6", 0.21, start=0.2, length=0.12, volume=0.35)
    content.add_all({
        "Truck_Cloude.png": _cloud(),
        "Cloude_bord.png": _signboard(),
        "Rain.ogg": effect(Note(0, 4200, 2.4, "wind", 0.5), drops, peak=0.22),
    })
    entries = {key: _entry(content, key) for key in table.keys(ACTIVITY)}
    content.add("cloude_data.plist", plist(entries))
    content.instruct(ACTIVITY, "Tap the right clouds", at=(560, 680))
    content.serve(ACTIVITY, keys=entries)
