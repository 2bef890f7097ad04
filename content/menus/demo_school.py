"""The demo school: a syllabus of every worksheet that has content, its icons, a logo and a pupil's photo."""

import math
from collections import Counter, defaultdict

from kit import scenery
from kit.files import json_file, picture, plist
from kit.palette import INK, NIGHT, WHITE, YELLOW
from kit.svg import rect, star
from kit.text import text
from kit.things import thing
from kit.tools import digest
from menus import curriculum
from menus.choosers import tile
from menus.topics import SUBJECTS, TOPICS, Lettering

MOST = 24  # worksheets in a subtopic
_CARDS = ("Flash_Card", "flashcard_alphabet")


def _in_playing_order(lessons):
    """Lesson by lesson, each with its flash cards first. What the table repeats comes again at the end."""
    seen = Counter()
    places = []
    for row, unit in lessons:
        seen[row.activity, row.outcomes] += 1
        places.append((seen[row.activity, row.outcomes], unit.step, row.activity not in _CARDS, row.number))
    return [place[-1] for place in sorted(places)]


def _portion_count(worksheets):
    return math.ceil(len(worksheets) / MOST)


def _portions(name, worksheets):
    count = _portion_count(worksheets)
    for index in range(count):
        start, end = (len(worksheets) * cut // count for cut in (index, index + 1))
        yield name if count == 1 else f"{name} ({index + 1})", worksheets[start:end]


class _Syllabus:
    """Ids are counted over the whole worksheet table, with content or not. So they hold as the content grows,
    and a syllabus that a device has stored keeps its icons."""

    def __init__(self, content):
        self._content = content
        self._last_subtopic_id = 0
        self._topics = {subject: [] for subject in SUBJECTS}
        self.topic_icons, self.subtopic_icons = {}, {}

    def add_topic(self, number, topic, lessons):
        """`lessons` gives for each unit of the topic its (row, unit) pairs."""
        subtopics = []
        for unit in sorted(lessons, key=lambda unit: unit.rank):
            self._add_subtopics(subtopics, unit, lessons[unit])
        if subtopics:
            siblings = self._topics[topic.subject]
            self.topic_icons[f"Topic{number}"] = self._icon(topic.icon, 200)  # shown at 100, between pixels
            siblings.append({"topicId": number, "TopicName": topic.name,
                             "TopicDisplayOrder": len(siblings) + 1, "SubTopic": subtopics})

    def reply(self):
        return {"syllabus": {"Subject": [{"SubjectId": number, "SubjectName": name, "Topic": topics}
                                         for number, (name, topics) in enumerate(self._topics.items(), 1)]}}

    def _add_subtopics(self, siblings, unit, lessons):
        served = [(row, unit) for row, unit in lessons
                  if self._content.serves(row.number, row.activity, row.keys)]
        portions = _portions(unit.name, _in_playing_order(served))
        for number, (name, worksheets) in enumerate(portions, self._last_subtopic_id + 1):
            self.subtopic_icons[f"SubTopic{number}"] = self._icon(unit.icon, 75)
            listed = [{f"worksheet{place}": each} for place, each in enumerate(worksheets, 1)]
            siblings.append({"subtopicId": number, "SubtopicName": name,
                             "SubtopicDisplayOrder": len(siblings) + 1, "Total Worksheet": len(listed),
                             "Worksheet": listed})
        self._last_subtopic_id += _portion_count(lessons)

    def _icon(self, icon, size):
        def art(x, y, room):
            if not isinstance(icon, Lettering):
                return thing(icon, x, y, room)
            if icon.words.isascii():
                return text(icon.words, x, y - room * 0.04, room * 0.9, INK, room)
            return text(icon.words, x, y, room * 0.8, INK, room, outline=INK, outline_width=1)

        return self._content.share(f"icon_{digest(repr(icon))}_{size}.png", tile(size, art))


def _logo():
    stars = [star(x, y, radius, YELLOW) for x, y, radius in ((150, 105, 66), (58, 140, 32), (242, 140, 32))]
    return picture(300, 300, rect(0, 0, 300, 300, NIGHT), stars,
                   text("Little Stars", 150, 215, 46, WHITE, 270), text("School", 150, 260, 34, WHITE))


def _photo():
    return picture(300, 300, scenery.sky(width=300, height=300), scenery.hill(240, width=300, rise=10),
                   thing("girl-medium", 150, 158, 260))


def describe(content):
    content.add_all({"demo_logo.jpg": _logo(), "demo_photo.jpg": _photo()})


def finish(content):
    lessons = defaultdict(lambda: defaultdict(list))
    for row, unit in curriculum.units():
        lessons[unit.topic][unit].append((row, unit))

    syllabus = _Syllabus(content)
    for number, topic in enumerate(TOPICS, 1):
        syllabus.add_topic(number, topic, lessons[topic.name])
    content.add_all({"demo_syllabus.json": json_file(syllabus.reply()),
                     "TopicIconList.plist": plist(syllabus.topic_icons),
                     "SubTopicIconList.plist": plist(syllabus.subtopic_icons)})
