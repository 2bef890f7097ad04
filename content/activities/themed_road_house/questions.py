"""The question on the road and at the house: a caption, perhaps a row of numbers, and four answer cards."""

import re
from itertools import islice

import table
import vocabulary
from kit.files import picture, plist
from kit.palette import CREAM, INK, ORANGE, PURPLE, TEAL, WHITE, channels, lighter
from kit.text import text
from kit.things import thing
from kit.widgets import panel
from vocabulary import Kind, Lesson, Thing

_CARD = (190, 180)
_LAYOUT = {  # the middle of the board's panel, where the road and the house put it
    "road_select_answer": 753,
    "house_select_ans": 274,
}
_FILES = {"road_select_answer": "road_QueAns.plist", "house_select_ans": "house_QueAns.plist"}
_INK = dict(zip(("Red", "Green", "Blue"), channels(INK)))


def _card(content, option):
    width, height = _CARD
    back = panel(0, 0, width, height, CREAM, TEAL, 28, 8)
    if isinstance(option, Thing):
        art = thing(vocabulary.source_of(option), width / 2, 70, 100)
        return content.share(f"themed_card_{option.name.replace(' ', '_')}.png", picture(width, height, back, art))
    return content.share("themed_card_blank.png", picture(width, height, back))


def _number_row(content, number):
    """The three numbers before this one, and a place for it."""
    boxes = []
    for index, value in enumerate((number - 3, number - 2, number - 1, "?")):
        colour = ORANGE if value == "?" else PURPLE
        boxes += [panel(8 + 98 * index, 8, 88, 88, WHITE, colour, 20, 6),
                  text(str(value), 52 + 98 * index, 50, 40, fill=colour)]
    return content.share(f"themed_number_row_{number}.png", picture(400, 104, boxes))


def _distinct(options, right, count=3):
    chosen = []
    for option in options:
        if option != right and option not in chosen:
            chosen.append(option)
    return chosen[:count]


def _question(content, lesson):
    """The caption, the pictures, the right option and the wrong ones; None when this lesson cannot be asked."""
    kind = lesson.kind
    if kind is Kind.NUMBER and lesson.subject > 3:
        return "What comes next?", [_number_row(content, lesson.subject)], str(lesson.subject)
    if kind is Kind.NUMBER_NAME:
        return f"Find {vocabulary.number_name(lesson.subject)}", [], str(lesson.subject)
    if kind in (Kind.THING, Kind.SHAPE):
        return f"Find the {lesson.subject.word}", [], lesson.subject
    if kind is Kind.OPPOSITE:
        right = vocabulary.right_options(lesson)[0]
        return f"Which one is {lesson.subject[0].word}?", [], right
    if kind is Kind.CATEGORY and isinstance(vocabulary.right_options(lesson)[0], Thing):
        return f"Which one goes with {lesson.subject.word}?", [], vocabulary.right_options(lesson)[0]
    if kind in (Kind.WORD, Kind.LETTER):
        what = "word" if kind is Kind.WORD else "letter"
        return f"Find the {what} {lesson.subject}", [], lesson.subject
    return None


def _servable(content, lesson):
    asked = _question(content, lesson)
    if asked is None:
        return None
    # A number's name is answered by its digits, among other digits: a name among them would give it away.
    offered = Lesson(Kind.NUMBER, lesson.subject) if lesson.kind is Kind.NUMBER_NAME else lesson
    wrong = _distinct(vocabulary.wrong_options(offered, 5), asked[2])
    return (*asked, wrong) if wrong else None


def _option(content, option, place, scale):
    is_text = not isinstance(option, Thing)
    words = str(option) if is_text else option.word
    size = 64 if is_text else min(28, int(28 * 170 / max(1, len(words) * 15)))
    return {"imageName": _card(content, option), "SoundName": vocabulary.voice_file(content, option),
            "ScaleX": scale, "ScaleY": scale, "PosX": place[0], "PosY": place[1],
            "Label": {"LabelName": words, "LabelSize": size, "PosX": _CARD[0] / 2,
                      "PosY": _CARD[1] / 2 + 3 if is_text else 36, "ScaleX": 1, "ScaleY": 1,
                      **(_INK if is_text else dict(zip(("Red", "Green", "Blue"), channels(lighter(INK, 0.1)))))}}


class Cards:
    """Where the four answer cards stand on the board's panel: the middle's offset, two heights, a scale, and how
    far right of the caption the cards' middle stands."""

    def __init__(self, apart=110, heights=(335, 145), scale=1, shift=0):
        self.apart, self.heights, self.scale, self.shift = apart, heights, scale, shift


# At the house the panel's lower left corner is the glass pane before the companion: the cards stand right of it.
_CARDS = {"house_select_ans": Cards(apart=82, scale=0.8, shift=58)}


def _entry(content, activity, asked, middle=None, cards=Cards()):
    caption, pictures, right, wrong = asked
    middle = middle or _LAYOUT[activity]
    places = [(middle + cards.shift + side * cards.apart, height) for height in cards.heights for side in (-1, 1)]
    return {
        "RightAns": 1,
        "Question": {"Que": caption, "QueSize": 36, "PosX": middle, "PosY": 578 if pictures else 530, **_INK},
        "NormalObject": {f"Image{number}": {"imageName": name, "ScaleX": 1, "ScaleY": 1, "PosX": middle,
                                            "PosY": 484}
                         for number, name in enumerate(pictures, 1)},
        "Answer": {f"Option{number}": _option(content, option, place, cards.scale)
                   for number, (option, place) in enumerate(zip([right, *wrong], places), 1)},
    }


def _says_nothing(key, lesson):
    """"Game_12" may ask about any lesson before it; "the_2" only about "the"."""
    stem = re.fullmatch(r"(.+)_\d+", key)
    return key.startswith("Game_") or bool(stem and str(lesson.subject) == stem[1])


def questions_asked(content, activity):
    """Each key of the activity's rows that can be asked, once: the key, the lesson that it asks about, the
    number of its row, and what it asks."""
    done = set()
    for row in table.rows(activity):
        unnamed = [key for key in row.keys if vocabulary.lesson_of(key, activity) is None]
        for key in row.keys:
            if key in done:
                continue
            lesson = vocabulary.lesson_of(key, activity)
            if lesson is None:
                # A key that says nothing asks about one of the lessons just before it.
                earlier = []
                for candidate in islice(vocabulary.lessons_before(row.number), 40):
                    if candidate not in earlier and _says_nothing(key, candidate) and _servable(content, candidate):
                        earlier.append(candidate)
                lesson = earlier[unnamed.index(key) % len(earlier)] if earlier else None
            asked = _servable(content, lesson) if lesson is not None else None
            if asked:
                done.add(key)
                yield key, lesson, row.number, asked


def servable(content, lesson):
    """What a question about the lesson asks, or None: the caption, the pictures, the right and wrong options."""
    return _servable(content, lesson)


def entry(content, activity, asked, middle=None, cards=Cards()):
    return _entry(content, activity, asked, middle, cards)


def _entries(content, activity, middle=None):
    cards = _CARDS.get(activity, Cards())
    return {key: _entry(content, activity, asked, middle, cards)
            for key, _, _, asked in questions_asked(content, activity)}


def describe(content):
    for activity, file in _FILES.items():
        entries = _entries(content, activity)
        content.add(file, plist(entries))
        content.serve(activity, keys=entries)
    content.instruct("new_road_select_answer", "Tap the right answer to finish the road")
    content.instruct("New_House_QusAns", "Tap the door, then the right answer")
