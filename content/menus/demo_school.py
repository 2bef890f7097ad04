"""The demo school: a syllabus of every worksheet that has content, its icons, a logo and a pupil's photo."""

import hashlib
import math
from collections import defaultdict
from dataclasses import replace

from kit import scenery
from kit.files import json_file, picture, plist
from kit.palette import INK, NIGHT, WHITE, YELLOW
from kit.svg import rect, star
from kit.text import text, text_width
from kit.things import thing
from menus import curriculum
from menus.choosers import tile

FEWEST, MOST = 3, 24  # worksheets in a subtopic
NAME_SIZE, NAME_WIDTH = 15, 156  # on a subtopic's box


def subtopics_of(lessons):
    """The (unit, worksheets) of one topic, in teaching order and in portions of a good size."""
    kept, left_over = [], []
    for unit, numbers in sorted(lessons.items(), key=lambda lesson: lesson[0].rank or 0):
        too_slight = len(numbers) < FEWEST and unit.rank is None
        (left_over if too_slight or not _fits(unit.name) else kept).append((unit, numbers))
    if len(left_over) == 1 and _fits(left_over[0][0].name):
        kept += left_over
    elif left_over:
        mixed = replace(left_over[0][0], name="More to learn" if kept else "A bit of everything")
        kept.append((mixed, [number for _, numbers in left_over for number in numbers]))
    return [portion for lesson in kept for portion in _portions(*lesson)]


def _fits(name):
    return not name.isascii() or text_width(name, NAME_SIZE) <= NAME_WIDTH


def _portions(unit, numbers):
    count = math.ceil(len(numbers) / MOST)
    if count == 1:
        return [(unit, numbers)]
    cuts = [len(numbers) * index // count for index in range(count + 1)]
    return [(replace(unit, name=f"{unit.name} ({index + 1})"), numbers[cuts[index]:cuts[index + 1]])
            for index in range(count)]


class _Syllabus:
    """Numbers the topics and subtopics as they come, and lists their icons."""

    def __init__(self, content):
        self.content = content
        self.topics = {subject: [] for subject in curriculum.SUBJECTS}
        self.topic_icons, self.subtopic_icons = {}, {}

    def add_topic(self, name, subtopics):
        siblings = self.topics[curriculum.TOPICS[name]]
        number = len(self.topic_icons) + 1
        self.topic_icons[f"Topic{number}"] = self._icon(subtopics[0][0].icon, 100)
        listed = [self._subtopic(order, *each) for order, each in enumerate(subtopics, 1)]
        siblings.append({"topicId": number, "TopicName": name, "TopicDisplayOrder": len(siblings) + 1,
                         "SubTopic": listed})

    def reply(self):
        return {"syllabus": {"Subject": [{"SubjectId": number, "SubjectName": name, "Topic": topics}
                                         for number, (name, topics) in enumerate(self.topics.items(), 1)]}}

    def _subtopic(self, order, unit, worksheets):
        number = len(self.subtopic_icons) + 1
        self.subtopic_icons[f"SubTopic{number}"] = self._icon(unit.icon, 75)
        return {"subtopicId": number, "SubtopicName": unit.name, "SubtopicDisplayOrder": order,
                "Total Worksheet": len(worksheets),
                "Worksheet": [{f"worksheet{place}": each} for place, each in enumerate(worksheets, 1)]}

    def _icon(self, icon, size):
        def art(x, y, room):
            if not isinstance(icon, curriculum.Lettering):
                return thing(icon, x, y, room)
            if icon.words.isascii():
                return text(icon.words, x, y - room * 0.04, room * 0.9, INK, room)
            return text(icon.words, x, y, room * 0.8, INK, room, outline=INK, outline_width=1)

        digest = hashlib.sha256(repr(icon).encode()).hexdigest()[:10]
        return self.content.share(f"icon_{digest}_{size}.png", tile(size, art))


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
        if content.serves(row.number, row.activity, row.keys):
            lessons[unit.topic][unit].append(row.number)

    syllabus = _Syllabus(content)
    for topic in filter(lessons.__contains__, curriculum.TOPICS):
        syllabus.add_topic(topic, subtopics_of(lessons[topic]))
    content.add_all({"demo_syllabus.json": json_file(syllabus.reply()),
                     "TopicIconList.plist": plist(syllabus.topic_icons),
                     "SubTopicIconList.plist": plist(syllabus.subtopic_icons)})
