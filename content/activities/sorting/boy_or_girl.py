"""The boy and the girl under a sky over the sea, the frame around them, and the bubbles of their hints."""

import table
import vocabulary
from activities.sorting.sorts import Side, sides_of
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import BLUE, INK, ORANGE, PURPLE, RED, SAND, WATER, WHITE, WOOD, YELLOW, darker, lighter
from kit.svg import circle, clip, path, place, rect, star, stroke
from kit.text import text_width
from vocabulary import Thing

ACTIVITY = "sorting_pattern_2"
BOYS, GIRLS = 255, 254
_PLACES = [(70, 390), (860, 390), (170, 270), (960, 270), (70, 150), (860, 150), (170, 390), (960, 390),
           (170, 150), (960, 150)]  # the boy's and the girl's things take turns, the boy's first
_PICTURE, _HINT = 0.25, 0.3  # of 400 x 400 pictures

# Clothes are not sorted by whether a boy or a girl wears them: what anyone wears is theirs to choose. The
# clothes key gives each child back the very clothes that child wears here, told apart by their colours.
_OWN_CLOTHES = "girl_boy_dress"
_FROCK = "#f4588f"  # as the girl wears it
_OUTLINE = dict(stroke_width=8, stroke_linejoin="round")


def _shoes(colour):
    shoe = [path("M0 0Q0-60 50-60H92Q110-20 170-12Q192-6 192 26H0Z", colour, stroke=darker(colour, 0.3), **_OUTLINE),
            rect(40, -56, 52, 14, WHITE, 6), rect(40, -34, 52, 14, WHITE, 6), rect(0, 26, 192, 16, WHITE, 8)]
    return [place(shoe, 20, 190), place(shoe, 180, 330)]


def _t_shirt():
    shape = "M130 70L168 56Q200 92 232 56L270 70L350 140L306 196L282 176V340H118V176L94 196L50 140Z"
    stripes = [rect(100, y, 200, 26, lighter(YELLOW, 0.2)) for y in (236, 284)]
    return [path(shape, ORANGE, stroke=darker(ORANGE, 0.3), **_OUTLINE), clip(stripes, path(shape, ORANGE)),
            star(200, 160, 46, WHITE)]


def _shorts():
    blue = darker(BLUE, 0.15)
    return [path("M100 90H300L326 320H218L200 190L182 320H74Z", blue, stroke=darker(blue, 0.3), **_OUTLINE),
            rect(100, 90, 200, 30, darker(blue, 0.15), 8)]


def _frock():
    skirt = path("M130 190H270Q320 270 346 350Q200 392 54 350Q80 270 130 190Z", _FROCK)
    dots = [circle(x, y, 11, WHITE) for x, y in ((120, 270), (170, 280), (230, 280), (280, 270), (150, 320),
                                                 (200, 330), (250, 320))]
    return [path("M146 40Q200 70 254 40L300 70L280 120L270 110V196H130V110L120 120L100 70Z", _FROCK,
                 stroke=darker(_FROCK, 0.3), **_OUTLINE),
            skirt, clip([dots, stroke("M40 344Q200 392 360 344", YELLOW, 30)], skirt),
            path("M130 190H270Q320 270 346 350Q200 392 54 350Q80 270 130 190Z", "none", stroke=darker(_FROCK, 0.3),
                 **_OUTLINE), rect(128, 150, 144, 44, YELLOW, 6),
            [circle(200 + 20 * dx, 104 + 20 * dy, 14, WHITE) for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1))],
            circle(200, 104, 12, YELLOW)]


def _hair_bows():
    loop = path("M0 0Q-50-90-130-70Q-160 0-130 70Q-50 90 0 0Z", YELLOW, stroke=darker(YELLOW, 0.3), **_OUTLINE)
    bow = [loop, place(loop, flip=True), circle(0, 0, 34, ORANGE)]
    return [place(bow, 200, 130, 0.75), place(bow, 200, 290, 0.75)]


