"""Things for coloured grounds: without a rim, a pear is lost on the grass and a mouth on a red balloon."""

import vocabulary
from kit.files import picture
from kit.things import sticker


def rimmed_thing(content, thing):
    """The file of its 400 x 400 picture with a white rim."""
    art = sticker(vocabulary.source_of(thing), 200, 200, 360, edge=18)
    return content.share(f"rimmed_{thing.name.replace(' ', '-')}.png", picture(400, 400, art))
