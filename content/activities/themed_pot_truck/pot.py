"""The chocolate pot: the kitchen it stands in, the pot with its lid, the close-up, the chocolates, and the
question asked on the board that comes out of it."""

from activities.themed_road_house import questions
from app.particles import STAR
from kit.files import backdrop, picture, plist
from kit.palette import BROWN, GOLD, ORANGE, RED, SAND, WOOD, darker, lighter
from kit.particles import emitter
from kit.svg import circle, ellipse, path, rect
from kit.text import text_width

# The pot stands with its middle at (412, 194) of the screen, its lid at (415, 287).
_POT = (260, 220)
_LID = (200, 90)
_QUESTION_WIDTH = 464  # of the 480 that the board gives its question, with room for the letters' own overhang


def _kitchen():
    wall = rect(0, 0, 1024, 768, lighter(SAND, 0.4))
    tiles = [rect(x, 120, 60, 60, lighter(ORANGE, 0.75), 8) for x in range(40, 1000, 80)]
    shelf = rect(0, 520, 1024, 248, darker(WOOD, 0.1))
    edge = rect(0, 508, 1024, 24, darker(WOOD, 0.35), 6)
    window = [rect(640, 200, 240, 200, lighter("#8fd3f4", 0.2), 16, stroke=WOOD, stroke_width=14),
              rect(752, 200, 16, 200, WOOD)]
    return backdrop(wall, tiles, window, shelf, edge)


def _body(fill):
    width, height = _POT
    return path(f"M6 40Q6 {height} {width / 2} {height - 4}Q{width - 6} {height} {width - 6} 40"
                f"A{width / 2 - 6} 34 0 0 1 6 40Z", fill, stroke=darker(BROWN, 0.4), stroke_width=8)


def _pot_back():
    """The whole pot with its dark inside: in the close-up it stands alone, with its lid above."""
    width, height = _POT
    return picture(width, height, _body(darker(BROWN, 0.1)),
                   ellipse(width / 2, 40, width / 2 - 6, 34, darker(BROWN, 0.45)))


def _pot_front():
    width, height = _POT
    body = _body(BROWN)
    band = rect(20, 110, width - 40, 26, GOLD, 12)
    return picture(width, height, body, band, circle(width / 2, 123, 18, RED))


def _lid():
    width, height = _LID
    return picture(width, height, ellipse(width / 2, 62, width / 2 - 6, 24, darker(BROWN, 0.15),
                                          stroke=darker(BROWN, 0.45), stroke_width=6),
                   circle(width / 2, 28, 22, GOLD, stroke=darker(GOLD, 0.3), stroke_width=5))


def _chocolate(colour, shape):
    if shape == "round":
        art = [circle(24, 24, 21, colour), circle(18, 18, 6, lighter(colour, 0.3))]
    else:
        art = [rect(4, 10, 40, 28, colour, 8), rect(10, 16, 12, 8, lighter(colour, 0.3), 3)]
    return picture(48, 48, art)


# Each article before a word that takes it and no other of the options. A blank that begins a sentence is
# answered with a capital, and the sentence ends with its full stop.
_ARTICLES = {
    "Article_A": ("Which word fits? ___ ball", "a", ["an"]),
    "Article_An": ("Which word fits? ___ apple", "an", ["a"]),
    "Article_The": ("Which word fits? ___ sun is hot.", "The", ["An"]),
}


def _lesson_entries(content):
    entries = questions._entries(content, "Tijori_Question_Answer", middle=512)
    for key, (caption, right, wrong) in _ARTICLES.items():
        entries[key] = questions._entry(content, "Tijori_Question_Answer", (caption, [], right, wrong), 512)
    for key, entry in entries.items():
        if key.startswith("Count_"):
            # Counting keys show their pictures small beside the caption; the caption alone asks.
            number = int(key.split("_")[1])
            entry["Question"]["Que"] = f"What comes after {number - 1}?"
            entry["NormalObject"] = {}
            entry["Question"]["PosY"] = 530
        for option in entry["Answer"].values():
            label = option["Label"]
            if label["PosY"] != questions._CARD[1] / 2 + 3:
                label["LabelName"] = ""  # the pot writes captions across the middle of a card: the picture says it
        question = entry["Question"]
        # The board wraps its question at 480 units: a shorter size keeps it on one line.
        question["QueSize"] = min(question["QueSize"], int(_QUESTION_WIDTH / text_width(question["Que"], 1)))
        swap_green_and_blue(entry)
    return entries


def swap_green_and_blue(entry):
    """These lists keep a colour's green under "Blue" and its blue under "Green"."""
    for colour in [entry["Question"], *(option["Label"] for option in entry["Answer"].values())]:
        colour["Green"], colour["Blue"] = colour["Blue"], colour["Green"]


def describe(content):
    content.add_all({
        "Memory_Match_4.png": _kitchen(),
        "Memory_Match_4_Matalu_Back.png": _pot_back(),
        "Memory_Match_4_Matalu_Front.png": _pot_front(),
        "Memory_Match_4_Matalu_cap.png": _lid(),
        "Chocolate_1.png": _chocolate(darker(BROWN, 0.2), "round"),
        "Chocolate_2.png": _chocolate(BROWN, "bar"),
        "Chocolate_3.png": _chocolate(lighter(BROWN, 0.3), "round"),
        "Chocolate_4.png": _chocolate(darker(BROWN, 0.4), "bar"),
        "selectedCharacter.plist": emitter(STAR, duration=0.2, rate=150, life=(0.8, 0.2), speed=(220, 90),
                                           size=(34, 10), end_size=8, spin=240, end_alpha=0.3),
    })
    entries = _lesson_entries(content)
    content.add("TijoryQueAns.plist", plist(entries))
    content.serve("Tijori_Question_Answer", keys=entries)
    content.instruct("new_tijori_select_answer", "Open the pot, then tap the right answer")
