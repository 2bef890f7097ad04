"""The two squirrel worksheets: things are thrown as they are, and letters and numbers on acorns."""

import random

import table
from activities.character_worksheets import squirrel_scenery
from activities.common.item_sets import item_set
from activities.common.rimmed import rimmed_thing
from kit.files import picture, plist
from kit.palette import BROWN, CREAM, INK, WOOD, darker
from kit.sound import voice
from kit.svg import path, stroke
from kit.text import text

# By class: its data list, and the scale of its items on the ground and of its target.
WORKSHEETS = {
    "house_squirrel_collect_object": ("squirrle_pop_house.plist", 0.2, 0.22),
    "squirrel_collect_object": ("squirrle_pop.plist", 0.24, 0.24),
}
# R is a right item and W a wrong one. The hand shows how to drag the first, so that one is right.
PATTERNS = ("RWWRWRRWWR", "RWRWWRWRWR", "RRWWRWWRWR", "RWRRWWWRWR")


def _acorn(content, words):
    """All are alike, so only what is written tells them apart. Named by code points, as "a" is not "A"."""
    nut = path("M24 110H336C346 300 280 376 180 392C80 376 14 300 24 110Z", CREAM, stroke=WOOD,
               stroke_width=14, stroke_linejoin="round")
    cap = [stroke("M180 40Q182 18 204 12", darker(BROWN), 22),
           path("M22 116Q-6 112 6 84Q50 30 180 30T354 84Q366 112 338 116Q180 96 22 116Z", BROWN)]
    art = picture(360, 400, nut, cap, text(words, 180, 222, 250, INK, width=250))
    return content.share(f"acorn_{words.encode().hex()}.png", art)


def _entry(content, key, activity, scale, target_scale):
    items = item_set(content, key, activity, wrong=5, things=rimmed_thing, texts=_acorn)
    names, _ = items.laid_out(random.Random(key).choice(PATTERNS))
    return {"which_type": items.which_type, "max_image": len(names), "image_name": names,
            "scale": [scale] * len(names), "Final_ans": [items.target, target_scale],
            "Sound": items.sound, "hint_sound": items.sound}


def describe(content):
    content.add_all({
        **squirrel_scenery.house(),
        **squirrel_scenery.tree(),
        **squirrel_scenery.basket(),
        "help squirrel to collect the items in basket.ogg":
            voice("Help the squirrel to collect the items in the basket."),
        "select the right answer and put it in the basket.ogg":
            voice("Select the right answer and put it in the basket."),
    })
    for activity, (data_list, *scales) in WORKSHEETS.items():
        entries = {key: _entry(content, key, activity, *scales) for key in table.keys(activity)}
        content.add(data_list, plist(entries))
        content.serve(activity, keys=entries)
    content.instruct("Snail_TrainFill", "Collect the right ones", at=(512, 490))