def _own_clothes(content):
    """The boy's clothes, then the girl's, each as worn in the scene."""
    def drawn(name, art):
        return content.share(f"Soating_4_{name}.png", picture(400, 400, art))

    boys = (drawn("boys_T-shirt", _t_shirt()), drawn("boys_shorts", _shorts()), drawn("boys_shoes", _shoes(RED)))
    girls = (drawn("girls_frock", _frock()), drawn("girls_shoes", _shoes(PURPLE)),
             drawn("girls_hair_bows", _hair_bows()))
    return Side("the boy's", boys), Side("the girl's", girls)


def _background():
    return backdrop(scenery.sky(), scenery.sun(520, 90, 40), rect(0, 430, 1024, 338, WATER),
                    [stroke(f"M{x} {y}q14-8 28 0", WHITE, 3, opacity=0.4)
                     for x, y in scenery.scatter(24, 0, 450, 1024, 200, seed=5)],
                    path("M0 640Q300 600 512 630T1024 620V768H0Z", SAND), scenery.bush(40, 690, 110),
                    scenery.bush(990, 700, 120))


def _frame():
    """The picture's border; its middle is open."""
    rim = 18
    return picture(1024, 768, rect(0, 0, 1024, rim, darker(WOOD, 0.2)), rect(0, 768 - rim, 1024, rim, darker(WOOD, 0.2)),
                   rect(0, 0, rim, 768, darker(WOOD, 0.2)), rect(1024 - rim, 0, rim, 768, darker(WOOD, 0.2)))


def _bubble():
    """260 x 200; its tail points down at the lower left, where its anchor (0.4, 0.2) is. Its body, 192 across
    about the middle, keeps the boy's mirrored bubble clear of the owl's cloud at the top left."""
    return picture(260, 200, path("M50 10H210Q226 10 226 26V140Q226 156 210 156H120L100 196L92 156H50"
                                  "Q34 156 34 140V26Q34 10 50 10Z", WHITE, stroke=lighter(BLUE, 0.3),
                                  stroke_width=5))


def _word_size(word, width, largest):
    return float(max(20, min(largest, int(width / text_width(word, 1)))))


def _entry(content, key):
    own = key == _OWN_CLOTHES
    sides = _own_clothes(content) if own else sides_of(key, ACTIVITY)
    if not sides or len(sides) != 2:
        return None
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    words = not own and not isinstance(sides[0].members[0], Thing)
    word_hints = words or (not own and lesson is not None and lesson.kind is vocabulary.Kind.OPPOSITE)
    names, xs, ys, tags, sizes = {}, {}, {}, {}, {}
    for n, (x, y) in enumerate(_PLACES, 1):
        side = sides[(n - 1) % 2]
        member = side.members[((n - 1) // 2) % len(side.members)]
        names[f"image_{n}"] = member if words or own else vocabulary.picture_file(content, member)
        xs[f"posx{n}"], ys[f"posy{n}"] = float(x), float(y)
        tags[f"object_{n}"] = BOYS if side is sides[0] else GIRLS
        sizes[f"object_{n}"] = _word_size(member, 110, 60) if words else _PICTURE
    hints = {}
    for k, side in enumerate(sides, 1):
        if word_hints:
            hints[f"hint_image_{k}"], hints[f"Scale_{k}"] = side.word, _word_size(side.word, 168, 56)
        else:
            first = side.members[0] if own else vocabulary.picture_file(content, side.members[0])
            hints[f"hint_image_{k}"], hints[f"Scale_{k}"] = first, _HINT
    return {"which_use_image": int(words), "which_panel_image": int(word_hints), "image_name": names,
            "positionx": xs, "positiony": ys, "Tag": tags, "Scale": sizes, "hint_images": hints}


def describe(content):
    content.add_all({
        "Soating_4_backgroud.png": _background(),
        "Soating_4_Frame.png": _frame(),
        "Soating_1_Popoup.png": _bubble(),
    })
    entries = {key: entry for key in table.keys(ACTIVITY) if (entry := _entry(content, key))}
    content.add("sorting_girlboy.plist", plist(entries))
    # On the sand between the two groups of things, clear of the bubbles and the sun.
    content.instruct(ACTIVITY, "Give each thing to the boy or to the girl", at=(512, 62), size=30, colour=INK)
    content.serve(ACTIVITY, keys=entries)
