"""The truck: the road it drives along with the stone it hits, the truck and its wheels, the workshop, the
wire panel beside the board, and the questions that it asks one after another."""

import table
import vocabulary
from activities.themed_pot_truck.pot import swap_green_and_blue
from activities.themed_road_house import questions
from kit import scenery
from kit.files import backdrop, picture, plist
from kit.palette import BLUE, GOLD, GRASS, INK, LIME, MIST, RED, SKY, STONE, WHITE, darker, lighter
from kit.sound import Note, effect
from kit.svg import circle, ellipse, rect, stroke
from vocabulary import Kind, Lesson

_ACTIVITY = "Car_Reparing_QueAns"
_MIDDLE = 286  # of the board's panel
_CARDS = questions.Cards(apart=100, heights=(345, 168), scale=0.9)  # inside the rim of this smaller panel
_WHEEL = 80

# An article before words that take it and not the wrong one offered, on a line of its own under the question:
# the board is too narrow for both on one, and a line must not leave the word alone. A blank that begins a
# sentence is answered with a capital, and the sentence ends with its full stop.
_ARTICLES = {
    "A": [("Which word fits?\n___ ball", [], "a", ["an"]), ("Which word fits?\n___ cat", [], "a", ["an"])],
    "AN": [("Which word fits?\n___ apple", [], "an", ["a"]), ("Which word fits?\n___ egg", [], "an", ["a"])],
    "THE": [("Which word fits?\n___ sun is hot.", [], "The", ["An"]),
            ("Which word fits?\n___ moon is up.", [], "The", ["An"])],
}


def _group(word):
    for pair in vocabulary.OPPOSITES:
        for group in pair:
            if group.word == word:
                return group
    raise KeyError(word)


def _opposites(word, shown_as):
    group = _group(word)
    wrong = list(group.outsiders[:3])
    return [(f"Which one is {shown_as}?", [], right, wrong) for right in group.members[:2]
            if vocabulary.source_of(right)]


def _road():
    """Twice the screen's width, sky and all: it slides under the truck by a whole screen."""
    sky = scenery.sky(SKY, MIST, width=2048)
    hills = scenery.hills(400, (lighter(LIME, 0.5), LIME, GRASS), width=2048)
    trees = [scenery.tree(x, 430, 170) for x in range(150, 2048, 460)]
    verge = rect(0, 420, 2048, 60, GRASS)
    tarmac = rect(0, 470, 2048, 298, darker(STONE, 0.3))
    lines = [rect(x, 640, 90, 12, WHITE, 6) for x in range(30, 2048, 180)]
    return picture(2048, 768, sky, hills, trees, verge, tarmac, lines)


def _wheel(flat=False):
    size = _WHEEL
    middle = size / 2
    tyre = (ellipse(middle, middle + 14, middle - 2, middle - 16, INK) if flat
            else circle(middle, middle, middle - 2, INK))
    spokes = [stroke(f"M{middle} {middle}L{middle + 24} {middle}", lighter(STONE, 0.5), 5)]
    return picture(size, size, tyre, circle(middle, middle, middle * 0.45, lighter(STONE, 0.5)), spokes,
                   circle(middle, middle, 6, GOLD))


def _loose_wheel(broken, crack="M20 10L35 35L28 60"):
    size = 70
    tyre = circle(35, 35, 33, INK)
    hub = circle(35, 35, 15, lighter(STONE, 0.5))
    return picture(size, size, tyre, hub, stroke(crack, RED, 5) if broken else "")


def _stone():
    """The stone lies on the road, at the bottom of its picture, where the front wheel meets it."""
    return picture(70, 140, ellipse(35, 126, 32, 14, darker(STONE, 0.1), stroke=darker(STONE, 0.45),
                                    stroke_width=4))


