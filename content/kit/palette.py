"""The one palette. It is warm, and sits well beside the picture set."""

WHITE = "#ffffff"
CREAM = "#fff8e7"
SAND = "#ffe3a8"
PEACH = "#ffc9a0"
YELLOW = "#ffd23f"
GOLD = "#fcb421"
ORANGE = "#ff8a3d"
CORAL = "#ff6f61"
RED = "#f0453f"
PINK = "#ff8fb8"
PURPLE = "#9b6fe0"
LILAC = "#d9c8ff"
NIGHT = "#33407f"
BLUE = "#3a9bef"
WATER = "#4cc6ec"
SKY = "#8fd8ff"
MIST = "#e3f6ff"
TEAL = "#22bfb0"
LIME = "#b9e46c"
GRASS = "#86d15a"
GREEN = "#4cb85c"
FOREST = "#2f9457"
WOOD = "#d99a5b"
BROWN = "#9a6240"
STONE = "#b9b4c7"
INK = "#43304f"

RAINBOW = (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)


def channels(colour):
    """Red, green and blue, each from 0 to 255, of "#rgb" or "#rrggbb"."""
    digits = colour[1:] if len(colour) > 4 else "".join(digit * 2 for digit in colour[1:])
    return tuple(bytes.fromhex(digits[:6]))


def mix(first, second, share=0.5):
    pairs = zip(channels(first), channels(second))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(colour, share=0.3):
    return mix(colour, WHITE, share)


def darker(colour, share=0.2):
    """Shades lean towards plum: black would make them muddy."""
    return mix(colour, "#4a1c40", share)
