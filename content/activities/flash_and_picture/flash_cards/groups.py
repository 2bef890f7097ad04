"""Pages about several things: a group in its own scene or pegged on a line, and opposites side by side."""

from activities.flash_and_picture.flash_cards import scenes
from activities.flash_and_picture.flash_cards.page import HEIGHT, TOP, WIDTH, Page, columns
from kit.files import picture
from kit.palette import BLUE, BROWN, CORAL, CREAM, INK, ORANGE, PURPLE, RAINBOW, WOOD
from kit.svg import rect, stroke
from kit.widgets import panel
from vocabulary import thing

# A group's scene, and for each member its middle and size.
_SETTINGS = {
    "bedroom": (scenes.bedroom, "clock 380 262 120, pillow 590 268 150, mirror 880 300 190, "
                                "teddy bear 860 570 160, bed 500 505 300"),
    "living room": (scenes.living_room, "window 450 262 170, television 860 272 170, sofa 385 520 280, "
                                        "table 680 570 190, chair 885 555 200"),
    "kitchen": (scenes.kitchen, "cup 370 262 125, plate 610 252 150, spoon 850 258 130, "
                                "pan 370 475 165, teapot 610 475 170, jug 850 472 170"),
    "bathroom": (scenes.bathroom, "shower 390 255 160, soap 575 272 105, toothbrush 725 266 115, "
                                  "toothpaste 905 272 115, bathtub 450 525 290, bucket 810 570 180"),
    "rainy season": (scenes.rainy_day, "rain 340 270 190, umbrella 600 320 230, rainbow 865 280 190, "
                                       "boot 350 580 160, frog 610 570 140, snail 870 600 140"),
    "rainy day creatures": (scenes.rainy_day, "frog 350 540 230, snail 610 500 230, earthworm 870 560 210"),
    "winter": (scenes.snowy_day, "scarf 330 280 160, snowflake 590 235 130, gloves 860 280 160, "
                                 "sweater 325 545 200, snowman 595 510 280, coat 865 545 200"),
    "summer": (scenes.beach, "hat 350 320 160, sun 600 260 190, sunglasses 850 330 160, "
                             "shorts 340 570 165, ice cream 600 555 200, watermelon 860 570 165"),
    "animals around us": (scenes.farm, "cow 350 350 210, horse 610 340 220, buffalo 860 350 210, "
                                       "dog 340 595 160, cat 600 605 135, goat 860 590 170"),
    "road transport": (scenes.highway, "bus 310 370 185, truck 510 375 175, van 705 385 160, "
                                       "car 900 390 150, auto rickshaw 310 590 150, taxi 510 590 150, "
                                       "scooter 705 595 140, cycle 900 595 140"),
    "underground vegetables": (scenes.soil, "potato 310 545 170, carrot 505 470 200, onion 700 500 180, "
                                            "radish 895 470 200"),
    "salad vegetables": (scenes.kitchen, "tomato 450 255 140, cucumber 770 255 140, carrot 450 472 170, "
                                         "radish 770 472 170"),
    "milk products": (scenes.kitchen, "butter 450 262 150, cheese 770 258 140, milk 450 474 160, "
                                      "ice cream 770 472 165"),
    "private vehicles": (scenes.street, "car 360 510 260, scooter 630 530 210, cycle 875 530 210"),
    "air transport": (scenes.high_sky, "aeroplane 350 320 250, helicopter 610 500 240, "
                                       "hot-air balloon 860 330 260"),
}
_LINES = {"family": scenes.garden, "musical instruments": scenes.playroom, "parts of a plant": scenes.garden,
          "wood": scenes.forest, "landforms": scenes.high_sky, "public vehicles": scenes.street}
_TITLES = {"wood": "things made of wood", "organs": "inside my body", "more organs": "inside my body"}


def group_page(content, group):
    scene, places = _SETTINGS.get(group.word, (_LINES.get(group.word, scenes.classroom), None))
    page = Page(content, scene)
    page.title(_TITLES.get(group.word, group.word), CORAL)
    if places:
        for place in places.split(", "):
            name, *numbers = place.rsplit(" ", 3)
            page.named_thing(thing(name), *map(int, numbers))
    else:
        _peg_up(page, group.members)
    return page


def _peg_up(page, members):
    """Cards on one washing line, or on two."""
    half = (len(members) + 1) // 2
    rows = {270: members} if len(members) <= 3 else {175: members[:half], 440: members[half:]}
    longest = max(map(len, rows.values()))
    width = min(WIDTH // longest - 12, 250)
    height = min(width + 50, 300 if len(rows) == 1 else 235)
    colours = iter(RAINBOW * 2)
    for top, row in rows.items():
        page.decorate(picture(1024, 20, stroke("M0 10H1024", BROWN, 5)), 512, top)
        for member, x in zip(row, columns(len(row), min(WIDTH / longest, width + 50) * len(row))):
            page.decorate(_pegged_card(width, height, next(colours)), x, top + height / 2 - 4)
            page.tag(member.word, x, top + height - 28, page.name_of(member), size=23 if longest > 3 else 26)
            page.thing(member, x, top + height / 2 - 12, min(width - 36, height - 88))


def _pegged_card(width, height, colour):
    return picture(width, height + 24, panel(0, 20, width, height, CREAM, colour, 22, 7),
                   rect(width / 2 - 8, 0, 16, 38, WOOD, 5), rect(width / 2 - 8, 14, 16, 4, INK, opacity=0.4))


def opposites_page(content, lesson):
    """The sides are drawn at one scale. Further examples are shown unless size is what differs."""
    page = Page(content, scenes.playroom)
    page.title(lesson.word, PURPLE)
    width = WIDTH / 2 - 10
    for side, x, colour in zip(lesson.subject, columns(2), (ORANGE, BLUE)):
        page.board(colour, x, TOP + HEIGHT / 2, width, HEIGHT)
        page.label(side.word, x, 635, 70, colour, width=width - 90)
        first, *others = side.members
        if first.category == "comparison":
            page.thing(first, x, 385, 330, page.voice(side.word))
        else:
            page.named_thing(first, x, 275, 180)
            for other, other_x in zip(others, columns(min(len(others), 2), width - 40, x)):
                page.named_thing(other, other_x, 490, 115)
    return page
