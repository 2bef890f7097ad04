"""Bhel_Maker: a picnic table by the river, a dish, ten ingredients in bowls, bags, boxes and bottles, and a
spoon to stir with."""

import random

import table
from kit.files import picture
from kit.palette import (BROWN, CORAL, CREAM, FOREST, GOLD, GREEN, INK, LIME, ORANGE, RED, SAND, STONE, WATER, WHITE,
                         WOOD, YELLOW, darker, lighter)
from kit.sound import voice
from kit.svg import circle, ellipse, group, path, polygon, rect, stroke
from kit.text import text

TAMARIND = "#7a3b1e"
CHUTNEY = "#3f9b3a"
KETCHUP = "#d8312b"
ONION = "#e7a6c8"
PUFFED = "#f6e7c1"
SEV = "#f2b632"
PEANUT = "#b7743f"
PURI = "#e8b45a"
PARSLEY = "#4caf50"


def _frame():
    cloth = [rect(0, 350, 1024, 418, lighter(CORAL, 0.55))]
    cloth += [rect(x, 350, 40, 418, lighter(CORAL, 0.3), opacity=0.6) for x in range(0, 1024, 80)]
    cloth += [rect(0, y, 1024, 40, lighter(CORAL, 0.3), opacity=0.45) for y in range(370, 768, 80)]
    return picture(1024, 768, rect(0, 340, 1024, 20, darker(WOOD, 0.1)), cloth)


def _scatter(colour, count, width, height, size, seed, shape="circle"):
    rng = random.Random(seed)
    bits = []
    for _ in range(count):
        x, y = rng.uniform(size, width - size), rng.uniform(size, height - size)
        if shape == "strand":
            bits.append(stroke(f"M{x:.0f} {y:.0f}q{rng.uniform(-14, 14):.0f} 6 {rng.uniform(10, 22):.0f} 2",
                               colour, 4))
        else:
            bits.append(circle(x, y, size * rng.uniform(0.7, 1.1), colour))
    return bits


def _heap(colour, bits, width=240, height=90, seed=1):
    """What an ingredient makes in the dish: a low heap within its rim."""
    mound = ellipse(width / 2, height / 2, width / 2 - 4, height / 2 - 6, colour, opacity=0.9)
    return picture(width, height, mound, bits)


def _dish_layers():
    w, h = 240, 90
    return {
        "Main_Tometo.png": _heap(lighter(KETCHUP, 0.5), _scatter(KETCHUP, 22, w, h, 7, 1), seed=1),
        "Main_Onion.png": picture(w, h, _scatter(ONION, 24, w, h, 7, 2)),
        "Main_Puf_Rice.png": _heap(PUFFED, _scatter(lighter(SAND, 0.3), 40, w, h, 5, 3)),
        "Imli_Sauce.png": picture(w, h, stroke("M30 40Q80 10 120 42T210 40", TAMARIND, 12)),
        "Main_sev.png": picture(w, h, _scatter(SEV, 40, w, h, 6, 4, "strand")),
        "Mail_GreenSoup.png": picture(200, 80, stroke("M20 40Q70 14 110 40T180 36", CHUTNEY, 11)),
        "Main_Peanut.png": picture(w, h, _scatter(PEANUT, 20, w, h, 6, 5)),
        "Main_puri.png": picture(w, h, _scatter(PURI, 10, w, h, 12, 6)),
        "Main_Tometo_Soup.png": picture(200, 80, stroke("M20 30Q70 60 110 30T180 40", KETCHUP, 10)),
        "Main_Pasley.png": picture(w, h, _scatter(PARSLEY, 26, w, h, 5, 7)),
    }


def _mixtures():
    return {f"Mixes_Bhel_{number}.png": _heap(PUFFED, [_scatter(colour, 10, 240, 90, 6, seed * number)
                                                        for seed, colour in enumerate(
                                                            (KETCHUP, SEV, PEANUT, PARSLEY, PURI, TAMARIND), 1)])
            for number in (1, 2, 3)}


def _bowl():
    return picture(140, 80, ellipse(70, 30, 66, 22, lighter(STONE, 0.4)), path("M6 30Q14 78 70 78Q126 78 134 30Z",
                                                                               darker(STONE, 0.05)))


