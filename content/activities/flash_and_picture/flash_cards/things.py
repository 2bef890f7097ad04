"""Pages about one thing, shape or colour, and the pages on which one picture turns into the next."""

from activities.flash_and_picture.flash_cards import scenes
from activities.flash_and_picture.flash_cards.page import MIDDLE, Page, columns
from kit.files import picture
from kit.palette import BLUE, BROWN, CORAL, GREEN, INK, STONE, TEAL, WHITE, WOOD
from kit.scenery import sparkle
from kit.svg import circle, ellipse, group, path, place, polar, radial, rect
from kit.things import thing
from vocabulary import source_of, things
from vocabulary.drawings.parts import leaf, stalk

# By the thing's name, or else by its category.
_SCENES = {
    "umbrella": scenes.rainy_day, "sweater": scenes.snowy_day, "tiger": scenes.forest,
    "peacock": scenes.forest, "crow": scenes.orchard, "train": scenes.railway, "coconut": scenes.beach,
    "house": scenes.garden, "fruit": scenes.orchard, "vegetable": scenes.vegetable_patch,
    "spice": scenes.vegetable_patch, "animal": scenes.farm, "bird": scenes.farm, "vehicle": scenes.street,
    "helper": scenes.street, "direction": scenes.street, "shape": scenes.playroom, "solid": scenes.classroom,
}

FACTS = dict(row.strip().split(": ") for row in """
    umbrella: An umbrella keeps us dry.
    sweater: A sweater keeps us warm.
    house: A family lives in a house.
    fireman: A fireman puts out fires.
    apple: An apple is crunchy.
    mango: A ripe mango is sweet and juicy.
    banana: We peel a banana to eat it.
    chikoo: A chikoo is brown and sweet.
    papaya: A papaya has small black seeds.
    grapes: Grapes grow in bunches.
    litchi: A litchi is white inside.
    muskmelon: A muskmelon is round and juicy.
    sweet lime: We make juice from sweet limes.
    pineapple: A pineapple has a crown of leaves.
    strawberry: A strawberry has seeds on its skin.
    coconut: A coconut has a hard shell.
    guava: A guava has many little seeds.
    pear: A pear grows on a tree.
    cherry: Cherries are small and red.
    peach: A peach has soft, fuzzy skin.
    custard apple: A custard apple is creamy inside.
    tomato: A ripe tomato is red.
    onion: An onion has many layers.
    peas: Peas grow in a pod.
    cabbage: A cabbage is a ball of leaves.
    brinjal: This brinjal is purple and shiny.
    cauliflower: A cauliflower has a white head.
    coriander: Coriander leaves smell fresh.
    ginger: Ginger grows under the ground.
    marigold: We make garlands of marigolds.
    hibiscus: A hibiscus has five big petals.
    orchid: Orchids come in many colours.
    petal: A petal is a part of a flower.
    buffalo: A buffalo gives us milk.
    tiger: A tiger has black stripes.
    horse: A horse runs fast.
    crow: A crow is a black bird.
    peacock: A peacock has beautiful feathers.
    hen: A hen lays eggs.
    chick: A chick hatches from an egg.
    butterfly: A butterfly has colourful wings.
    ladybug: A ladybug has black spots.
    cockroach: A cockroach has six legs.
    bus: A bus carries many people.
    scooter: A scooter has two wheels.
    taxi: A taxi takes us where we want to go.
    van: A van carries people and things.
    train: A train runs on rails.
    left: This arrow points to the left.
    right: This arrow points to the right.
    straight: This arrow points straight ahead.
    circle: A circle is round.
    triangle: A triangle has three sides.
    square: A square has four equal sides.
    rectangle: A rectangle has four corners.
    oval: An oval is like an egg.
    semicircle: A semicircle is half a circle.
    star: This star has five points.
    heart: A heart has two bumps and a point.
    pentagon: A pentagon has five sides.
    hexagon: A hexagon has six sides.
    cube: A cube has six square faces.
    sphere: A sphere is round like a ball.
    cone: A cone is like a party hat.
    cylinder: A cylinder is like a drum.
    pyramid: A pyramid has a point at the top.
    head: I nod my head.
    eyes: I see with my eyes.
    ear: I hear with my ears.
    nose: I smell with my nose.
    tongue: I taste with my tongue.
    arm: I hug with my arms.
    hand: I clap with my hands.
    leg: I walk with my legs.
""".strip().splitlines())


