"""The HUD's list of instructions, put together from what the activities' modules give."""

from kit.files import plist
from kit.palette import channels


def _entry(instruction):
    red, green, blue = channels(instruction.colour)
    x, y = instruction.at
    # The HUD reads the green channel from "BLUE" and the blue one from "GREEN".
    return {"Text": instruction.text, "Font_size": instruction.size, "Pos_X": float(x), "Pos_Y": float(y),
            "RED": red, "BLUE": green, "GREEN": blue, "Visible_delay": float(instruction.delay)}


def finish(content):
    entries = {key: {"Instruction_1": _entry(given)} for key, given in content.instructions.items()}
    content.add("instructions.plist", plist(entries))
