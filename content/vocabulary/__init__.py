"""What the worksheets teach: things, letters, numbers and words, with their pictures and voices."""

from vocabulary.colours import COLOURS, Colour
from vocabulary.files import lesson_voice_file, letter_sound_file, picture_file, source_of, voice_file
from vocabulary.groups import GROUPS, OPPOSITES, PAIRS, Group, find_group
from vocabulary.lessons import Kind, Lesson, lesson_of, lessons_before
from vocabulary.letters import HINDI_LETTERS, LETTERS
from vocabulary.nouns import THINGS, Thing, find_thing, thing, things, things_in
from vocabulary.numerals import NUMBERS, number_name
from vocabulary.options import looks_alike, right_options, wrong_options
from vocabulary.words import SIGHT_WORDS, THREE_LETTER_WORDS
