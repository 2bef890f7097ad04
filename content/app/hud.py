"""The HUD: its sliding panel, the panel's tab and buttons, and the cloud that the guide rides."""

from kit.files import picture
from kit.palette import BLUE, CORAL, GOLD, GREEN, NIGHT, ORANGE, PURPLE, SKY, STONE, TEAL, WHITE, mix
from kit.svg import circle, group, line, path, place, rect
from kit.widgets import disc, round_button, symbol

_PANEL = mix(PURPLE, NIGHT, 0.35)

_BUTTONS = {
    "Home": ("home", CORAL),
    "Levels": ("levels", BLUE),
    "Replay": ("replay", ORANGE),
    "Speaker_ON": ("sound", TEAL),
    "Speaker_OFF": ("mute", STONE),
    "Hint": ("hint", GOLD),
}


# Closed, the panel's middle stands 52 beyond the frame's edge, and its idle bounce brings it 10 nearer: the bar
# and its buttons keep that far, less a little, from the middle, so that nothing of a closed panel shows.
_PANEL_HEIGHT = 104
_BAR_HALF = 40
_BUTTON_HALF = 40


def _panel():
    """It is dark because the subject map writes on it in white."""
    top = _PANEL_HEIGHT / 2 - _BAR_HALF
    return picture(623, _PANEL_HEIGHT, rect(0, top, 623, 2 * _BAR_HALF, WHITE, _BAR_HALF),
                   rect(4, top + 4, 615, 2 * _BAR_HALF - 8, _PANEL, _BAR_HALF - 4))


def _tab(pointing):
    """Hangs from the panel's bar, whose edge is the picture's top; its middle stands 70 from the panel's.
    `pointing` is -1 for up, 1 for down."""
    return picture(112, 60,
                   path("M0 0H112Q102 1 102 13C102 48 90 58 72 58H40C22 58 10 48 10 13Q10 1 0 0Z", WHITE),
                   path("M14 0H98V13C98 45 88 54 72 54H40C24 54 14 45 14 13Z", _PANEL),
                   place(line([(-16, -7), (0, 7), (16, -7)], WHITE, 9), 56, 27, (1, pointing)))


def _panel_button(name, colour):
    """As a round button, a little inside its picture."""
    size, width = 84, 2 * _BUTTON_HALF
    return picture(size, size, disc(size / 2, size / 2, width, colour),
                   symbol(name, size / 2, size / 2 - 0.025 * width, width * 0.6))


def _guide_cloud():
    """A low, short cloud that the guide stands in. It is drawn where the guide stands in every screen (at 206 to
    252 across), and no further: at the top left of an activity it shows from 0 to 125 across and from 654 up, above
    the first card, piece, cell or plaque that the screens place there. Some screens draw it again over the guide."""
    puffs = [(x, 9 + 2 * (index % 2)) for index, x in enumerate(range(172, 284, 16))]

    def bank(colour, grown):
        return group(rect(158 - grown, 13 - grown, 136 + 2 * grown, 17 + 2 * grown, colour, 8 + grown),
                     [circle(x, 25 - radius, radius + grown, colour) for x, radius in puffs])

    return picture(340, 32, place([bank(SKY, 2), bank(WHITE, 0)], 0, 0))


def describe(content):
    for name, (sign, colour) in _BUTTONS.items():
        content.add(f"Setting_Panal_{name}.png", _panel_button(sign, colour))
    content.add_all({
        "Setting_Panal_panel.png": _panel(),
        "Setting_Panal_Done.png": round_button("tick", GREEN, 112),
        "Setting_Up.png": _tab(-1),
        "Setting_Down.png": _tab(1),
        "CharacterBox.png": _guide_cloud(),
    })