def _wire_panel():
    return picture(300, 420, rect(0, 0, 300, 420, lighter(STONE, 0.4), 24, stroke=darker(STONE, 0.3),
                                  stroke_width=10),
                   [stroke(f"M40 {y}Q150 {y + 40} 260 {y}", colour, 8)
                    for y, colour in ((200, RED), (260, BLUE), (320, GOLD))])


def _other_form(lesson):
    """The same number asked the other way: by its name, or by what comes before it."""
    if lesson.kind is Kind.NUMBER:
        return Lesson(Kind.NUMBER_NAME, lesson.subject)
    if lesson.kind is Kind.NUMBER_NAME:
        return Lesson(Kind.NUMBER, lesson.subject)
    return None


def _nearest_lessons(number):
    """What the worksheets around this one teach, nearest first."""
    rows = sorted(table.rows(), key=lambda row: (abs(row.number - number), row.number))
    return filter(None, (vocabulary.lesson_of(key, row.activity) for row in rows for key in row.keys))


def _follow_up(content, lesson, row_number, first):
    """A second question, never the first again: the same number asked the other way, else the question of the
    nearest lesson of the same kind."""
    def differs(asked):
        return asked and (asked[0], asked[1], str(asked[2])) != (first[0], first[1], str(first[2]))

    other = _other_form(lesson)
    if other is not None and differs(asked := questions.servable(content, other)):
        return asked
    for candidate in _nearest_lessons(row_number):
        if candidate.kind is not lesson.kind or candidate == lesson:
            continue
        if differs(asked := questions.servable(content, candidate)):
            return asked
    return None


def _series(content):
    series = {}
    for key, lesson, row_number, asked in questions.questions_asked(content, _ACTIVITY):
        second = _follow_up(content, lesson, row_number, asked)
        series[key] = [asked, second] if second else [asked]
    for key in table.keys(_ACTIVITY):
        if key.startswith("ARTICLE_"):
            series[key] = _ARTICLES[key.split("_")[1]]
        elif key == "OPPOSITE_COLD":
            series[key] = _opposites("cold", "cold")
        elif key == "OPPOSITE_HUGE":
            series[key] = _opposites("big", "huge")
    entries = {}
    for key, asked in series.items():
        entries[key] = [questions.entry(content, _ACTIVITY, one, _MIDDLE, _CARDS) for one in asked]
        for entry in entries[key]:
            swap_green_and_blue(entry)
    return {key: {f"Question{number}": entry for number, entry in enumerate(asked, 1)}
            for key, asked in entries.items()}


def describe(content):
    content.add_all({
        "car_rep_step1_bg.jpg": backdrop(scenery.sky(SKY, MIST), scenery.sun(860, 120, 50),
                                         scenery.hills(380, (lighter(LIME, 0.5), LIME, GRASS))),
        "car_rep_step1_Moving_Road.jpg": _road(),
        "Stone.png": _stone(),
        "Memory_Match_1_Wheel_1.png": _wheel(flat=True),
        "car_rep_step1_car2_part4.png": picture(120, 40, rect(0, 0, 120, 40, darker(STONE, 0.4), 10)),
        "Car_Wheel_4.png": _loose_wheel(True),
        "Car_Wheel_5.png": _loose_wheel(True),
        "Car_Wheel_1.png": _loose_wheel(False),
        # The hanging wheel as the cards mend it, its crack shorter at each step.
        "Car_Wheel_2.png": _loose_wheel(True, "M24 18L35 35L31 48"),
        "Car_Wheel_3.png": _loose_wheel(True, "M30 28L35 35"),
        "car_rep_step3_wire_panel.png": _wire_panel(),
        "Car horn sound effect.ogg": effect([Note(0, "A4", 0.18), Note(0.24, "A4", 0.3)], peak=0.4),
    })
    series = _series(content)
    content.add("CarRepairing_QueAns.plist", plist(series))
    content.serve(_ACTIVITY, keys=series)
    content.instruct("new_car_select_answer", "Answer the questions to mend the truck")
