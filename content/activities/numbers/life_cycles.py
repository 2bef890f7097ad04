"""Six stages, in the order they come, of a butterfly's life, a plant's and a person's."""

from kit.files import picture
from kit.palette import BLUE, BROWN, CREAM, FOREST, GOLD, GRASS, ORANGE, RED, STONE, WOOD, YELLOW, darker, lighter
from kit.svg import circle, ellipse, path, place, rect, stroke
from kit.things import thing

_SIDE = 400


def _leaf_under(art=()):
    """A leaf across the lower half, with something on it."""
    leaf = path("M30 300Q160 170 370 250Q230 350 30 300Z", lighter(GRASS, 0.1))
    return [leaf, stroke("M40 298Q200 250 360 252", darker(GRASS, 0.3), 6), art]


def _eggs():
    return _leaf_under([ellipse(x, y, 22, 28, CREAM, stroke=darker(CREAM, 0.25), stroke_width=4)
                        for x, y in ((150, 240), (205, 230), (260, 236), (178, 282), (234, 278))])


def _caterpillar(x, y, size, segments):
    body = [circle(x + size * 1.5 * n, y - size * 0.4 * (n % 2), size, lighter(FOREST, 0.25),
                   stroke=darker(FOREST), stroke_width=size / 6) for n in range(segments)]
    head = (x + size * 1.5 * (segments - 1), y - size * 0.4 * ((segments - 1) % 2))
    return [body, circle(head[0] + size * 0.3, head[1] - size * 0.2, size * 0.2, "#222")]


def _hatching():
    shells = [path("M110 270Q110 222 135 220Q160 222 160 270Z", CREAM, stroke=darker(CREAM, 0.25), stroke_width=4),
              ellipse(300, 240, 22, 28, CREAM, stroke=darker(CREAM, 0.25), stroke_width=4)]
    return _leaf_under([shells, _caterpillar(180, 262, 14, 5)])


def _eating():
    bitten = path("M30 300Q160 170 370 250Q330 270 300 262Q290 300 250 296Q230 330 30 300Z", lighter(GRASS, 0.1))
    return [bitten, _caterpillar(120, 250, 22, 7)]


def _twig():
    return [stroke("M40 70H360", WOOD, 16), stroke("M250 70q20-30 50-30", WOOD, 8)]


def _chrysalis():
    return [_twig(), stroke("M200 70V100", darker(WOOD), 6),
            path("M200 95Q250 140 235 230Q220 300 200 320Q180 300 165 230Q150 140 200 95Z", lighter(GRASS, 0.25),
                 stroke=darker(GRASS, 0.3), stroke_width=5),
            stroke("M185 140Q200 200 190 280M215 140Q205 200 212 280", darker(GRASS, 0.2), 3)]


def _emerging():
    shell = path("M200 95Q250 140 235 230L200 200L165 230Q150 140 200 95Z", lighter(STONE, 0.3),
                 stroke=darker(STONE, 0.1), stroke_width=5)
    wing = path("M0 0Q-60 20-70 90Q-30 110 0 60Z", ORANGE, stroke=darker(ORANGE, 0.3), stroke_width=4)
    return [_twig(), stroke("M200 70V100", darker(WOOD), 6), shell,
            place(wing, 198, 215, 1, -10), place(wing, 202, 215, 1, 10, flip=True),
            ellipse(200, 245, 12, 45, "#3a2a2a")]


def butterfly_stages(content):
    arts = [_eggs(), _hatching(), _eating(), _chrysalis(), _emerging(), thing("butterfly", 200, 200, 330)]
    return [_share(content, f"life_butterfly_{n}.png", art) for n, art in enumerate(arts, 1)]


def _pot_of_soil(art=(), below=()):
    """Soil with the plant above it, and what lies in it drawn as if the soil were cut away."""
    return [art, path("M40 300Q200 250 360 300V380H40Z", BROWN), path("M40 300Q200 250 360 300", "none",
            stroke=darker(BROWN, 0.3), stroke_width=6), below]


def _seed(x, y):
    return [ellipse(x, y, 40, 27, "#c8954f", stroke=darker(WOOD, 0.3), stroke_width=5),
            ellipse(x - 10, y - 8, 12, 6, CREAM)]


def _leaves(x, y, size):
    blade = path("M0 0Q-30-10-48-40Q-10-42 0 0Z", lighter(GRASS, 0.05), stroke=darker(GRASS, 0.3), stroke_width=3)
    return [place(blade, x, y, size), place(blade, x, y, size, flip=True)]


def _stem(top):
    return stroke(f"M200 310V{top}", darker(GRASS, 0.2), 12)


def plant_stages(content):
    roots = stroke("M195 345Q190 365 170 378M205 347Q214 365 236 374", CREAM, 7)
    arts = [
        _pot_of_soil(below=_seed(200, 330)),
        _pot_of_soil(stroke("M208 310Q222 280 210 258", lighter(GRASS, 0.2), 10), [roots, _seed(200, 330)]),
        _pot_of_soil([_stem(250), _leaves(200, 252, 1)]),
        _pot_of_soil([_stem(150), _leaves(200, 255, 1.4), _leaves(200, 160, 1.1)]),
        _pot_of_soil([_stem(110), _leaves(200, 265, 1.5), _leaves(200, 190, 1.3),
                      [circle(200 + 22 * dx, 92 + 22 * dy, 20, YELLOW)
                       for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1))],
                      circle(200, 92, 16, GOLD)]),
        _pot_of_soil([_stem(110), _leaves(200, 265, 1.5), _leaves(200, 190, 1.3),
                      [[circle(x, y, 34, RED), ellipse(x - 10, y - 12, 8, 12, lighter(RED, 0.4))]
                       for x, y in ((150, 150), (252, 128), (196, 95))]]),
    ]
    return [_share(content, f"life_plant_{n}.png", art) for n, art in enumerate(arts, 1)]


def _person(head, height, colour, extra=()):
    """A figure of this height standing on the picture's foot: the height tells the age."""
    foot = 390
    head_size = 110 if height < 200 else 120
    body_top = foot - height + head_size * 0.8
    legs = foot - (height - head_size * 0.8) * 0.45
    body = [rect(200 - 12 - 30, legs, 26, foot - legs, darker(BLUE, 0.2), 10),
            rect(200 + 4, legs, 26, foot - legs, darker(BLUE, 0.2), 10),
            rect(200 - 45, body_top, 90, legs - body_top + 12, colour, 26)]
    return [body, thing(head, 200, foot - height + head_size / 2, head_size), extra]


def person_stages(content):
    # The baby lies on the picture's foot, wrapped in its blanket, its head on the ground as well.
    baby = [ellipse(222, 352, 118, 46, lighter(BLUE, 0.5)), thing("baby-medium", 112, 336, 120)]
    arts = [baby,
            _person("child-medium", 210, ORANGE),
            _person("boy-medium", 270, RED, extra=[rect(120, 170, 30, 80, GOLD, 10)]),
            _person("person-medium", 330, darker(GRASS, 0.1)),
            _person("man-medium", 385, BLUE),
            [_person("old-man-medium", 345, STONE), stroke("M270 230V390M270 230q0-24 24-24", darker(WOOD), 9)]]
    return [_share(content, f"life_person_{n}.png", art) for n, art in enumerate(arts, 1)]


def _share(content, name, art):
    return content.share(name, picture(_SIDE, _SIDE, art))