def _bowl_heap(colour, bits_colour, seed):
    return picture(110, 50, ellipse(55, 30, 50, 18, colour), _scatter(bits_colour, 10, 110, 46, 6, seed))


def _bag(colour, label):
    return picture(110, 150, path("M10 20L100 20L106 146H4Z", colour), rect(10, 6, 90, 18, darker(colour, 0.2), 4),
                   text(label, 55, 86, 24, WHITE))


def _box(colour, open_lid):
    lid = (polygon([(8, 30), (92, 30), (110, 0), (26, 0)], darker(colour, 0.2)) if open_lid
           else rect(4, 20, 92, 18, darker(colour, 0.2), 4))
    return picture(110, 120, rect(8, 34, 84, 84, colour, 8), lid, circle(50, 76, 20, lighter(colour, 0.4)))


def _bottle(colour, level):
    """Upright; `level` is how full it is, from 0 to 1."""
    body = path("M20 50Q20 30 30 24V8H40V24Q50 30 50 50V150Q50 158 42 158H28Q20 158 20 150Z", lighter(STONE, 0.5),
                opacity=0.8)
    fill = rect(22, 156 - 100 * level, 26, 100 * level, colour) if level else ""
    return picture(70, 160, body, fill, rect(28, 0, 14, 12, darker(colour, 0.2), 3), rect(22, 90, 26, 30, WHITE,
                                                                                         opacity=0.7))


def _stream(colour, wave):
    return picture(60, 120, path(f"M30 0Q{20 + wave} 40 30 60T30 120", "none", stroke=colour, stroke_width=10,
                                 stroke_linecap="round"))


def _spoon(shadow):
    art = [ellipse(36, 22, 30, 16, lighter(STONE, 0.3)), rect(60, 16, 96, 12, lighter(STONE, 0.1), 6)]
    if shadow:
        art.insert(0, group(ellipse(40, 30, 30, 14, INK), rect(64, 24, 92, 10, INK, 5), opacity=0.15))
    return picture(160, 50, art)


def _pieces():
    bits = {}
    rng = random.Random(3)
    for stem, count, colour, size in (("Use_Tomato_", 6, KETCHUP, 14), ("Use_Onion_", 7, ONION, 13),
                                      ("Use_peanut_", 2, PEANUT, 11), ("Use_Puri_", 9, PURI, 18),
                                      ("Use_Pasley_", 8, PARSLEY, 10)):
        for number in range(1, count + 1):
            side = size * 2 + 4
            shape = (circle(side / 2, side / 2, size * rng.uniform(0.75, 1), colour) if stem != "Use_Pasley_" else
                     path(f"M{side / 2} 2Q{side - 2} {side / 2} {side / 2} {side - 2}Q2 {side / 2} {side / 2} 2Z",
                          colour))
            bits[f"{stem}{number}.png"] = picture(side, side, shape)
    bits["Use_pufrice.png"] = picture(20, 16, ellipse(10, 8, 9, 6, PUFFED, stroke=SAND, stroke_width=1.5))
    bits["Use_Sev_flow.png"] = picture(30, 14, stroke("M3 8Q10 2 16 8T27 6", SEV, 4))
    return bits


def _palm_trunk():
    """The trunk under the palm's crown of leaves, which sway about (898, 690): it leans from there down to the
    ground behind the picnic cloth, clear of the temple's roof. Its picture stands centred at (934, 537)."""
    top, bend, foot = (24, 10), (78, 84), (88, 320)

    def along(t):
        return tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t ** 2 * c for a, b, c in zip(top, bend, foot))

    trunk = path("M17 12Q70 84 76 320H100Q86 80 31 8Z", darker(WOOD, 0.15))
    rings = [stroke(f"M{x - 7 - 5 * t:.0f} {y:.0f}q{7 + 5 * t:.0f} 5 {14 + 10 * t:.0f} 0", darker(BROWN, 0.2), 3)
             for t in (0.12, 0.24, 0.36, 0.48, 0.6, 0.72) for x, y in (along(t),)]
    nuts = [circle(x, y, 9, BROWN) for x, y in ((18, 18), (32, 20), (25, 28))]
    return picture(120, 320, trunk, rings, nuts)


