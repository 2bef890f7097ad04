"""The content builder. By hand: PYTHONPATH=content python3 -m unittest discover -s tests/content"""

import contextlib
import io
import plistlib
import shutil
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from app import instructions
from builder.content import Content
from builder.output import Output
from kit import shared
from kit.files import Picture, TextFile, atlas, picture
from kit.sound import Note, Voice, effect, voice
from kit.svg import circle
from kit.things import thing
from kit.tools import ContentError
from vocabulary import Thing
from vocabulary.files import check_pictures


class Building(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())) / "content"
        self.enterContext(contextlib.redirect_stdout(io.StringIO()))

    def build(self, **recipes):
        output = Output(self.folder)
        output.make(recipes, jobs=1)
        output.complete(recipes, "sources")

    def files(self):
        return {path.name: path.read_text() for path in self.folder.glob("[!.]*")}

    def test_makes_only_what_changed_and_removes_only_its_own(self):
        self.build(same=TextFile("1"), changed=TextFile("1"), lost=TextFile("1"), dropped=TextFile("1"))
        (self.folder / "same").write_text("left alone")
        (self.folder / "foreign").write_text("left alone")
        (self.folder / "lost").unlink()
        self.build(same=TextFile("1"), changed=TextFile("2"), lost=TextFile("1"))
        self.assertEqual(self.files(),
                         {"same": "left alone", "foreign": "left alone", "changed": "2", "lost": "1"})

    def test_a_copy_is_up_to_date_until_a_source_or_a_file_changes(self):
        self.build(a=TextFile("1"))
        copy = shutil.copytree(self.folder, self.folder.with_name("copy"), copy_function=shutil.copy)
        self.assertTrue(Output(copy).is_made_from("sources"))
        self.assertFalse(Output(copy).is_made_from("other sources"))
        (copy / "a").unlink()
        self.assertFalse(Output(copy).is_made_from("sources"))

    def test_undoing_the_change_that_broke_a_build_restores_the_files(self):
        self.build(a=TextFile("1"))
        with self.assertRaisesRegex(ContentError, '"bad": rsvg-convert failed'):
            self.build(a=TextFile("2"), bad=Picture(8, 8, "<unclosed"))
        self.assertFalse(Output(self.folder).is_made_from("sources"))
        self.build(a=TextFile("1"))
        self.assertEqual(self.files(), {"a": "1"})


class Describing(unittest.TestCase):
    def setUp(self):
        self.content = Content()
        self.content.author = "first"

    def test_a_name_has_one_maker_unless_shared_with_one_recipe(self):
        self.content.add("own", TextFile("1"))
        self.content.share("common", TextFile("1"))
        self.content.author = "second"
        self.content.share("common", TextFile("1"))
        add, share = self.content.add, self.content.share
        clashes = ((add, "own", "1"), (share, "own", "1"), (add, "common", "1"), (share, "common", "2"))
        for give, name, text in clashes:
            with self.subTest(give=give.__name__, name=name), self.assertRaisesRegex(ContentError, "first"):
                give(name, TextFile(text))
        self.assertEqual(list(self.content.recipes_of("second")), ["common"])

    def test_different_words_never_share_a_voice_file(self):
        words = ("a", "A", "[[a]]", "ice cream", "ice-cream", "आम", "अनार")
        self.assertEqual(len({shared.spoken(self.content, word).lower() for word in words}), len(words))

    def test_a_worksheet_is_served_by_its_number_or_by_all_its_keys(self):
        self.content.serve("boat_view", keys=["a", "b"], numbers=[7])
        self.assertTrue(self.content.serves(1, "boat_view", ["a", "b"]))
        self.assertTrue(self.content.serves(7, "boat_view", []))
        self.assertFalse(self.content.serves(1, "boat_view", ["a", "c"]))
        self.assertFalse(self.content.serves(1, "boat_view", []))
        self.assertFalse(self.content.serves(1, "ballon_view", ["a"]))

    def test_instructions_swap_green_and_blue(self):
        self.content.instruct("key", "Tap", colour="#010203")
        instructions.finish(self.content)
        entry = plistlib.loads(self.content.recipes["instructions.plist"].render(""))["key"]["Instruction_1"]
        self.assertEqual((entry["RED"], entry["BLUE"], entry["GREEN"]), (1, 2, 3))


class Kit(unittest.TestCase):
    def test_files_are_what_their_names_say_and_the_same_each_time(self):
        dot = picture(8, 8, circle(4, 4, 4, "red"))
        cases = (("a.png", dot, b"\x89PNG"), ("a.jpg", dot, b"\xff\xd8"), ("a.ogg", voice("आम"), b"OggS"),
                 ("b.ogg", effect(Note(0, 900, 0.1, "noise")), b"OggS"))
        for name, recipe, signature in cases:
            with self.subTest(name):
                self.assertTrue(recipe.render(name).startswith(signature))
                self.assertEqual(recipe.render(name), recipe.render(name))

    def test_the_voice_is_told_how_to_say_what_it_would_get_wrong(self):
        self.assertEqual(voice("A litchi lives.").words, "A [[l'i:tSi]] [[l'Ivz]].")
        self.assertEqual(voice("ई से ईख"), Voice("[['i:]] से ईख", "hi"))

    def test_atlas_regions_keep_their_padding(self):
        files = atlas("A", {f"part {n}": picture(10 + 7 * n, 60 - 5 * n) for n in range(9)}, max_width=128)
        boxes = [[int(word) for word in line.split()[:4]] for line in files["A.atlas"].text.splitlines()[1:]]
        pixels = [(column, row) for x, y, width, height in boxes
                  for column in range(x - 2, x + width + 2) for row in range(y - 2, y + height + 2)]
        self.assertEqual(len(pixels), len(set(pixels)))
        sheet = files["A.png"]
        self.assertTrue(all(0 <= x < sheet.width <= 128 and 0 <= y < sheet.height for x, y in pixels))

    def test_errors_name_their_cause(self):
        with self.assertRaisesRegex(ContentError, 'no "red-aple".*red-apple'):
            thing("red-aple", 0, 0, 32)
        for unused, cause in ((Thing("apple", "apple", "fruit", "red-aple"), '"apple".*no "red-aple"'),
                              (Thing("jackfruit", "jackfruit", "fruit", None), "draw_jackfruit")):
            with self.assertRaisesRegex(ContentError, f"things.txt.*{cause}"):
                check_pictures([unused])
        self.enterContext(mock.patch.dict("os.environ", PATH="/nowhere"))
        with self.assertRaisesRegex(ContentError, "librsvg2-bin"):
            picture(8, 8).render("a.png")
