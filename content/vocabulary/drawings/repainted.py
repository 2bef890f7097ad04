"""Pictures of the set whose colours there would mislead: a purple crow, a coconut that is grey inside."""

from kit.things import recoloured

_BLACK = "#26262b"
_CHARCOAL = "#3a3a42"


def draw_crow():
    return recoloured("blackbird", {"#503581": _BLACK, "#7969b0": _CHARCOAL, "#9787cd": "#5c5c66"})


def draw_ant():
    return recoloured("ant", {"#533566": _BLACK, "#635994": _CHARCOAL})


def draw_spider():
    return recoloured("spider", {"#635994": _CHARCOAL})


def draw_mosquito():
    return recoloured("mosquito", {"#f4f4f4": "#b9d7ea"})


def draw_coconut():
    return recoloured("coconut", {"#d3d3d3": "#ffffff", "#9b9b9b": "#ece6dc"})


def draw_garlic():
    return recoloured("garlic", {"#ffce7c": "#dccbc6", "#feefc2": "#f6eeea"})


def draw_blueberry():
    return recoloured("blueberries", {"#533566": "#173a80", "#6b438b": "#2153b0", "#8d65c5": "#2f72d9",
                                      "#aa7de5": "#4f92ee", "#bca4eb": "#9cc4f7"})
