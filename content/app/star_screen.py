"""The star screen, and the character choice, which borrows its stage."""

from kit.files import cut_out, picture
from kit.palette import (BLUE, CORAL, CREAM, FOREST, GOLD, GRASS, GREEN, LIME, MIST, NIGHT, ORANGE, PINK,
                         PURPLE, SKY, WATER, WHITE, YELLOW, darker, lighter, mix)
from kit.scenery import bush, cloud, flowers, hill, rays, scatter, sky, sparkle
from kit.svg import circle, clip, ellipse, group, path, place, polar, polygon, radial, rect, star, stroke
from kit.text import text
from kit.widgets import panel, round_button

# The choosers mirror the Next button into the frame's top left corner, where a centred face would be cut off.
# So its face stands this far from its picture's middle, and the star screen's whole cluster follows it.
_NUDGE = (-11, 15)

_BUTTONS = {"Home": ("home", CORAL), "Next": ("next", GREEN), "Replay": ("replay", ORANGE),
            "Level": ("levels", BLUE)}


def menu_button(symbol, colour):
    """Normal and pressed."""
    size, (right, down) = 88, _NUDGE
    return [cut_out((size / 2 - right, size / 2 - down), size + 2 * abs(right), size + 2 * abs(down),
                    round_button(symbol, paint, size).art) for paint in (colour, darker(colour, 0.25))]


def _night():
    """The star screen stands 100 to the right, so this is 100 wider than the frame on either side."""
    colours = (YELLOW, WHITE, PINK, WHITE, SKY)
    stars = [(sparkle if index % 2 else star)(x, y, 6 + index * 7 % 9, colours[index % 5], opacity=0.8)
             for index, (x, y) in enumerate(scatter(90, 0, 0, 1224, 768, seed=3))]
    return picture(1224, 768, sky(NIGHT, mix(BLUE, WATER), 1224), stars)


def _stage():
    """The children stand on the meadow in its lowest quarter."""
    view = [sky(mix(WATER, SKY), MIST, 760, 560),
            cloud(95, 190, 130, opacity=0.8), cloud(690, 160, 110, opacity=0.8),
            hill(440, lighter(LIME), 22, 1.5, 0.1, 760), bush(45, 480, 130), bush(725, 485, 120),
            hill(478, LIME, 10, 1, 0.6, 760), hill(560, mix(LIME, GRASS), 10, 1.2, 0.1, 760),
            flowers(3, 30, 545, 70, 45), flowers(3, 660, 545, 70, 45, seed=2)]
    return picture(760, 620, panel(0, 0, 760, 620, CREAM, GOLD, 64, 12),
                   clip(view, rect(18, 18, 724, 576, WHITE, 46)))


def _ribbon(colour, half, sag, thickness):
    """A banner about the origin, whose middle hangs `sag` lower than its ends."""
    top, bottom = -thickness / 2, thickness / 2
    tail = polygon([(half - 30, top + 26), (half + 52, top + 12), (half + 30, 12), (half + 58, bottom + 6),
                    (half - 30, bottom + 20)], darker(colour), 4)
    edge = f"M{-half} {top}q{half} {2 * sag} {2 * half} 0V{bottom}q{-half} {2 * sag} {-2 * half} 0Z"
    band = path(edge, colour, stroke=colour, stroke_width=10, stroke_linejoin="round")
    seams = [stroke(f"M{8 - half} {y}Q0 {y + 2 * sag} {half - 8} {y}", lighter(colour, 0.5), 2.5,
                    stroke_dasharray="8 9") for y in (top + 5, bottom - 3)]
    return group(tail, place(tail, flip=True), band, seams)


def _title():
    """The ribbon follows the curve of the five star slots."""
    return picture(600, 210, place(_ribbon(CORAL, 222, 23, 94), 305, 81),
                   text("Well done!", 305, 180, 42, PURPLE, outline=WHITE, outline_width=6))


def _choice_title():
    return picture(700, 170, place(_ribbon(PURPLE, 275, 6, 92), 350, 72),
                   text("Choose your friend!", 350, 78, 54, WHITE, 510))


def _smiling_star():
    ink = darker(ORANGE, 0.6)
    return picture(84, 84, star(42, 45, 42, ORANGE), star(42, 44.5, 36, YELLOW),
                   circle(35, 42, 2.8, ink), circle(49, 42, 2.8, ink), stroke("M37 50Q42 55 47 50", ink, 2.5),
                   circle(29, 49, 3.5, CORAL, opacity=0.5), circle(55, 49, 3.5, CORAL, opacity=0.5))


def _badge():
    """A rosette behind the worksheet's white number, which stands 90 from the left and 80 from the bottom."""
    right, down = _NUDGE
    width, height = 2 * (90 - right), 2 * (80 + down)
    scallops = [circle(*polar(0, 0, 64, angle), 14, GOLD) for angle in range(0, 360, 20)]
    face = [scallops, circle(0, 0, 67, WHITE), circle(0, 0, 62, mix(PURPLE, NIGHT, 0.2))]
    return picture(width, height, place(face, 90, height - 80))


def _rays():
    glow = circle(270, 270, 270, radial((WHITE, 1), (lighter(YELLOW, 0.5), 0.85), (lighter(YELLOW, 0.5), 0)))
    return picture(540, 540, clip(glow, rays(270, 270, 280, count=14)))


def describe(content):
    for name, (symbol, colour) in _BUTTONS.items():
        normal, pressed = menu_button(symbol, colour)
        content.add_all({f"Button_{name}.png": normal, f"Button_{name}2.png": pressed})
    content.add_all({
        "LevelComplete_Bg.png": _night(),
        "LC_Popup.png": _stage(),
        "LC_Title.png": _title(),
        "CharacterSelectionPanel.png": _choice_title(),
        "LC_Rays.png": _rays(),
        "LC_LevelCounter.png": _badge(),
        "LC_Star.png": _smiling_star(),
        "LC_Star_Sedow.png": picture(84, 84, star(42, 45, 38, darker(CORAL, 0.35))),
        "LC_CharacterSedow.png": picture(160, 36, ellipse(80, 18, 72, 16, FOREST, opacity=0.3)),
    })
