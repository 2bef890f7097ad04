"""The places in which the pages are set. Each is drawn once, and named after its function."""

from functools import cache

from kit.palette import (BLUE, BROWN, CORAL, CREAM, FOREST, GOLD, GRASS, LILAC, LIME, MIST, NIGHT,
                         PEACH, PINK, PURPLE, RAINBOW, RED, SAND, SKY, STONE, TEAL, WATER, WHITE,
                         WOOD, YELLOW, darker, lighter, mix)
from kit.scenery import (bunting, bush, cloud, flower, flowers, hill, hills, pine, scatter, sky, sparkle,
                         tree, tuft)
from kit.svg import circle, ellipse, group, line, path, place, polygon, rect, star, stroke
from kit.things import thing
from kit.widgets import panel

_EARTH = mix(BROWN, WOOD, 0.35)


def card(width, height, colour):
    studs = [circle(x, y, 6, lighter(colour, 0.45)) for x in (32, width - 32) for y in (32, height - 39)]
    return group(panel(0, 0, width, height, CREAM, colour, 36, 11), studs)


def _meadow(horizon):
    """No cloud peeps out from behind a page's title or board."""
    return [sky(), cloud(110, 262, 130, opacity=0.9), cloud(885, 225, 170, opacity=0.9), hills(horizon)]


def _fence(y):
    posts = [polygon([(x, y), (x, y - 62), (x + 11, y - 76), (x + 22, y - 62), (x + 22, y)], CREAM, 2)
             for x in range(6, 1024, 52)]
    return [rect(0, y - rise, 1024, 9, SAND) for rise in (52, 24)] + posts


@cache
def garden():
    return group(_meadow(440), _fence(560), rect(0, 556, 1024, 212, GRASS), bush(250, 566, 170),
                 bush(960, 566, 200, FOREST), flowers(22, 0, 600, 1024, 130),
                 [flower(x, 570, 86, petals) for x, petals in ((30, PINK), (345, YELLOW), (850, LILAC))])


@cache
def orchard():
    return group(_meadow(430), tree(310, 500, 170, GRASS), tree(820, 490, 150, GRASS), tree(130, 560, 320),
                 tree(965, 600, 340), flowers(16, 0, 620, 1024, 110))


@cache
def farm():
    barn = [rect(-60, -80, 120, 80, CORAL), polygon([(-72, -78), (0, -128), (72, -78)], darker(RED), 5),
            rect(-24, -52, 48, 52, CREAM), stroke("M-20-48L20-3M20-48L-20-3", CORAL, 5)]
    return group(_meadow(300), place(barn, 110, 385), tree(985, 390, 170), _fence(440),
                 rect(0, 436, 1024, 332, GRASS), flowers(18, 0, 480, 1024, 250))


@cache
def forest():
    far = mix(TEAL, MIST, 0.55)
    return group(sky(), hill(420, lighter(far), 30),
                 [tree(x, 540, 250 + x % 70, far) for x in range(60, 1024, 150)],
                 hill(530, LIME, 12), hill(620, GRASS, 14, 1, 0.5), tree(40, 640, 440, FOREST),
                 tree(1000, 660, 450, FOREST), bush(900, 690, 170), flowers(14, 0, 640, 1024, 90))


@cache
def vegetable_patch():
    furrows = [stroke(f"M0 {y}Q512 {y - 22} 1024 {y}", BROWN, 9, opacity=0.45) for y in range(560, 768, 56)]
    return group(_meadow(380), _fence(500), hill(496, GRASS, 0), hill(525, _EARTH, 6, 3), furrows,
                 [tuft(x, 524, 30, FOREST) for x in range(30, 1024, 86)])


@cache
def soil():
    """Cut open, to show what grows in it."""
    pebbles = [ellipse(x, y, 6 + x % 9, 6, WOOD, opacity=0.4) for x, y in scatter(34, 0, 430, 1024, 300)]
    return group(_meadow(280), _fence(370), hill(366, GRASS, 0), hill(400, _EARTH, 5, 4),
                 hill(640, BROWN, 16), pebbles, [tuft(x, 398, 34, FOREST) for x in range(20, 1024, 72)])


def _houses(y):
    def house(colour, height):
        windows = [rect(x, -top, 22, 26, WHITE, 4, opacity=0.8) for x in (-36, 14)
                   for top in range(50, height - 10, 48)]
        return [rect(-56, -height, 112, height, lighter(colour, 0.5)), windows,
                polygon([(-62, -height), (0, -height - 36), (62, -height)], lighter(colour, 0.25), 4)]

    return [place(house(RAINBOW[index % 6], 100 + index * 37 % 60), x, y)
            for index, x in enumerate(range(60, 1024, 130))]


def _road(top, bottom):
    return [rect(0, top - 14, 1024, bottom - top + 28, lighter(STONE, 0.5)),
            rect(0, top, 1024, bottom - top, mix(STONE, NIGHT, 0.4)),
            [rect(x, (top + bottom) / 2 - 4, 64, 8, WHITE, 4, opacity=0.6) for x in range(10, 1024, 118)]]


@cache
def street():
    return group(_meadow(380), _houses(500), _road(510, 700))


@cache
def highway():
    return group(_meadow(230), _houses(320), _road(330, 710))


@cache
def railway():
    return group(_meadow(400), pine(260, 500, 160), pine(930, 510, 200), rect(0, 566, 1024, 44, SAND),
                 [rect(x, 578, 34, 20, BROWN, 4) for x in range(0, 1024, 58)],
                 rect(0, 566, 1024, 13, darker(STONE)), flowers(16, 0, 650, 1024, 80))