def _spotlight():
    glints = [sparkle(*polar(280, 280, 250, angle), size)
              for angle, size in ((-62, 20), (-44, 11), (50, 16), (72, 10))]
    return picture(560, 560, circle(280, 280, 280, radial((WHITE, 0.85), (WHITE, 0.6), (WHITE, 0))), glints,
                   ellipse(280, 462, 160, 18, INK, opacity=0.14))


def thing_page(content, subject):
    page = Page(content, _SCENES.get(subject.name) or _SCENES.get(subject.category, scenes.garden))
    page.decorate(_spotlight(), 580, 400)
    page.title(subject.word, CORAL, page.name_of(subject))
    page.tag(FACTS[subject.name], 580, 655, size=36)
    page.thing(subject, 580, 395, 390)
    return page


def _splash():
    """White, for the screen to tint. Its rim keeps white paint in sight."""
    blots = [circle(*polar(180, 175, reach, angle), radius, WHITE)
             for angle, reach, radius in ((0, 100, 50), (55, 112, 40), (105, 96, 54), (165, 116, 38),
                                          (212, 98, 50), (265, 118, 42), (312, 100, 44), (28, 160, 11),
                                          (138, 166, 14), (240, 166, 10), (0, 0, 112))]
    return picture(360, 350, group(blots, stroke=STONE, stroke_width=8), blots)


def colour_page(content, colour):
    """The screen tints the first picture, for some colours with that of the last label."""
    page = Page(content, scenes.art_room)
    page.board(TEAL)
    page.picture(_splash(), MIDDLE, 345, page.voice(colour.word))
    examples = colour.things[:4]
    for example, (x, y) in zip(examples, ((325, 330), (885, 330), (440, 575), (770, 575))):
        page.named_thing(example, x, y, 140)
    page.title(colour.word, colour.paint, rim=TEAL)
    return page


def _stages_page(content, scene, heading, stages):
    """Three pictures, then their three labels: the order that an action page needs."""
    page = Page(content, scene, is_action=True)
    page.board(GREEN)
    page.decorate(heading, MIDDLE, 104)
    for word, art in stages.items():
        page.picture(picture(400, 400, place(art, scale=12.5)), MIDDLE, 385, page.voice(word))
    for index, word in enumerate(stages):
        page.label(word, MIDDLE, 630, 80, BLUE, scale=float(index == 0))
    return page


def _in_a_row(stages):
    """All three stages, small, so that the child can see what is to come."""
    return picture(330, 92, rect(0, 0, 330, 92, WHITE, 46),
                   [place(art, x - 36, 10, 2.25) for x, art in zip(columns(3, 290, 165), stages.values())])


def glasses_page(content):
    stages = {glass.word: thing(source_of(glass), 16, 16, 32)
              for glass in things("full glass, half glass, empty glass")}
    return _stages_page(content, scenes.classroom, _in_a_row(stages), stages)


def growing_page(content):
    soil = path("M3 31Q16 19 29 31Z", BROWN)
    leaves = [leaf(16, y, length, side * 58)
              for y, length in ((22, 12), (15.5, 11), (10, 8)) for side in (-1, 1)]
    stages = {
        "seed": group(soil, place(path("M0-6C5-2 5 4 0 4C-5 4-5-2 0-6Z", WOOD), 16, 21.5, 1.2, 20)),
        "sprout": group(stalk("M16 27V17"), leaf(16, 18, 9, -55), leaf(16, 18, 9, 55), soil),
        "plant": group(stalk("M16 27V7", 1.4), leaves, leaf(16, 8, 7, 0), soil),
    }
    return _stages_page(content, scenes.garden, _in_a_row(stages), stages)
