"""DressUp and Community_Helper_DressUp: the child before a wardrobe, with garment buttons at the sides."""

import table
from activities.creative import wardrobe
from kit.files import backdrop, picture
from kit.palette import CREAM, GOLD, INK, LILAC, PINK, WHITE, WOOD, darker, lighter
from kit.scenery import bunting
from kit.svg import circle, ellipse, path, rect, stroke
from kit.things import outline, thing

_ICON = 72
_ICONS = {"icon_shirt.png": "t-shirt", "icon_pent.png": "jeans", "icon_glass.png": "glasses",
          "icon_shoes.png": "running-shoe", "icon_boy_cap.png": "billed-cap", "icon_girl_cap.png": "womans-hat",
          "icon_rain_coat.png": "coat", "icon_scarf.png": "scarf"}
_HELPERS = ("man-construction-worker-medium", "man-police-officer-medium", "man-cook-medium",
            "man-health-worker-medium", "man-firefighter-medium", "man-teacher-medium")
_GIRL_HELPERS = {3: "woman-health-worker-medium", 5: "woman-teacher-medium"}


def _background():
    wardrobe_art = [rect(330, 90, 364, 560, darker(WOOD, 0.1), 26), rect(346, 106, 164, 528, lighter(WOOD, 0.25), 14),
                    rect(514, 106, 164, 528, lighter(WOOD, 0.25), 14), circle(496, 380, 9, GOLD),
                    circle(528, 380, 9, GOLD)]
    return backdrop(rect(0, 0, 1024, 768, lighter(LILAC, 0.55)), bunting([(x, 0) for x in range(40, 1024, 86)], 50),
                    wardrobe_art, rect(0, 640, 1024, 128, lighter(WOOD, 0.45)),
                    ellipse(512, 690, 220, 30, lighter(PINK, 0.3)), ellipse(512, 690, 190, 22, lighter(CREAM, 0.1)))


def _icon(name):
    return picture(_ICON, _ICON, thing(name, _ICON / 2, _ICON / 2, _ICON))


def _garment_icon(name):
    """Uncoloured, as on a colouring page: each tap puts the garment on in the next of its colours."""
    return picture(_ICON, _ICON, outline(name, _ICON / 2, _ICON / 2, _ICON - 4, line_width=3))


def _woolly_hat_icon():
    """The winter cap is a woolly one, which no picture of the set shows: a ribbed cuff and a bobble."""
    line = {"stroke": INK, "stroke_width": 3, "stroke_linejoin": "round"}
    ribs = [stroke(f"M{x} 47V57", INK, 2) for x in (17, 26, 36, 46, 55)]
    crown = path("M11 46Q11 19 36 18Q61 19 61 46Z", WHITE, **line)
    return picture(_ICON, _ICON, crown, circle(36, 14, 7, WHITE, **line), rect(7, 43, 58, 17, WHITE, 6, **line), ribs)


def describe(content):
    content.add("Dressup_BG.jpg", _background())
    content.add_all({file: _garment_icon(name) for file, name in _ICONS.items()})
    content.add("icon_cap.png", _woolly_hat_icon())
    content.add_all({f"CM_Helper_{number}.png": _icon(name) for number, name in enumerate(_HELPERS)})
    content.add_all({f"CM_Helper_Girl_{number}.png": _icon(name) for number, name in _GIRL_HELPERS.items()})
    for girl in (False, True):
        content.add_all(wardrobe.dress_up(girl))
        content.add_all(wardrobe.community_helper(girl))
    content.instruct("DressUp", "Dress up!", at=(330, 735), size=36, colour=INK)
    content.serve("DressUp", keys=table.keys("DressUp"))
    content.serve("Community_Helper_DressUp",
                  numbers=[row.number for row in table.rows("Community_Helper_DressUp")])
