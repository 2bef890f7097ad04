"""Pages about the body: the boy on a chart, with a line from each part to its picture."""

from activities.flash_and_picture.flash_cards import scenes
from activities.flash_and_picture.flash_cards.page import HEIGHT, LEFT, MIDDLE, TOP, WIDTH, Page
from activities.flash_and_picture.flash_cards.things import FACTS
from kit.files import cut_out
from kit.palette import BLUE, CORAL, MIST, WHITE
from kit.svg import circle, clip, line, place, rect
from rig.children import BOY
from rig.gestures import GLAD
from rig.person import Person
from vocabulary import thing

# On the figure's right half, about its origin.
_SPOTS = {"head": (56, -650), "eyes": (42, -552), "ear": (116, -540), "nose": (2, -523), "mouth": (20, -503),
          "tongue": (4, -481), "arm": (138, -378), "hand": (220, -332), "leg": (42, -170)}

_FACE = {"eyes": (322, 245), "ear": (908, 300), "nose": (908, 570), "mouth": (295, 420), "tongue": (345, 585)}
_BODY = {"head": (400, 228), "ear": (290, 318), "nose": (335, 455), "hand": (400, 600),
         "eyes": (830, 228), "mouth": (920, 370), "arm": (900, 520), "leg": (790, 600)}


def _chart(page, origin, scale, callouts, radius):
    """Draws the figure, and a bubble at each callout."""
    figure = place(Person("chart", BOY, rest=GLAD.arms(48, 14)).still(), *origin, scale)
    art = [clip(figure, rect(LEFT, TOP, WIDTH, HEIGHT - 18, WHITE))]
    for name, (x, y) in callouts.items():
        across, down = _SPOTS[name]
        spot = (origin[0] + across * scale * (1 if x > origin[0] else -1), origin[1] + down * scale)
        art += [line([spot, (x, y)], BLUE, 4), circle(*spot, 6, BLUE, stroke=WHITE, stroke_width=2),
                circle(x, y, radius, MIST, stroke=BLUE, stroke_width=4)]
    middle = (MIDDLE, TOP + HEIGHT / 2)
    page.board(BLUE)
    page.decorate(cut_out(middle, WIDTH, HEIGHT, art), *middle)


def _parts_page(content, title, origin, scale, callouts, radius):
    page = Page(content, scenes.classroom)
    _chart(page, origin, scale, callouts, radius)
    page.title(title, BLUE)
    for name, (x, y) in callouts.items():
        page.tag(name, x, y + radius + 10, size=24)
        page.thing(thing(name), x, y, radius * 1.4)
    return page


def face_page(content):
    return _parts_page(content, "my face", (MIDDLE, 1180), 1.25, _FACE, 54)


def body_page(content):
    return _parts_page(content, "my body", (MIDDLE, 715), 0.68, _BODY, 46)


def part_page(content, part):
    page = Page(content, scenes.playroom)
    _chart(page, (430, 680), 0.64, {part.name: (800, 385)}, 155)
    page.title(part.word, CORAL, page.name_of(part), rim=BLUE)
    page.tag(FACTS[part.name], 735, 625, size=34)
    page.thing(part, 800, 385, 215)
    return page
