"""The face of a sign that shows the target. It stays empty where the target is only heard."""

from kit import scenery
from kit.palette import CREAM, WHITE, YELLOW, mix
from kit.svg import circle, clip, rect


def sign_face(left, top, width, height, rounding):
    """Sunbeams make it look whole without a target, and are too pale to be taken for one."""
    face = rect(left, top, width, height, mix(WHITE, CREAM, 0.5), rounding)
    x, y, beam = left + width / 2, top + height / 2, mix(CREAM, YELLOW, 0.3)
    return [face, clip(scenery.rays(x, y, width, beam), face), circle(x, y, height / 5, beam)]
