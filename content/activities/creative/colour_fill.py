"""Color_Fill: a picture to colour with nine pencils, on a sheet of paper in a meadow."""

import table
import vocabulary
from activities.creative.colouring_kit import lines, text_lines, white, white_text
from kit.files import backdrop, picture, plist
from kit.palette import BROWN, CREAM, INK, PINK, SAND, STONE, WHITE, WOOD, darker, lighter
from kit.scenery import cloud, flowers, hills, sky, sun
from kit.sound import Note, effect, voice
from kit.svg import path, polygon, rect
from kit.text import text
from vocabulary import Kind

ACTIVITY = "Color_Fill"

WIDTH, HEIGHT = 620, 600  # the picture's box, clear of the pencils at x 917 and of the companion
CENTRE = (522, 390)


def _background():
    left, top = CENTRE[0] - WIDTH / 2 - 24, 768 - CENTRE[1] - HEIGHT / 2 - 24
    paper = [rect(left + 8, top + 12, WIDTH + 48, HEIGHT + 48, darker(SAND, 0.2), 28),
             rect(left, top, WIDTH + 48, HEIGHT + 48, CREAM, 28)]
    shelf = [rect(848, 0, 176, 768, lighter(WOOD, 0.25)), rect(848, 0, 14, 768, WOOD)]
    return backdrop(sky(), sun(110, 110, 50), cloud(300, 120, 180), hills(560), flowers(14, 0, 640, 840, 100),
                    paper, shelf)


def _pencil_body():
    """Upright, point down; the screen turns it so that it points left. The shaft lets the colour through."""
    return picture(90, 200,
                   rect(8, 0, 74, 24, PINK, 10), rect(8, 20, 74, 14, STONE),
                   rect(8, 34, 12, 110, darker(WHITE, 0.25)), rect(70, 34, 12, 110, darker(WHITE, 0.35)),
                   rect(36, 40, 10, 96, WHITE, 5, opacity=0.45),
                   path("M8 144L82 144L56 182L34 182Z", lighter(WOOD, 0.3)),
                   path("M8 144Q26 136 45 144Q64 136 82 144", "none", stroke=WOOD, stroke_width=3))


def _pencil_colour():
    """The whole pencil in white, tinted by the screen: it shows at the point and along the shaft."""
    return picture(90, 200, rect(8, 30, 74, 116, WHITE, 4), polygon([(8, 144), (82, 144), (45, 198)], WHITE, 3))


def _pencil_box():
    return picture(176, 84, rect(4, 6, 168, 72, darker(WOOD, 0.15), 30), rect(14, 16, 148, 52, BROWN, 22))


def _entry(content, key):
    art = _page(key)
    if art is None:
        return None
    white_art, line_art = art
    stem = f"colour_{key}"
    content.add(f"{stem}_white.png", picture(WIDTH, HEIGHT, white_art))
    content.add(f"{stem}_outline.png", picture(WIDTH, HEIGHT, line_art))
    return {"Image_white": f"{stem}_white.png", "Image_outline": f"{stem}_outline.png",
            "Posx": float(CENTRE[0]), "Posy": float(CENTRE[1])}


def _things_in_row(things, size, places):
    sources = [vocabulary.source_of(each) for each in things]
    return ([white(source, x, y, size) for source, (x, y) in zip(sources, places)],
            [lines(source, x, y, size) for source, (x, y) in zip(sources, places)])


def _page(key):
    """The white art and the line art of a key, or None for a key that cannot be drawn truthfully."""
    middle = (WIDTH / 2, HEIGHT / 2)
    if key == "pelvoni":
        return [white_text("Pelvoni", *middle, 190)], [text_lines("Pelvoni", *middle, 190)]
    lesson = vocabulary.lesson_of(key, ACTIVITY)
    if lesson is None:
        return None
    if lesson.kind is Kind.NUMBER:
        size = 520 if lesson.subject < 10 else 430
        return [white_text(str(lesson.subject), *middle, size)], [text_lines(str(lesson.subject), *middle, size)]
    if lesson.kind in (Kind.THING, Kind.SHAPE):
        return _things_in_row([lesson.subject], 560, [middle])
    if lesson.kind is Kind.OPPOSITE:
        # Each side is named under it: a full and an empty glass differ only in their colours.
        sides = [side.members[0] for side in lesson.subject]
        size = min(HEIGHT - 120, WIDTH / len(sides))  # side by side: a long plane would reach over a snail
        step = (WIDTH - size) / max(1, len(sides) - 1)
        places = [(size / 2 + index * step, HEIGHT / 2 - 40) for index in range(len(sides))]
        white_art, line_art = _things_in_row(sides, size, places)
        words = [text(side.word, x, HEIGHT - 60, 64, fill=INK) for side, (x, _) in zip(lesson.subject, places)]
        return white_art, line_art + words
    if lesson.kind is Kind.CATEGORY:
        members = lesson.subject.members[:3]
        return _things_in_row(members, 300, [(160, 160), (460, 160), (310, 440)])
    return None


def describe(content):
    content.add("Colore_1_Zoom_backgrouns.jpg", _background())
    content.add("Pencil_part_1.png", _pencil_body())
    content.add("Pencil_part_2.png", _pencil_colour())
    content.add("Pencile_Box.png", _pencil_box())
    content.share("pencil_color.ogg", effect([Note(0.09 * step, 2400 + 300 * (step % 3), 0.08, "noise", 0.6)
                                              for step in range(14)], peak=0.3))
    content.add("can you help me to colour this picture.ogg", voice("Can you help me to colour this picture?"))
    content.instruct("ColorFill", "Pick a colour and paint", at=(500, 688), size=34, colour=INK)

    entries = {}
    for key in dict.fromkeys(table.keys(ACTIVITY)):
        if entry := _entry(content, key):
            entries[key] = entry
    content.add("ColorZone.plist", plist(entries))
    content.serve(ACTIVITY, keys=entries)
