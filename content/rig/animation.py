"""One animation of a skeleton: keys for its bones and slots, each a tuple that starts with its time."""

SMOOTH = "smooth"
LINEAR = "linear"
STEPPED = "stepped"
SPEED_UP = [0.5, 0, 0.9, 0.6]
SLOW_DOWN = [0.1, 0.4, 0.5, 1]


class Animation:
    """Every method returns the animation, so calls chain. A key may end with a curve; else it is SMOOTH."""

    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def rotate(self, bone, *keys):
        """Keys (time, degrees clockwise), added to the setup pose."""
        return self._curve(self.bones, bone, "rotate", keys)

    def move(self, bone, *keys):
        """Keys (time, x, y), added to the setup pose."""
        return self._curve(self.bones, bone, "move", keys)

    def scale(self, bone, *keys):
        """Keys (time, x, y), which multiply the setup pose."""
        return self._curve(self.bones, bone, "scale", keys)

    def fade(self, slot, *keys):
        """Keys (time, opacity from 0 to 1)."""
        return self._curve(self.slots, slot, "colour", [(time, 1, 1, 1, *rest) for time, *rest in keys])

    def show(self, slot, *keys):
        """Keys (time, name of a picture or None). The first key also holds before its time."""
        changes = [key for at, key in enumerate(keys) if at == 0 or key[1] != keys[at - 1][1]]
        self.slots.setdefault(slot, {})["picture"] = [[tidy(time), picture] for time, picture in changes]
        return self

    def sway(self, bone, degrees, times=1):
        """Turns a bone by `degrees` and back, evenly over the whole animation."""
        return self.rotate(bone, *self._there_and_back((0,), (degrees,), times))

    def bob(self, bone, x, y, times=1):
        """Moves a bone by (x, y) and back, evenly over the whole animation."""
        return self.move(bone, *self._there_and_back((0, 0), (x, y), times))

    def pulse(self, bone, x, y, times=1):
        """Scales a bone to (x, y) and back, evenly over the whole animation."""
        return self.scale(bone, *self._there_and_back((1, 1), (x, y), times))

    def blink(self, slot, *times, awake="open", shut="shut"):
        """Shuts the eyes for a moment at each of the times."""
        blinks = [key for time in times for key in ((time, shut), (time + 0.12, awake))]
        return self.show(slot, (0, awake), *blinks)

    def pictures(self, slot):
        """The names of the pictures that this animation shows in a slot."""
        return {picture for _, picture in self.slots.get(slot, {}).get("picture", [])}

    def data(self):
        members = {"duration": tidy(self.duration), "bones": self.bones, "slots": self.slots}
        return {name: value for name, value in members.items() if value != {}}

    def _there_and_back(self, home, away, times):
        turns = 2 * times
        return [(self.duration * turn / turns, *(away if turn % 2 else home)) for turn in range(turns + 1)]

    def _curve(self, owners, name, channel, keys):
        owners.setdefault(name, {})[channel] = _compact([split_key(key, SMOOTH) for key in keys])
        return self


def tidy(number):
    """Rounds a number so that it is short in a file."""
    rounded = round(number, 3 if abs(number) < 3 else 1)
    return int(rounded) if rounded == int(rounded) else rounded


def split_key(key, default_curve):
    """A key's time, values and curve."""
    if isinstance(key[-1], (str, list)):
        return key[0], key[1:-1], key[-1]
    return key[0], key[1:], default_curve


def _compact(keys):
    """Leaves out the keys and curves that change nothing."""
    values = [[tidy(value) for value in key[1]] for key in keys]
    if all(value == values[0] for value in values):
        return [[0, *values[0]]]
    kept = []
    for at, (time, _, curve) in enumerate(keys):
        arrives = at > 0 and values[at - 1] != values[at]
        leaves = at + 1 < len(keys) and values[at + 1] != values[at]
        if arrives or leaves:
            kept.append([round(time, 3), *values[at]] + ([curve] if leaves and curve != LINEAR else []))
    return kept