@cache
def high_sky():
    clouds = [cloud(x, y, 190, opacity=0.7) for x, y in scatter(7, 0, 150, 1024, 430, seed=5)]
    return group(sky(mix(BLUE, SKY)), clouds, hill(680, LIME, 16), hill(715, GRASS, 10, 1, 0.4))


@cache
def rainy_day():
    grey = mix(STONE, BLUE, 0.3)
    drops = [line([(x, y), (x - 7, y + 22)], WHITE, 4, opacity=0.6) for x, y in scatter(70, 0, 90, 1024, 500)]
    return group(sky(grey, MIST), hill(450, LIME, 24), hill(530, GRASS, 18, 1, 0.5), drops,
                 [circle(x, x % 7 * 5, 76, lighter(grey, 0.45)) for x in range(0, 1100, 104)],
                 [ellipse(x, y, 125, 22, lighter(WATER)) for x, y in ((350, 660), (610, 625), (870, 670))])


@cache
def snowy_day():
    ice = mix(SKY, LILAC)
    pines = [pine(x, 500, height, mix(TEAL, MIST, 0.35)) for x, height in ((50, 230), (160, 170), (990, 240))]
    return group(sky(mix(BLUE, LILAC, 0.6)), hill(430, lighter(ice, 0.5), 36), pines,
                 hill(510, WHITE, 20, 1, 0.5), hill(715, mix(ice, BLUE, 0.4), 8),
                 [circle(x, y, 5, WHITE, opacity=0.8) for x, y in scatter(50, 0, 0, 1024, 480)])


@cache
def beach():
    return group(sky(), cloud(310, 210, 150), cloud(890, 240, 170), hill(390, WATER, 4, 8),
                 hill(470, WHITE, 10, 3), hill(484, SAND, 10, 3), hill(715, WOOD, 8),
                 thing("palm-tree", 80, 370, 300))


def _room(wall, pattern, *furniture, floor=WOOD):
    boards = [rect(0, y, 1024, 3, darker(floor, 0.1)) for y in range(600, 768, 46)]
    return group(rect(0, 0, 1024, 560, wall), pattern, rect(0, 556, 1024, 212, floor), boards,
                 rect(0, 540, 1024, 20, CREAM), furniture)


def _stripes():
    return [rect(x, 0, 44, 560, WHITE, opacity=0.16) for x in range(20, 1024, 96)]


def _tiles(top):
    return [rect(x + 3, y + 3, 58, 54, WHITE, 8, opacity=0.3) for x in range(0, 1024, 64)
            for y in range(top, 540, 60)]


def _window(x, y, view=SKY, curtains=CORAL):
    curtain = path("M-88-92H-36Q-40-10-74 20Q-62 50-66 86H-88Z", curtains)
    return place([rect(-74, -80, 148, 160, WHITE, 10), rect(-64, -70, 128, 140, view, 6),
                  stroke("M0-70V70M-64 0H64", WHITE, 7), curtain, place(curtain, flip=True),
                  stroke("M-96-92H96", BROWN, 8)], x, y)


def _shelf(left, y, width):
    return [rect(x, y + 10, 14, 22, BROWN, 5) for x in (left + 30, left + width - 44)] + [
        rect(left, y, width, 14, darker(WOOD, 0.1), 7)]


def _rug(colour):
    return [ellipse(600, 648, 370 - inset, 58 - inset / 3, shade)
            for inset, shade in ((0, colour), (24, lighter(colour, 0.5)), (44, lighter(colour, 0.2)))]


def _bunting():
    hooks = [(x, 30 - ((x - 512) / 512) ** 2 * 34) for x in range(0, 1025, 64)]
    return [bunting(hooks, 43), line(hooks, CREAM, 4)]


@cache
def classroom():
    return _room(mix(TEAL, MIST, 0.55), _stripes(), _window(105, 320), _bunting(), _rug(CORAL))


@cache
def playroom():
    stars = [star(x, y, 13, WHITE, opacity=0.4) for x, y in scatter(30, 0, 60, 1024, 450)]
    return _room(mix(LILAC, PURPLE, 0.15), stars, _window(105, 320, curtains=GOLD), _bunting(), _rug(TEAL))


@cache
def bedroom():
    stars = [sparkle(x, y, 12, opacity=0.5) for x, y in scatter(30, 0, 30, 1024, 480)]
    return _room(mix(LILAC, BLUE, 0.25), stars, _window(105, 320, NIGHT, PINK), _shelf(290, 322, 420),
                 _rug(PINK))


@cache
def living_room():
    return _room(PEACH, _stripes(), _rug(TEAL), _shelf(740, 352, 240), thing("framed-picture", 110, 300, 120))


@cache
def kitchen():
    doors = [rect(x, 590, 176, 110, lighter(TEAL), 12) + circle(x + 88, 672, 7, WHITE)
             for x in range(240, 1000, 194)]
    return _room(mix(YELLOW, PEACH, 0.6), _tiles(180), _window(105, 320), _shelf(250, 322, 720),
                 rect(222, 560, 802, 152, TEAL), doors, rect(208, 548, 830, 26, CREAM, 10))


@cache
def bathroom():
    bubbles = [circle(x, y, 8 + x % 11, WHITE, opacity=0.45) for x, y in scatter(10, 20, 200, 330, 250)]
    return _room(mix(WATER, MIST, 0.5), _tiles(0), bubbles, _shelf(505, 322, 490),
                 floor=mix(BLUE, LILAC, 0.45))


@cache
def art_room():
    spots = [circle(x, y, 14, lighter(RAINBOW[index % 6], 0.4))
             for index, (x, y) in enumerate(scatter(28, 0, 70, 1024, 440))]
    return _room(SAND, spots, _bunting(), thing("artist-palette", 105, 300, 150), _rug(BLUE))
