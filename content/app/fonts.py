"""Andika and Lohit under every name that the screens ask for, and the one bitmap font."""

import math

from kit.files import TextFile, pack, picture
from kit.fonts import BOLD, DEVANAGARI, REGULAR
from kit.palette import WHITE
from kit.text import BASELINE_DROP, text, text_width

_NAMES = {
    BOLD: ("BD_Cartoon_Shout.ttf", "COOPBL_0.TTF", "CooperBlackStd.otf", "EraserDust.ttf", "GOTHICB_0.TTF",
           "GROBOLD.ttf", "KGBrokenVesselsSketch.ttf", "Marker Felt.ttf", "cars.ttf", "debussy.ttf",
           "karman.ttf"),
    REGULAR: ("arial.ttf", "fallback.ttf"),
    DEVANAGARI: ("Kruti_Dev_010.ttf", "fallback_devanagari.ttf"),
}

_CODES = (*range(0x20, 0x7F), *range(0xC0, 0x100), ord("’"))
_SIZE, _LINE_HEIGHT, _BASE = 48, 60, 46
_MARGIN = 8  # for ink beyond a letter's own width and line


def _bitmap_font(name):
    """White, so that a label can take any colour."""
    advances = {code: text_width(chr(code), _SIZE) for code in _CODES}
    middle = _MARGIN + _BASE - BASELINE_DROP * _SIZE
    glyphs = {code: picture(math.ceil(advance) + 2 * _MARGIN, _LINE_HEIGHT + 2 * _MARGIN,
                            text(chr(code), _MARGIN, middle, _SIZE, WHITE, anchor="start"))
              for code, advance in advances.items()}
    sheet, corners = pack(glyphs, 1024)
    lines = [f"common lineHeight={_LINE_HEIGHT} base={_BASE}", f'page file="{name}.png"']
    lines += [f"char id={code} x={corners[code][0]} y={corners[code][1]} width={glyph.width} "
              f"height={glyph.height} xoffset={-_MARGIN} yoffset={-_MARGIN} xadvance={round(advances[code])}"
              for code, glyph in glyphs.items()]
    return {f"{name}.png": sheet, f"{name}.fnt": TextFile("\n".join(lines) + "\n")}


def describe(content):
    content.add_all({name: font for font, names in _NAMES.items() for name in names})
    content.add_all(_bitmap_font("mainFont"))
