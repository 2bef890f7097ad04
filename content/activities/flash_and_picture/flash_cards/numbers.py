"""Pages about a number: its numeral beside just that many fingers, things, beads, or tens and units."""

from activities.flash_and_picture.flash_cards import scenes
from activities.flash_and_picture.flash_cards.letters import TILE_AT, tile_page
from activities.flash_and_picture.flash_cards.page import MIDDLE, Page, columns
from kit.files import picture
from kit.palette import BLUE, MIST, ORANGE, PURPLE, RAINBOW, SAND, STONE, WHITE, WOOD, darker, lighter
from kit.svg import circle, ellipse, group, line, place, rect, stroke
from kit.things import thing
from vocabulary import number_name, source_of, things
from vocabulary.drawings.parts import SKIN

# Each is plainly one thing, which a bunch of grapes is not.
_COUNTERS = things("apple, fish, balloon, chick, strawberry, ladybug, star, orange, butterfly, ball")

# From the index finger to the little one: where it leaves the palm, and its tip when raised.
_FINGERS = (((-33, -30), (-48, -122)), ((-10, -34), (-14, -138)), ((13, -32), (21, -128)),
            ((34, -24), (52, -100)))


def _hand(raised):
    """About its palm. The thumb is the fifth to rise, and till then lies over the folded fingers."""
    def finger(points):
        return line(points, darker(SKIN, 0.25), 27) + line(points, SKIN, 22)

    up = [finger(points) for points in _FINGERS[:raised]] + [finger([(-30, 26), (-88, -26)])] * (raised == 5)
    down = [finger([(x, y - 8), (x - 1, y + 24)]) for (x, y), _ in _FINGERS[raised:]]
    thumb = raised < 5 and finger([(-38, 26), (4, 14)])
    palm = rect(-47, -40, 94, 100, SKIN, 30)
    return group(rect(-30, 40, 60, 40, SKIN), group(palm, stroke=darker(SKIN, 0.25), stroke_width=5), up,
                 palm, down, thumb, rect(-38, 66, 76, 26, BLUE, 9))


def hands(count):
    if count <= 5:
        return picture(390, 290, place(_hand(count), 200, 182, 1.15))
    return picture(390, 290, place(_hand(5), 82, 175, 0.98, flip=True),
                   place(_hand(count - 5), 308, 175, 0.98))


def counter_for(count):
    return _COUNTERS[count % len(_COUNTERS)]


def counters(count):
    """In trays of two rows of five."""
    source = source_of(counter_for(count))
    trays = 1 if count <= 10 else 2
    places = [(46 + index % 5 * 72, 46 + index // 5 * 72 + index // 10 * 32) for index in range(10 * trays)]
    return picture(380, 176 * trays - 12, [rect(0, 176 * tray, 380, 164, SAND, 26) for tray in range(trays)],
                   [circle(x, y, 33, WHITE) for x, y in places],
                   [thing(source, x, y, 56) for x, y in places[:count]])


def _abacus(count):
    """Ten beads to a wire, with a gap after the fifth."""
    wires = max(5, (count + 9) // 10)
    step = min(62, 430 / wires)
    height = wires * step + 44

    def bead(index):
        row, column = divmod(index, 10)
        x, y, colour = 42 + column * 32 + column // 5 * 8, 22 + (row + 0.5) * step, RAINBOW[row % 6]
        return ellipse(x, y, 15, 18, colour) + ellipse(x - 4, y - 7, 4, 5, lighter(colour, 0.55))

    return picture(380, height, rect(8, 8, 364, height - 16, WHITE, 22, stroke=WOOD, stroke_width=16),
                   [stroke(f"M18 {22 + (row + 0.5) * step:.1f}H362", STONE, 4) for row in range(wires)],
                   map(bead, range(count)))


def _numeral_page(content, number):
    page, colour = tile_page(content, number)
    page.title(number_name(number), colour)
    page.label(str(number), TILE_AT[0], TILE_AT[1] - 14, 270, colour, page.name_of(number), width=250)
    return page


def _tens_and_units(number):
    tens, units = divmod(number, 10)
    return _counted(tens, "ten"), _counted(units, "unit")


def _counted(count, noun):
    return f"{count} {noun}{'' if count == 1 else 's'}"


def number_page(content, number):
    page = _numeral_page(content, number)
    shown = counters(number) if number <= 20 else _abacus(number)
    page.picture(shown, 775, max(TILE_AT[1], 195 + shown.height / 2), page.name_of(number))
    if number == 0:
        page.tag("Zero means none.", MIDDLE, 625, size=36)
    else:
        page.tag(" and ".join(_tens_and_units(number)).removesuffix(" and 0 units"), TILE_AT[0], 625, size=29)
    return page


def hand_page(content, number):
    page = _numeral_page(content, number)
    fingers = _counted(number, "finger")
    page.picture(hands(number), 775, 335, page.voice(fingers))
    page.picture(counters(number), 775, 580, page.name_of(number))
    page.tag(fingers, TILE_AT[0], 625, size=38)
    return page


def _blocks(places, colour):
    return picture(300, 300, rect(0, 0, 300, 300, MIST, 26),
                   [rect(x - 13, y - 13, 26, 26, colour, 4, stroke=darker(colour, 0.4), stroke_width=2)
                    for x, y in places])


def tens_and_units_page(content, number):
    """Rods of ten blocks and loose blocks, each over its digit."""
    page = Page(content, scenes.classroom)
    page.board(PURPLE)
    page.title(f"{number}  {number_name(number)}", PURPLE, page.name_of(number))
    tens, units = divmod(number, 10)
    rods = [(x, 33 + 26 * block) for x in columns(tens, 60 * tens, 150) for block in range(10)]
    loose = [(125 + index % 2 * 50, 250 - index // 2 * 50) for index in range(units)]
    sides = zip(columns(2, 720), (tens, units), (rods, loose), (ORANGE, BLUE), _tens_and_units(number))
    for x, digit, places, colour, words in sides:
        page.tag(words, x, 650, size=34)
        page.picture(_blocks(places, colour), x, 340, page.voice(words))
        page.label(str(digit), x, 550, 120, colour, page.voice(words))
    return page
