"""Composes one page of "flash_card.plist". Places are given as in all art, with y running down."""

import vocabulary
from activities.flash_and_picture.flash_cards import scenes
from kit import shared
from kit.files import backdrop, picture
from kit.fonts import is_devanagari
from kit.palette import CREAM, INK, ORANGE, WHITE, channels
from kit.svg import rect
from kit.text import text, text_width
from kit.things import sticker
from kit.widgets import panel

# The companion stands at the left and the HUD keeps to the top corners. This is the room that they leave.
LEFT, TOP, WIDTH, HEIGHT = 215, 155, 780, 555
MIDDLE = LEFT + WIDTH / 2

_TITLE_AT = (560, 104)


def columns(count, width=WIDTH, middle=MIDDLE):
    """The middles of so many equal columns."""
    return [middle + width * ((index + 0.5) / count - 0.5) for index in range(count)]


class Page:
    """Where two things overlap, the one that was added first takes the tap."""

    def __init__(self, content, scene, is_action=False):
        self.content = content
        self._is_action = is_action
        self._background = []
        self._objects = []
        self._add_background(content.share(f"flash_{scene.__name__}.jpg", backdrop(scene())), 512, 384)

    def decorate(self, recipe, x, y):
        """A picture that lies behind all that can be tapped."""
        self._add_background(shared.by_its_art(self.content, "flash_decoration", recipe), x, y)

    def board(self, colour, x=MIDDLE, y=TOP + HEIGHT / 2, width=WIDTH, height=HEIGHT):
        self.decorate(picture(width, height, scenes.card(width, height, colour)), x, y)

    def picture(self, recipe, x, y, sound):
        self._add_object(shared.by_its_art(self.content, "flash_picture", recipe), x, y, sound)

    def thing(self, thing, x, y, size, sound=None):
        """It has a white rim, which lifts it off the scene."""
        edge = 3 + size / 90
        side = round(size + 2 * edge)
        recipe = picture(side, side, sticker(vocabulary.source_of(thing), side / 2, side / 2, size, edge))
        self.picture(recipe, x, y, sound or self.name_of(thing))

    def named_thing(self, thing, x, y, size):
        self.tag(thing.word, x, y + size / 2 + 20, self.name_of(thing))
        self.thing(thing, x, y, size)

    def tag(self, words, x, y, sound=None, size=26):
        """Small writing, on a white pill."""
        width, height = text_width(words, size) + 1.2 * size, 1.55 * size
        recipe = picture(width, height + 4, rect(0, 4, width, height, INK, height / 2, opacity=0.18),
                         rect(0, 0, width, height, WHITE, height / 2),
                         text(words, width / 2, height * 0.46, size))
        self.picture(recipe, x, y, sound or self.voice(words))

    def label(self, words, x, y, size, colour, sound=None, width=WIDTH, scale=1.0):
        """Large writing, made smaller if it would be wider than `width`."""
        size = min(size, width / text_width(words, 1))
        self._add_object(words, x, y, sound or self.voice(words), scale, FontSize=int(size),
                         **dict(zip(("RED", "GREEN", "BLUE"), channels(colour))))

    def title(self, words, colour=ORANGE, sound=None, rim=None):
        self.decorate(picture(540, 92, panel(0, 0, 540, 92, CREAM, rim or colour, 46, 7)), *_TITLE_AT)
        lift = -1 if is_devanagari(words) else 7  # the one script reaches high, the other low
        self.label(words, _TITLE_AT[0], _TITLE_AT[1] - lift, 58, colour, sound, width=470)

    def voice(self, words):
        return shared.spoken(self.content, words)

    def name_of(self, subject):
        """The voice that names a thing, a letter or a number."""
        return vocabulary.voice_file(self.content, subject)

    def entry(self):
        return {"isAction": self._is_action,
                "OtherImages": {f"BG_Item{number}": item for number, item in enumerate(self._background, 1)},
                "ObjectsInfo": {f"Objects{number}": item for number, item in enumerate(self._objects, 1)},
                "Character": {"PosX": 108, "PosY": 5, "SCALE": 0.46}}

    def _add_background(self, name, x, y):
        self._background.append({"Name": name, "PosX": round(x), "PosY": round(768 - y), "AnchorX": 0.5,
                                 "AnchorY": 0.5, "Scale": 1.0, "ScaleAction": 1.0})

    def _add_object(self, name, x, y, sound, scale=1.0, **lettering):
        self._objects.append({"isLable": bool(lettering), "Name": name, "PosX": round(x),
                              "PosY": round(768 - y), "Scale": scale, "Zorder": 49 - len(self._objects),
                              "isTouchable": True, "Sound": sound, "ActionType": 0, **lettering})
