"""Pictures whose size is a rule of play in many activities: a brush, a tolerance or a touch area."""

from kit.files import picture
from kit.palette import WHITE
from kit.svg import circle
from kit.things import thing


def describe(content):
    for name, size in (("dummy_dot.png", 24), ("TracingDot.png", 48)):
        content.add(name, picture(size, size, circle(size / 2, size / 2, size / 2, WHITE)))
    content.add("Apple.png", picture(150, 150, thing("red-apple", 75, 75, 150)))
