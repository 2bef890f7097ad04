"""Sets of four things for the odd-one-out games: three that plainly belong together, and a fourth that plainly
does not. The odd one is always the last."""

import re

import vocabulary

# For the keys that say nothing, one after another.
_GAME_SETS = (
    ("apple, banana, grapes", "car"),
    ("dog, cat, cow", "chair"),
    ("parrot, duck, hen", "dog"),
    ("car, bus, truck", "apple"),
    ("rose, sunflower, lotus", "ball"),
    ("drum, guitar, violin", "banana"),
    ("butterfly, ant, ladybug", "cow"),
    ("sweater, scarf, gloves", "sunglasses"),
    ("pencil, book, crayon", "lion"),
    ("pan, spoon, cup", "elephant"),
    ("doctor, teacher, farmer", "kite"),
    ("circle, square, triangle", "cat"),
    ("eyes, ear, nose", "clock"),
    ("carrot, potato, onion", "apple"),
    ("fish, whale, dolphin", "camel"),
    ("aeroplane, helicopter, hot-air balloon", "bus"),
    ("milk, cheese, butter", "carrot"),
    ("mango, pineapple, watermelon", "drum"),
    ("lion, tiger, elephant", "key"),
    ("cap, hat, boot", "fish"),
)

# The keys that name what they teach.
_NAMED_SETS = {
    "milk_item": ("milk, cheese, butter", "apple"),
    "cook1": ("apple, carrot, banana", "rice"),
    "cook2": ("rice, noodles, bread", "carrot"),
    "COOKED_UNCOOKED": ("rice, noodles, bread", "tomato"),
    "WOOD": ("log, door, chair", "balloon"),
    "PUBLIC_VEHICLE": ("bus, train, auto rickshaw", "cycle"),
    "PRIVATE_VEHICLE": ("car, cycle, scooter", "bus"),
    "Sofa": ("sofa, television, chair", "elephant"),
    "bathtub": ("bathtub, soap, toothbrush", "tree"),
    "dinning_table": ("plate, spoon, cup", "lion"),
    "stove": ("pan, teapot, jug", "giraffe"),
    "masculine": ("father, grandfather, boy", "mother"),
    "feminine": ("mother, grandmother, girl", "father"),
    "left": ("left, left, left", "right"),
    "right": ("right, right, right", "left"),
    "Identical_Obj_1": ("apple, apple, apple", "ball"),
    "Identical_Obj_2": ("car, car, car", "cat"),
    "Identical_Obj_3": ("fish, fish, fish", "kite"),
    "comunity_helper_1": ("doctor, teacher, policeman", "ball"),
    "comunity_helper_2": ("fireman, farmer, cook", "car"),
    "comunity_helper_3": ("builder, scientist, doctor", "tree"),
}


def _things(names):
    return [vocabulary.thing(name.strip()) for name in names.split(",")]


def odd_set(key):
    """The four things of a key, the odd one last, or None when the key names nothing that we can show."""
    if key in _NAMED_SETS:
        members, odd = _NAMED_SETS[key]
    elif found := re.fullmatch(r"Game_(\d+)", key):
        members, odd = _GAME_SETS[int(found[1]) % len(_GAME_SETS)]
    else:
        return None
    return _things(members) + _things(odd)
