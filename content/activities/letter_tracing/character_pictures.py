"""A character's three pictures, drawn along its dots so that the paint always lies inside and fills it."""

from activities.letter_tracing.guides import LABEL_RADIUS
from kit.files import picture
from kit.palette import NIGHT, WHITE, lighter
from kit.svg import circle, element, group, line, polygon, rect

WIDTH, HEIGHT = 440, 400
CENTRE = 512 + 384j
GUIDE = lighter(NIGHT, 0.3)
NAMES = {
    "CAPITAL": ("PA_CaptialLetterWhite", "PA_CaptialLetterdotted", "PA_CaptialLetterBorder"),
    "SMALL": ("PA_SmallLetterWhite", "PA_SmallLetterdotted", "PA_SmallLetterBorder"),
    "NUMBER": ("DigitWhite", "Digitdotted", "DigitBorder"),
    "HINDI": ("Hindi_White", "Hindi_Dotted", "Hindi_Border"),
}


def pictures_of(character):
    """The white, the dotted and the border picture, by their file names."""
    lines = character.centre_lines()
    # The white picture cuts a hard-edged hole into the background, so its edge ends under the border.
    arts = (_band(lines, WHITE, character.width + 2), _dotted(character, lines), _border(character, lines))
    return {f"{name}_{character.number}.png": picture(WIDTH, HEIGHT, art)
            for name, art in zip(NAMES[character.kind], arts)}


def _on_canvas(point):
    return WIDTH / 2 + (point - CENTRE).real, HEIGHT / 2 - (point - CENTRE).imag


def _band(lines, colour, width):
    return group(line(map(_on_canvas, points), colour, width) for points in lines)


def _border(character, lines):
    """It inks the corners that no paint reaches. It lies above the stroke labels, so it leaves them room."""
    paint = [circle(*_on_canvas(dot), character.paint_radius, WHITE) for dot in character.dots]
    inside = element("g", _band(lines, "black", character.width - 2), clip_path="url(#paint)")
    labels = [circle(*_on_canvas(label), LABEL_RADIUS - 0.5, "black") for label in character.labels]
    ring = group(_band(lines, WHITE, character.width + 8), inside, labels)
    return [element("clipPath", "".join(paint), id="paint"), element("mask", ring, id="ring"),
            rect(0, 0, WIDTH, HEIGHT, NIGHT, mask="url(#ring)")]


def _dotted(character, lines):
    """A row of dots along each line, with an arrowhead to show which way it is written."""
    size = character.width / 8 + 3
    taken = [(label, LABEL_RADIUS + size / 2) for label in character.labels]
    art = []
    for points in lines:
        others = [point for other in lines if other is not points for point in other[::2]]
        if arrow := _arrow_place(points, others, character):
            art.append(_arrowhead(*arrow, size))
            taken.append((arrow[0], size * 1.7))
    for point in (point for points in lines for point in points):
        if all(abs(point - other) >= room for other, room in taken):
            art.append(circle(*_on_canvas(point), size * 0.38, GUIDE))
            taken.append((point, size * 1.6))
    return art


def _arrow_place(points, others, character):
    """The first point, with its heading, past the labels and clear of the other lines, if there is one."""
    for index in range(5, len(points) - 2):
        before, point, after = points[index - 1:index + 2]
        stretch = points[index:index + 3]
        clear = all(abs(near - label) > 2 * LABEL_RADIUS for near in stretch for label in character.labels)
        if clear and all(abs(point - other) > character.width * 0.7 for other in others):
            return point, (after - before) / abs(after - before)
    return None


def _arrowhead(point, heading, size):
    corners = (1, -0.7 + 0.8j, -0.3, -0.7 - 0.8j)
    return polygon([_on_canvas(point + corner * heading * size) for corner in corners], GUIDE, rounding=1)
