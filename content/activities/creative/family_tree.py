"""family_tree: nine family pictures to drag into their frames on a tree. No worksheet opens it."""

from kit.files import backdrop, picture
from kit.palette import BLUE, BROWN, CREAM, GOLD, GREEN, LIME, PINK, WOOD, darker, lighter
from kit.scenery import cloud, hills, sky, sun
from kit.sound import voice
from kit.svg import circle, ellipse, path, rect
from kit.things import silhouette, thing

# The last picture waits at x 985 in the row, at 0.6: at this size it stays clear of the frame's edge and of its
# neighbour at 900.
SIZE = 96
# Picture number: who, and its frame on the tree, in the app's coordinates.
FAMILY = {1: ("man-medium", (228, 362)), 2: ("old-woman-medium", (293, 510)), 3: ("old-man-medium", (739, 514)),
          4: ("old-man-medium", (166, 510)), 5: ("old-woman-medium", (859, 517)), 6: ("baby-medium", (518, 191)),
          7: ("woman-medium", (801, 361)), 8: ("boy-medium", (374, 176)), 9: ("girl-medium", (667, 179))}
_CHILDREN_BELOW = 260


def _rim(x, y):
    """A frame's colour is the side of the family: the father and his parents in blue, the mother and hers in pink,
    so that the two grandmothers and the two grandfathers each have a frame of their own colour. The children, on
    the bottom row, belong to both sides, and are all framed in gold."""
    if y < _CHILDREN_BELOW:
        return GOLD
    return BLUE if x < 512 else PINK


def _frame(x, y, rim, fill):
    return [circle(x, y, SIZE / 2 + 10, rim), circle(x, y, SIZE / 2 + 2, fill)]


def _tree():
    trunk = path("M470 768L490 420Q500 360 440 300L470 290L512 340L556 290L586 300Q526 360 536 420L556 768Z", BROWN)
    crown = [ellipse(512, 300, 430, 250, GREEN), ellipse(300, 260, 190, 150, lighter(GREEN, 0.1)),
             ellipse(724, 260, 190, 150, lighter(GREEN, 0.1)), ellipse(512, 180, 220, 130, lighter(LIME, 0.1))]
    frames = []
    for source, (x, y) in FAMILY.values():
        art_y = 768 - y
        frames += _frame(x, art_y, _rim(x, y), CREAM)
        frames.append(silhouette(source, x, art_y, SIZE - 16, colour=lighter(WOOD, 0.55)))
    return picture(1024, 768, trunk, crown, frames)


def _portrait(source, rim):
    return picture(SIZE + 4, SIZE + 4, circle(SIZE / 2 + 2, SIZE / 2 + 2, SIZE / 2 + 2, rim),
                   circle(SIZE / 2 + 2, SIZE / 2 + 2, SIZE / 2 - 2, lighter(CREAM, 0.2)),
                   thing(source, SIZE / 2 + 2, SIZE / 2 + 2, SIZE - 16))


def describe(content):
    content.add("Make_Family_Tree_Play_Area_BG_mftpa_morvel.png", backdrop(sky(), sun(930, 90, 46), cloud(160, 90, 150),
                                                                           hills(560)))
    content.add("Make_Family_Tree_Play_Area_BG_Panle_mftpa_morvel.png",
                picture(1024, 768, rect(0, 668, 1024, 100, lighter(WOOD, 0.3)), rect(0, 668, 1024, 8, WOOD)))
    content.add("Make_Family_Tree_Play_Area_Tree_mftpa_morvel.png", _tree())
    content.add_all({f"tree_obj{number}_mmftr_morvel.png": _portrait(source, _rim(*place))
                     for number, (source, place) in FAMILY.items()})
    content.add("let\u2019s learn about our family.ogg", voice("Let's learn about our family! Put everyone in their place."))
    content.add("wow.ogg", voice("Wow!"))
    content.add("Thank_You.ogg", voice("Thank you!"))
    content.add("So Good.ogg", voice("So good!"))
