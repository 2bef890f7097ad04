"""Words and letters as art, in English or Hindi."""

from xml.sax.saxutils import escape

from kit import fonts
from kit.palette import INK
from kit.svg import element

# How far the baseline lies below the middle of a line, in ems.
BASELINE_DROP = 0.34


def text_width(words, size, bold=True):
    return fonts.measures(fonts.font_for(words, bold)).width(words) * size


def text(words, x, y, size, fill=INK, width=None, outline=None, outline_width=None, bold=True,
         anchor="middle", **style):
    """One line with its middle at (x, y), made smaller if it would be wider than `width`.

    Lines of one size and y share a baseline. `anchor` may also be "start" or "end".
    """
    if width and words:
        size *= min(1, width / text_width(words, size, bold))
    font = fonts.font_for(words, bold)
    style = {"x": x, "y": y + BASELINE_DROP * size, "font_family": font.family, "font_size": size,
             "font_weight": "bold" if font is fonts.BOLD else None, "text_anchor": anchor,
             "stroke_linejoin": "round", **style}
    face = element("text", escape(words), fill=fill, **style)
    if not outline:
        return face
    edge = 2 * (outline_width or size * 0.08)
    return element("text", escape(words), fill=outline, stroke=outline, stroke_width=edge, **style) + face


def wrap(words, size, width, bold=True):
    lines = []
    for word in words.split():
        if lines and text_width(f"{lines[-1]} {word}", size, bold) <= width:
            lines[-1] += f" {word}"
        else:
            lines.append(word)
    return lines


def paragraph(words, x, y, size, width, fill=INK, bold=True, **style):
    """Text wrapped to `width`, with its middle at (x, y)."""
    lines = wrap(words, size, width, bold)
    step = size * 1.25
    top = y - step * (len(lines) - 1) / 2
    return "".join(text(line, x, top + index * step, size, fill, width, bold=bold, **style)
                   for index, line in enumerate(lines))
