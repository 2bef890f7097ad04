"""The things that the picture set lacks, in its flat style and its square of 32 units.

The thing "sweet lime" is the art, or list of art, that a function `draw_sweet_lime` returns.
"""

from kit.svg import group
from kit.tools import ContentError
from vocabulary.drawings import (birds, body, comparisons, fruit, objects, plants, repainted, shapes,
                                 vegetables)

_MODULES = (birds, body, comparisons, fruit, objects, plants, repainted, shapes, vegetables)


def drawing_of(name):
    function = "draw_" + name.replace(" ", "_").replace("-", "_")
    for module in _MODULES:
        if hasattr(module, function):
            return group(getattr(module, function)())
    raise ContentError(f'"{name}" has neither a picture in things.txt nor a function {function}')
