"""What the modules give: files, instruction texts and the worksheets that they serve."""

from collections import defaultdict
from dataclasses import dataclass

from kit.tools import ContentError, Recipe


@dataclass(frozen=True)
class Instruction:
    text: str
    at: tuple = (512, 690)
    size: int = 36
    colour: str = "#ffffff"
    delay: float = 1.5  # by then the HUD's panel is closing


class Content:
    """Handed to each module's `describe` and `finish`."""

    def __init__(self):
        self.author = ""
        self.recipes = {}
        self.instructions = {}
        self._authors = defaultdict(set)
        self._shared = set()
        self._served_keys = defaultdict(set)
        self._served_numbers = set()

    def add(self, name, recipe):
        """A file that this module alone makes."""
        if name in self.recipes:
            raise ContentError(f'"{name}" is already made by {self._authors_of(name)}')
        if not isinstance(recipe, Recipe):
            raise ContentError(f'"{name}" needs a recipe, such as a Picture, not a {type(recipe).__name__}')
        if "/" in name or name.startswith("."):
            raise ContentError(f'"{name}" is not a plain file name')
        self.recipes[name] = recipe
        self._authors[name].add(self.author)
        return name

    def add_all(self, recipes):
        for name, recipe in recipes.items():
            self.add(name, recipe)

    def share(self, name, recipe):
        """A file that any module may ask for, any number of times, always with the same recipe."""
        if name not in self._shared:
            self.add(name, recipe)
            self._shared.add(name)
        elif self.recipes[name] != recipe:
            raise ContentError(f'"{name}" is shared with another recipe by {self._authors_of(name)}')
        self._authors[name].add(self.author)
        return name

    def instruct(self, key, text, **style):
        """The text that the HUD shows under an instruction key. `style` is as in `Instruction`."""
        instruction = Instruction(text, **style)
        if self.instructions.setdefault(key, instruction) != instruction:
            raise ContentError(f'the instruction key "{key}" already says "{self.instructions[key].text}"')

    def serve(self, activity, keys=(), numbers=()):
        """Declares content for these keys of an activity class, or for whole worksheets by number."""
        self._served_keys[activity].update(keys)
        self._served_numbers.update(numbers)

    def serves(self, number, activity, keys):
        """Whether a worksheet can be played. `keys` are all that it may ask for, in any outcome."""
        if number in self._served_numbers:
            return True
        return activity in self._served_keys and bool(keys) and self._served_keys[activity].issuperset(keys)

    def recipes_of(self, text):
        """The files of the modules whose name holds `text`."""
        text = text.replace("/", ".")
        found = {name: recipe for name, recipe in self.recipes.items()
                 if any(text in author for author in self._authors[name])}
        if not found:
            raise ContentError(f'no module with "{text}" in its name makes a file')
        return found

    def _authors_of(self, name):
        return ", ".join(sorted(self._authors[name]))