def _river_side():
    leaves = {f"04_Shadow_Matching_Leaf_{number}.png": picture(70, 44, path("M4 22Q34-4 66 22Q34 48 4 22Z",
                                                                            darker(GREEN, 0.05 * number)))
              for number in range(1, 7)}
    return {
        "04_Shadow_Matching_Full_River.png": picture(1100, 90, path("M0 30Q275 0 550 30T1100 30V90H0Z", WATER)),
        "04_Shadow_Matching_River.png": picture(900, 40, stroke("M20 20Q120 4 220 20T420 20T620 20T820 20",
                                                                lighter(WATER, 0.5), 6)),
        "04_Shadow_Matching_Tample.png": picture(200, 220, rect(30, 100, 140, 120, lighter(SAND, 0.2), 6),
                                                 polygon([(20, 104), (100, 10), (180, 104)], ORANGE, 6),
                                                 rect(84, 150, 32, 70, darker(WOOD, 0.2), 14),
                                                 circle(100, 6, 8, GOLD)),
        "04_Shadow_Matching_Tree_2.png": picture(200, 300, rect(86, 150, 30, 150, BROWN, 8),
                                                 circle(100, 110, 90, GREEN), circle(60, 140, 50, FOREST, opacity=0.4)),
        "04_Shadow_Matching_Wood.png": _palm_trunk(),
        **leaves,
    }


def describe(content):
    content.add("Soating_4_Frame_sandwitch.png", _frame())
    content.add("Main_dish.png", picture(320, 150, ellipse(160, 60, 156, 54, WHITE, stroke=STONE, stroke_width=4),
                                         ellipse(160, 64, 126, 40, lighter(STONE, 0.6)),
                                         path("M8 64Q30 146 160 146Q290 146 312 64", "none", stroke=STONE,
                                              stroke_width=4)))
    content.add_all(_dish_layers())
    content.add_all(_mixtures())
    content.add("close_Dummy.png", picture(200, 100, rect(0, 0, 200, 100, WHITE, opacity=0.01)))
    content.add("Use_dish.png", _bowl())
    content.add_all({"Use_tometo.png": _bowl_heap(lighter(KETCHUP, 0.4), KETCHUP, 1),
                     "Use_Onion.png": _bowl_heap(lighter(ONION, 0.4), ONION, 2),
                     "Use_PasleyJudi.png": picture(110, 50, ellipse(55, 34, 44, 12, darker(PARSLEY, 0.2))),
                     "Use_Pasley.png": _bowl_heap(lighter(PARSLEY, 0.3), PARSLEY, 3)})
    content.add("Use_puffrice_bag.png", _bag(ORANGE, "mamra"))
    content.add("Use_sev_bag.png", _bag(darker(SEV, 0.1), "sev"))
    content.add("Use_peanut_box.png", _box(PEANUT, False))
    content.add("Use_peanut_box_open.png", _box(PEANUT, True))
    content.add("Use_puri_box.png", _box(darker(PURI, 0.1), False))
    content.add("Use_puri_box_open.png", _box(darker(PURI, 0.1), True))
    for stem, shadow, colour, stream in (("Imli", "Use_Imli_Shadow.png", TAMARIND, "Imli_Saup_"),
                                         ("GreenChilli", "Use_Greenchilli_Shadow.png", CHUTNEY, "GreenChili_Saup_"),
                                         ("Tometo", "Use_tomato_sauce.png", KETCHUP, "Tometo_Saup_")):
        content.add(shadow, _bottle(colour, 0.8))
        content.add(f"{stem}_Animation_1.png", _bottle(colour, 0.4))
        content.add(f"{stem}_Animation_2.png", _bottle(colour, 0))
        content.add(f"{stream}1.png", _stream(colour, 0))
        content.add(f"{stream}2.png", _stream(colour, 20))
    content.add("Spoon_Use_Shdow.png", _spoon(True))
    content.add("Spoon_Use.png", _spoon(False))
    content.add_all(_pieces())
    content.add_all(_river_side())
    content.add("let\u2019s make a bhel.ogg", voice("Let's make a bhel! Put everything in the dish, one by one."))
    content.instruct("Bhel_Maker", "Make a bhel", at=(330, 735), size=30)
    content.serve("Bhel_Maker", numbers=[row.number for row in table.rows("Bhel_Maker")])
