"""The demo school's syllabus, with few worksheets served and with all of them."""

import json
import plistlib
import unittest

import table
from builder.content import Content
from kit.text import text_width
from menus import demo_school


def made_for(rows):
    content = Content()
    content.serve("any", numbers=[row.number for row in rows])
    demo_school.finish(content)
    return content.recipes


def subjects_in(files):
    return json.loads(files["demo_syllabus.json"].text)["syllabus"]["Subject"]


def subtopics_in(files):
    topics = [topic for subject in subjects_in(files) for topic in subject["Topic"]]
    return [subtopic for topic in topics for subtopic in topic["SubTopic"]]


def worksheets_of(subtopic):
    return [each[f"worksheet{place}"] for place, each in enumerate(subtopic["Worksheet"], 1)]


class Syllabus(unittest.TestCase):
    def test_holds_each_served_worksheet_once_and_no_other(self):
        for rows in (table.rows("ballon_view"), table.rows()):
            listed = [number for each in subtopics_in(made_for(rows)) for number in worksheets_of(each)]
            self.assertEqual(sorted(listed), [row.number for row in rows])

    def test_keeps_to_what_the_menus_can_show(self):
        files = made_for(table.rows())
        icons = plistlib.loads(files["SubTopicIconList.plist"].text.encode())
        for subject in subjects_in(files):
            self.assertLessEqual(len(subject["Topic"]), 50)
        for subtopic in subtopics_in(files):
            name = subtopic["SubtopicName"]
            self.assertLess(subtopic["subtopicId"], 1000)
            self.assertLessEqual(subtopic["Total Worksheet"], 50)
            self.assertIn(icons[f"SubTopic{subtopic['subtopicId']}"], files)
            self.assertLessEqual(text_width(name, 15), 156, f"{name} is wider than its box")

    def test_a_worksheet_stands_under_what_it_teaches(self):
        topics = [topic for subject in subjects_in(made_for(table.rows())) for topic in subject["Topic"]]
        places = {number: f"{topic['TopicName']}: {each['SubtopicName']}"
                  for topic in topics for each in topic["SubTopic"] for number in worksheets_of(each)}
        for number, place in ((3, "My body: Eyes"), (39, "Comparing: Big and small"),
                              (186, "Fruit: Mango and banana"), (358, "Fruit: Games"),
                              (1772, "All the letters: Sounds a to z"), (3257, "Colours: Games")):
            self.assertRegex(places[number], f"^{place}")

    def test_an_id_keeps_its_icon_as_the_content_grows(self):
        early, late = made_for(table.rows("ballon_view")), made_for(table.rows())
        for name in ("TopicIconList.plist", "SubTopicIconList.plist"):
            before, after = (plistlib.loads(files[name].text.encode()) for files in (early, late))
            self.assertLessEqual(before.items(), after.items())
