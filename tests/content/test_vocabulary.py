"""The vocabulary, and the worksheet table that it is read against."""

import tempfile
import unittest
from pathlib import Path
from unittest import mock

import table
import vocabulary
from builder.content import Content
from kit.tools import ContentError
from vocabulary import Kind, Lesson, lesson_of, right_options, thing, wrong_options

FULLY_UNDERSTOOD = ("ballon_view", "football_worksheet", "cloud_worksheet", "bannyhole_worksheet",
                    "boat_view", "squirrel_collect_object", "house_squirrel_collect_object", "Flash_Card",
                    "flashcard_alphabet", "Question_Answer", "Jigsaw_Puzzle")


def name_of(option):
    return getattr(option, "name", option)


class Table(unittest.TestCase):
    def test_a_row_gives_the_keys_of_its_lists_and_draws(self):
        keys = {row.number: row.keys for row in table.rows()}
        self.assertEqual(len(keys), 5072)
        self.assertEqual(keys[35], [])
        self.assertEqual(keys[39], ["Small_Big1", "Small_Big2", "Small_Big3"])
        self.assertEqual(keys[186], ["Banana"])
        self.assertEqual(keys[1237], ["Number_1", "Number_2", "Number_3"])

    def test_a_row_that_cannot_be_read_is_named_by_its_line(self):
        self.addCleanup(table._all_rows.cache_clear)
        for bad in ("4\tTree_Jump\tcut", "4x\tTree_Jump\tcut\t-\t\"EYES\"", "4\tTree_Jump\tcut\t-\t\"EYES"):
            with tempfile.TemporaryDirectory() as folder, self.subTest(bad):
                path = Path(folder) / "worksheets.tsv"
                path.write_text(f'# number, activity, opening, draw, arguments\n3\tballon_view\tcut\t-\t"Eyes"\n'
                                f"{bad}\n")
                table._all_rows.cache_clear()
                with mock.patch.object(table, "WORKSHEET_TABLE", path), \
                        self.assertRaisesRegex(ContentError, "worksheets.tsv, line 3,"):
                    table.rows()


class Keys(unittest.TestCase):
    def test_say_what_they_teach(self):
        for key, activity, kind, word in (
            ("FC_GRAPSE", None, Kind.THING, "grapes"),
            ("Game_4_cow", None, Kind.THING, "cow"),
            ("Orange", "flashcard_alphabet", Kind.THING, "orange"),
            ("Orange", "Cricket_View", Kind.COLOUR, "orange"),
            ("Heart", "ballon_view", Kind.THING, "heart"),
            ("heart", "ballon_view", Kind.SHAPE, "heart"),
            ("salt_object", None, Kind.CATEGORY, "salty"),
            ("FC_SMALL_BIG", None, Kind.OPPOSITE, "small and big"),
            ("FC_SMALL_B", None, Kind.LETTER, "b"),
            ("phonics_small_later_C", None, Kind.LETTER_SOUND, "c"),
            ("phonics_A", None, Kind.LETTER_SOUND, "A"),
            ("phonics_i", None, Kind.WORD, "I"),
            ("phonics_Number_11", None, Kind.NUMBER, "11"),
            ("NUMBER_42_NAME", None, Kind.NUMBER_NAME, "forty two"),
            ("HIndi_\u090e", None, Kind.HINDI_LETTER, "\u0910"),
            ("FC_HINDI_ध", None, Kind.HINDI_LETTER, "घ"),
            ("cheeck", None, Kind.THING, "cheek"),
            ("low_high", None, Kind.OPPOSITE, "low and high"),
            ("VOWEL_A", "Run_And_Jump", Kind.LETTER, "A"),
            ("RUBBER", "Run_And_Jump", Kind.CATEGORY, "rubber"),
        ):
            lesson = lesson_of(key, activity)
            self.assertEqual((lesson.kind, lesson.word), (kind, word), key)

    def test_one_that_says_nothing_can_follow_its_neighbours(self):
        self.assertIsNone(lesson_of("Game_1"))
        self.assertEqual(next(vocabulary.lessons_before(221)), Lesson(Kind.THING, thing("dog")))

    def test_of_the_activities_that_name_their_subjects_are_all_understood(self):
        for activity in FULLY_UNDERSTOOD:
            self.assertEqual([key for key in table.keys(activity) if not lesson_of(key, activity)], [])


class Options(unittest.TestCase):
    def test_every_lesson_has_wrong_ones_and_none_is_also_right(self):
        for lesson in set(vocabulary.lessons_before(5101)):
            wrong = wrong_options(lesson, 40)
            self.assertEqual(len(wrong), 40)
            self.assertFalse(set(wrong) & set(right_options(lesson)), lesson.word)

    def test_look_alikes_and_sound_alikes_are_never_offered(self):
        for key, barred in (
            ("Apple", {"tomato", "cherry"}),
            ("body_parts_head", {"eyes", "nose", "mouth"}),
            ("cheeck", {"head"}),
            ("Chin", {"head"}),
            ("Sphere", {"ball", "circle"}),
            ("square", {"rectangle"}),
            ("Small_later_b", {"d", "p", "q"}),
            ("phonics_capital_later_K", {"C", "Q"}),
            ("Number_6", {"9"}),
            ("Number_12", {"21"}),
            ("are", {"our", "or"}),
            ("SW_ON", {"no"}),
            ("FC_HINDI_म", {"भ"}),
        ):
            self.assertFalse(barred & set(map(name_of, wrong_options(lesson_of(key), 40))), key)


class Truth(unittest.TestCase):
    def test_every_thing_has_a_picture_of_its_own(self):
        content = Content()
        files = {vocabulary.picture_file(content, each) for each in vocabulary.THINGS}
        self.assertEqual(len(files), len(vocabulary.THINGS))

    def test_the_words_of_a_letter_begin_with_it(self):
        for letter in vocabulary.LETTERS.values():
            self.assertEqual({each.word[0] for each in letter.things}, {letter.small})
        held = {each.letter for each in vocabulary.HINDI_LETTERS.values() if not each.begins_word}
        self.assertEqual(held, {"अः", "ण", "क्ष", "ज्ञ"})
