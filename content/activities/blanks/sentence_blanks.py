"""The sentence blanks: a sentence with gaps in a classroom, beside the child's companion, or on a board
between the boy and the girl, and four answer words on buttons below it. Every gap is a run of
underscores in the sentence itself, and its drop marker stands where the wrapped sentence leaves it."""

import math
import re

import table
from kit import fonts, scenery
from kit.files import backdrop, picture, plist
from kit.palette import (BLUE, BROWN, CREAM, FOREST, GOLD, GRASS, GREEN, INK, ORANGE, SAND, SKY, WHITE, WOOD, darker,
                         lighter)
from kit.sound import voice
from kit.svg import circle, ellipse, path, rect
from kit.widgets import panel

# The stages, as the three screens lay them out: where the sentence's box stands, and its font.
_FIRST = {"activity": "fill_blanks_1", "file": "fill_blanks_type1.plist", "centre": (560, 470),
          "box": (760, 300), "size": 46, "placed": 1.0, "widest": 132}  # inside the disc, clear of its rim
_SECOND = {"activity": "fill_blanks_type_2", "file": "fill_blanks_type2.plist", "centre": (600, 440),
           "box": (640, 300), "size": 46, "placed": 0.65}  # a margin inside the sign's face, 242 to 958
_THIRD = {"activity": "fill_blanks_type_3", "file": "fill_blanks_type3.plist", "centre": (507, 455),
          "box": (540, 260), "size": 44, "placed": None}
_STAGES = (_FIRST, _SECOND, _THIRD)

# The Hindi keys of the first screen, whose sentences are in Devanagari.
_HINDI_KEYS = {"hindi_word_1", "hindi_word_2", "hindi_word_3", "hindi_word_4", "WORD_HINDI_MIX_1",
               "WORD_HINDI_MIX_2"}
_WIDEST_WORD = 160  # on a button of 170

# A sentence with its gaps as {}, the words for the gaps in order, and words that fit none of them: no
# distractor ever makes a true sentence.
SENTENCES = {
    # articles
    "the": ("Look at {} moon.", ["the"], ["an", "is", "am"]),
    "The": ("{} cat sits on the mat.", ["The"], ["An", "Am", "Is"]),
    "The_2": ("{} bird can fly.", ["The"], ["An", "Am", "On"]),
    "ARTICLE_A_1": ("I have {} cat.", ["a"], ["an", "is", "on"]),
    "ARTICLE_AN_1": ("I eat {} egg.", ["an"], ["a", "is", "at"]),
    "ARTICLE_A_2": ("She has {} red ball.", ["a"], ["an", "am", "in"]),
    "ARTICLE_THE_1": ("{} sun is hot.", ["The"], ["An", "Is", "On"]),
    "ARTICLE_MIX_1": ("I see {} owl and {} dog.", ["an", "a"], ["is", "on"]),
    # this, that, these, those
    "This_1": ("{} is my hat.", ["This"], ["These", "Those", "Are"]),
    "This_2": ("{} is a red apple.", ["This"], ["These", "Those", "Am"]),
    "This_3": ("{} is my dog.", ["This"], ["These", "Those", "Are"]),
    "This_4": ("{} is a big box.", ["This"], ["These", "Those", "Am"]),
    "This_5": ("{} is my cup.", ["This"], ["These", "Those", "Are"]),
    "That_1": ("{} is a star in the sky.", ["That"], ["These", "Those", "Are"]),
    "That_2": ("{} is the moon up there.", ["That"], ["These", "Those", "Am"]),
    "That_3": ("{} is a plane far away.", ["That"], ["These", "Those", "Are"]),
    "These_1": ("{} are my shoes.", ["These"], ["This", "That", "Is"]),
    "These_2": ("{} are my hands.", ["These"], ["This", "That", "Is"]),
    "These_3": ("{} are my toys here.", ["These"], ["This", "That", "Am"]),
    "These_4": ("{} are the books on my desk.", ["These"], ["This", "That", "Is"]),
    "Those_1": ("{} are birds far away.", ["Those"], ["This", "That", "Is"]),
    "Those_2": ("{} are stars in the sky.", ["Those"], ["This", "That", "Am"]),
    "Those_3": ("{} are ships far out at sea.", ["Those"], ["This", "That", "Is"]),
    "Those_4": ("{} are hills far away.", ["Those"], ["This", "That", "Is"]),
    "THIS_1": ("{} is my hand.", ["This"], ["These", "Those", "Are"]),
    "THIS_2": ("{} is my nose.", ["This"], ["These", "Those", "Am"]),
    "THAT_1": ("{} is a bird up in the sky.", ["That"], ["These", "Those", "Are"]),
    "THAT_2": ("{} is a boat far away.", ["That"], ["These", "Those", "Am"]),
    "WORD_THESE_THOSE_MIX_1": ("{} are my feet. {} are clouds far away.", ["These", "Those"], ["This", "That"]),
    # is and are
    "is_1": ("The cat {} big.", ["is"], ["are", "am", "be"]),
    "is_2": ("The sun {} hot.", ["is"], ["are", "am", "be"]),
    "is_3": ("My bag {} red.", ["is"], ["are", "am", "an"]),
    "are_1": ("The cats {} big.", ["are"], ["is", "am", "an"]),
    "are_2": ("The dogs {} happy.", ["are"], ["is", "am", "be"]),
    "are_3": ("The apples {} red.", ["are"], ["is", "am", "an"]),
    "IS_2": ("The ball {} round.", ["is"], ["are", "am", "be"]),
    "ARE_2": ("The birds {} in the tree.", ["are"], ["is", "am", "an"]),
    "ARE_3": ("We {} friends.", ["are"], ["is", "am", "an"]),
    # words
    "apple": ("I eat a red {}.", ["apple"], ["pen", "bat", "anchor"]),
    "pen": ("I write with a {}.", ["pen"], ["apple", "orange", "anchor"]),
    "orange": ("An {} is a fruit.", ["orange"], ["pen", "bat", "anchor"]),
    "bat": ("I hit the ball with a {}.", ["bat"], ["pen", "apple", "anchor"]),
    "anchor": ("The ship drops its {}.", ["anchor"], ["apple", "pen", "orange"]),
    "door": ("Please shut the {} of the room.", ["door"], ["rose", "ink", "pen"]),
    "rose": ("A {} is a flower.", ["rose"], ["door", "gate", "ink"]),
    "gate": ("The {} of the park is open.", ["gate"], ["rose", "ink", "bat"]),
    "ink": ("A pen has {} in it.", ["ink"], ["rose", "door", "gate"]),
    "gem": ("A {} is a shiny stone.", ["gem"], ["hem", "den", "hen"]),
    "hem": ("Mum sews the {} of my dress.", ["hem"], ["gem", "den", "hen"]),
    "den": ("A fox sleeps in its {}.", ["den"], ["gem", "hem", "hen"]),
    "hen": ("A {} lays eggs.", ["hen"], ["gem", "hem", "den"]),
    "fog": ("I cannot see in the thick {}.", ["fog"], ["mop", "hop", "log"]),
    "pog": ("The frog sits on a {}.", ["log"], ["fog", "mop", "hop"]),
    "mop": ("Dad cleans the floor with a {}.", ["mop"], ["fog", "hop", "log"]),
    "hop": ("A rabbit can {}.", ["hop"], ["fog", "mop", "log"]),
    "bright": ("The sun is {}.", ["bright"], ["bread", "brain", "bridge"]),
    "bread": ("I eat {} and jam.", ["bread"], ["bright", "brain", "bridge"]),
    "brain": ("I think with my {}.", ["brain"], ["bright", "bread", "bridge"]),
    "bridge": ("The car goes over the {}.", ["bridge"], ["bright", "bread", "brain"]),
    "crown": ("The king wears a {}.", ["crown"], ["cry", "crack", "crocodile"]),
    "cry": ("Babies {} when they are hungry.", ["cry"], ["crown", "crack", "crocodile"]),
    "crack": ("The cup has a {} in it.", ["crack"], ["cry", "crown", "crocodile"]),
    "crocodile": ("A {} swims in the river.", ["crocodile"], ["cry", "crown", "crack"]),
    "friday": ("{} comes after Thursday.", ["Friday"], ["Frame", "Free", "Fruits"]),
    "frame": ("The photo is in a {}.", ["frame"], ["friday", "free", "fruits"]),
    "free": ("The bird is {} in the sky.", ["free"], ["friday", "frame", "fruits"]),
    "fruits": ("Apples and grapes are {}.", ["fruits"], ["friday", "frame", "free"]),
    "glass": ("I drink milk from a {}.", ["glass"], ["glows", "glade", "globe"]),
    "glows": ("The lamp {} at night.", ["glows"], ["glass", "glade", "globe"]),
    "glade": ("Deer eat grass in the forest {}.", ["glade"], ["glass", "glows", "globe"]),
    "globe": ("A {} is a round map of the world.", ["globe"], ["glass", "glows", "glade"]),
    "please": ("Say {} when you ask.", ["please"], ["pluck", "plants", "plumber"]),
    "pluck": ("I {} a flower.", ["pluck"], ["please", "plants", "plumber"]),
    "plants": ("{} need water to grow.", ["Plants"], ["Please", "Pluck", "Plumber"]),
    "plumber": ("A {} fixes the pipes.", ["plumber"], ["please", "pluck", "plants"]),
    "mode": ("Put the phone on silent {}.", ["mode"], ["some", "code", "cone"]),
    "some": ("May I have {} water?", ["some"], ["mode", "code", "cone"]),
    "code": ("Type the secret {} to open the lock.", ["code"], ["mode", "some", "cone"]),
    "cone": ("I eat ice cream in a {}.", ["cone"], ["mode", "some", "code"]),
    "string": ("The kite has a long {}.", ["string"], ["stand", "stamp", "stair"]),
    "stand": ("Please {} up.", ["stand"], ["string", "stamp", "stair"]),
    "stamp": ("Put a {} on the letter.", ["stamp"], ["string", "stand", "stair"]),
    "stair": ("I sit on the bottom {}.", ["stair"], ["string", "stand", "stamp"]),
    "grain": ("A hen eats {}.", ["grain"], ["tail", "hair", "dairy"]),
    "tail": ("A dog wags its {}.", ["tail"], ["grain", "hair", "dairy"]),
    "hair": ("I comb my {}.", ["hair"], ["grain", "tail", "dairy"]),
    "dairy": ("Milk comes from a {} farm.", ["dairy"], ["grain", "tail", "hair"]),
    "lamp": ("Switch on the {} to read.", ["lamp"], ["pump", "camp", "bump"]),
    "pump": ("I {} air into my tyre.", ["pump"], ["lamp", "camp", "bump"]),
    "camp": ("We sleep in tents at the {}.", ["camp"], ["lamp", "pump", "bump"]),
    "bump": ("I got a {} on my head.", ["bump"], ["lamp", "pump", "camp"]),
    "cold": ("Ice is {}.", ["cold"], ["told", "felt", "belt"]),
    "told": ("Mum {} me a story.", ["told"], ["cold", "felt", "belt"]),
    "felt": ("I {} happy at the party.", ["felt"], ["cold", "told", "belt"]),
    "belt": ("A {} holds up my pants.", ["belt"], ["cold", "told", "felt"]),
    "bed": ("I sleep in my {}.", ["bed"], ["red", "leg", "pen"]),
    "red": ("A ripe tomato is {}.", ["red"], ["bed", "leg", "pen"]),
    "leg": ("I hop on one {}.", ["leg"], ["bed", "red", "pen"]),
    "one": ("I have {} nose.", ["one"], ["two", "three", "four"]),
    "two": ("I have {} eyes.", ["two"], ["one", "three", "five"]),
    "three": ("A triangle has {} sides.", ["three"], ["one", "two", "four"]),
    "four": ("A cat has {} legs.", ["four"], ["one", "two", "three"]),
    "five": ("I have {} fingers on one hand.", ["five"], ["one", "two", "three"]),
    "11": ("Ten and one make {}.", ["11"], ["12", "13", "14"]),
    "12": ("Ten and two make {}.", ["12"], ["11", "13", "15"]),
    "13": ("Ten and three make {}.", ["13"], ["11", "12", "14"]),
    "14": ("Ten and four make {}.", ["14"], ["12", "13", "15"]),
    "15": ("Ten and five make {}.", ["15"], ["11", "13", "14"]),
    "hindi_word_3": ("{} दूध देती है।", ["गाय"], ["मेज", "घर", "कलम"]),
    "hindi_word_4": ("आसमान {} है।", ["नीला"], ["लाल", "हरा", "पीला"]),
    "WORD_HINDI_MIX_2": ("{} मीठा होता है।\n{} उड़ता है।", ["आम", "तोता"], ["घर", "कलम"]),
    # word families and blends
    "WORD_MIX_1": ("A {} can fly and a {} can swim.", ["bird", "fish"], ["rock", "cup"]),
    "WORD_MIX_2": ("The {} barks and the {} says moo.", ["dog", "cow"], ["cup", "pen"]),
    "WORD_MIX_3": ("The {} is hot and the {} is cold.", ["sun", "ice"], ["pen", "bag"]),
    "WORD_MIX_4": ("A {} has wings and a {} has fins.", ["bird", "fish"], ["cup", "car"]),
    "WORD_ET_EW_1": ("I catch fish with a {}.", ["net"], ["new", "few", "dew"]),
    "WORD_ET_EW_2": ("I got a {} bag for school.", ["new"], ["net", "wet", "jet"]),
    "WORD_ET_EW_3": ("My shirt is {} from the rain.", ["wet"], ["few", "dew", "new"]),
    "WORD_OB_OD_1": ("Peas grow in a {}.", ["pod"], ["job", "rob", "sob"]),
    "WORD_OB_OD_2": ("Turn the {} to open the door.", ["knob"], ["pod", "nod", "rod"]),
    "WORD_OB_OD_3": ("I {} my head to say yes.", ["nod"], ["job", "knob", "pod"]),
    "WORD_OX_OY_1": ("My toys are in a {}.", ["box"], ["boy", "joy", "soy"]),
    "WORD_OX_OY_2": ("The {} kicks a ball.", ["boy"], ["box", "soy", "joy"]),
    "WORD_US_UT_1": ("A squirrel eats a {}.", ["nut"], ["bus", "plus", "us"]),
    "WORD_U_E_1": ("An ice {} is cold.", ["cube"], ["cute", "mule", "June"]),
    "WORD_U_E_2": ("She plays the {}.", ["flute"], ["cube", "mule", "cute"]),
    "WORD_TR_1": ("A {} has green leaves.", ["tree"], ["truck", "trip", "tray"]),
    "WORD_TR_2": ("The {} runs on the track.", ["train"], ["tree", "trip", "tray"]),
    "WORD_FT_1": ("I got a {} on my birthday.", ["gift"], ["raft", "left", "soft"]),
    "WORD_FT_2": ("My pillow is {}.", ["soft"], ["gift", "raft", "left"]),
    "WORD_IB_ID_1": ("The baby wears a {} to eat.", ["bib"], ["lid", "kid", "hid"]),
    "WORD_IB_ID_2": ("Put the {} on the pot.", ["lid"], ["bib", "rib", "crib"]),
    "WORD_IB_ID_3": ("The {} plays in the park.", ["kid"], ["bib", "lid", "rib"]),
    "WORD_IT_IX_1": ("Two and four make {}.", ["six"], ["sit", "hit", "kit"]),
    "WORD_IT_IX_2": ("Please {} on the chair.", ["sit"], ["six", "fix", "mix"]),
    "WORD_IT_IX_3": ("Dad can {} the broken toy.", ["fix"], ["sit", "kit", "six"]),
    "WORD_UM_UN_UP_1": ("I beat the {} with a stick.", ["drum"], ["sun", "bun", "pup"]),
    "WORD_UM_UN_UP_2": ("I drink from a {} and eat a {}.", ["cup", "bun"], ["drum", "sun"]),
    "WORD_GR_1": ("{} is green.", ["Grass"], ["Grab", "Grin", "Grow"]),
    "WORD_GR_2": ("I eat sweet {}.", ["grapes"], ["grin", "grab", "grow"]),
    "WORD_SK_1": ("The {} is blue.", ["sky"], ["skip", "skin", "skate"]),
    "WORD_SC_1": ("I go to {} every day.", ["school"], ["scarf", "scale", "score"]),
    "WORD_SW_1": ("I {} in the pool.", ["swim"], ["sweet", "swan", "sweep"]),
    "WORD_SW_2": ("A {} is a white bird.", ["swan"], ["swim", "sweet", "swing"]),
    "WORD_OA_1": ("A {} sails on the sea.", ["boat"], ["coat", "goat", "road"]),
    "WORD_OA_2": ("I wear a warm {}.", ["coat"], ["boat", "goat", "road"]),
    "WORD_CH_1": ("I sit on a {}.", ["chair"], ["chin", "chop", "chick"]),
    "WORD_CH_2": ("A baby hen is a {}.", ["chick"], ["chair", "chin", "chess"]),
    "WORD_CH_3": ("Mice like to eat {}.", ["cheese"], ["chair", "chin", "chest"]),
    "WORD_TH_1": ("I say {} you for the gift.", ["thank"], ["think", "thumb", "three"]),
    "WORD_TH_2": ("My {} is on my hand.", ["thumb"], ["thank", "thin", "three"]),
    "WORD_TH_3": ("A triangle has {} sides.", ["three"], ["thumb", "thin", "thank"]),
    "WORD_WR_1": ("I {} with a pencil.", ["write"], ["wrap", "wrist", "wrong"]),
    "WORD_WR_2": ("My watch is on my {}.", ["wrist"], ["write", "wrap", "wrong"]),
    "WORD_U_1": ("We ride the {} to school.", ["bus"], ["mud", "sun", "cup"]),
    "WORD_U_2": ("A {} says quack.", ["duck"], ["bus", "cup", "mud"]),
    "WORD_COMPLETE_1": ("I brush my {} every day.", ["teeth"], ["rocks", "clouds", "roads"]),
    "WORD_COMPLETE_2": ("We read {} at school.", ["books"], ["shoes", "rain", "stones"]),
    "WORD_COMPLETE_3": ("The cow gives us {}.", ["milk"], ["eggs", "wool", "bread"]),
    # counting on
    "WORD_NUMBER_16_17": ("15, {}, {}, 18", ["16", "17"], ["19", "20"]),
    "WORD_NUMBER_18_19": ("17, {}, {}, 20", ["18", "19"], ["15", "16"]),
    "WORD_NUMBER_16_20": ("{}, 17, 18, 19, {}", ["16", "20"], ["15", "21"]),
    "WORD_NUMBER_6_8_9": ("5, {}, 7, {}, {}, 10", ["6", "8", "9"], ["4"]),
    "WORD_NUMBER_7_10": ("6, {}, 8, 9, {}", ["7", "10"], ["5", "11"]),
}

# For the keys that say nothing, in turn.
_GAMES = [
    ("A {} says moo.", ["cow"], ["car", "cup", "hat"]),
    ("A {} says quack.", ["duck"], ["book", "shoe", "drum"]),
    ("Fish swim in the {}.", ["water"], ["sky", "bed", "box"]),
    ("I see with my {}.", ["eyes"], ["ears", "feet", "hands"]),
    ("I hear with my {}.", ["ears"], ["eyes", "feet", "nose"]),
    ("The {} shines at night.", ["moon"], ["chair", "shoe", "cake"]),
    ("A {} has four wheels.", ["car"], ["cat", "cup", "kite"]),
    ("Bees make {}.", ["honey"], ["milk", "bread", "shoes"]),
    ("We wear {} on our feet.", ["shoes"], ["hats", "gloves", "rings"]),
    ("A {} can fly and a {} can hop.", ["bird", "frog"], ["fish", "cup"]),
    ("Snow is {}.", ["white"], ["hot", "green", "loud"]),
    ("A {} lives in water.", ["fish"], ["lion", "cow", "goat"]),
    ("The {} is in the sky and the {} is on the hill.", ["sun", "tree"], ["cup", "shoe"]),
    ("I sleep at {}.", ["night"], ["noon", "lunch", "school"]),
    ("A banana is {}.", ["yellow"], ["blue", "black", "pink"]),
    ("We cut paper with {}.", ["scissors"], ["spoons", "shoes", "socks"]),
    ("A {} has a long trunk.", ["elephant"], ["cat", "fish", "duck"]),
    ("I drink {} when I am thirsty.", ["water"], ["sand", "soap", "mud"]),
    ("A {} barks and a {} meows.", ["dog", "cat"], ["cow", "hen"]),
    ("Grass is {}.", ["green"], ["blue", "pink", "purple"]),
    ("We wash our hands with {}.", ["soap"], ["mud", "sand", "jam"]),
    ("A {} has eight legs.", ["spider"], ["cat", "hen", "fish"]),
    ("Rain falls from the {}.", ["clouds"], ["trees", "cups", "shoes"]),
    ("A cow eats {}.", ["grass"], ["fish", "meat", "cake"]),
    ("I go to bed and {} my eyes.", ["close"], ["open", "eat", "jump"]),
]


def _sum_or_difference(key):
    """The sentence of a sum or a difference, with its answer and three numbers near it."""
    found = re.fullmatch(r"(\d+)\+(\d+)", key) or re.fullmatch(r"ADD_(\d+)_(\d+)", key)
    if found:
        first, second = int(found[1]), int(found[2])
        answer, shown = first + second, f"{first} + {second} = {{}}"
    else:
        found = re.fullmatch(r"SUB_(\d+)_(\d+)", key)
        if not found:
            return None
        first, second = int(found[1]), int(found[2])
        answer, shown = first - second, f"{first} - {second} = {{}}"
    near = [number for number in (answer + 1, answer - 1, answer + 2, answer + 3) if number >= 0][:3]
    return shown, [str(answer)], [str(number) for number in near]


def sentence_of(key):
    if key in SENTENCES:
        return SENTENCES[key]
    counted = _sum_or_difference(key)
    if counted:
        return counted
    found = re.fullmatch(r"Game_(\d+)", key)
    if found:
        return _GAMES[int(found[1]) % len(_GAMES)]
    return None


# ---- Where the wrapped sentence leaves its gaps, by the rules of the app's labels


def _font_for(stage, key):
    if stage is _FIRST and key in _HINDI_KEYS:
        return fonts.DEVANAGARI
    if stage is _THIRD and "HINDI" in key:
        return fonts.REGULAR
    return fonts.BOLD


def _advance(font, text, size):
    return fonts.measures(font).width(text) * size


def _lines(text, font, size, room):
    """(start, line) pairs: broken between words only, as the labels break them."""
    lines = []
    start = 0
    for paragraph in text.split("\n"):
        taken, used, offset = 0, 0.0, start
        rest = paragraph
        while taken < len(rest):
            word = re.match(r" *[^ ]* *", rest[taken:])[0]
            if taken > 0 and used + _advance(font, word.rstrip(" "), size) > room:
                lines.append((offset, rest[:taken].rstrip(" ")))
                rest, offset = rest[taken:], offset + taken
                taken, used = 0, 0.0
            taken += len(word)
            used += _advance(font, word, size)
        lines.append((offset, rest.rstrip(" ")))
        start += len(paragraph) + 1
    return lines


def balanced(text, font, size, room):
    """The text broken into as many lines as the label would break it into, but each as short as that number of
    lines allows, so that no word is left alone on the last line."""
    lines = _lines(text, font, size, room)
    if len(lines) < 2 or "\n" in text:
        return text
    narrowest, widest = max(_advance(font, word, size) for word in text.split()), room
    for _ in range(30):  # to within a thousandth of a letter
        middle = (narrowest + widest) / 2
        if len(_lines(text, font, size, middle)) == len(lines):
            widest = middle
        else:
            narrowest = middle
    return "\n".join(line for _, line in _lines(text, font, size, widest))


def gap_places(text, font, size, centre, box):
    """The middle of each run of underscores in the frame, in order."""
    width, height = box
    lines = _lines(text, font, size, width)
    step = 1.25 * size
    top = height - (height - step * len(lines)) / 2
    places = []
    for run in re.finditer(r"_+", text):
        for index, (start, line) in enumerate(lines):
            if start <= run.start() and run.end() <= start + len(line):
                left = round((width - _advance(font, line, size)) / 2)
                x = left + _advance(font, line[:run.start() - start], size) + _advance(font, run[0], size) / 2
                y = top - step * index - step / 2
                places.append((round(centre[0] - width / 2 + x, 2), round(centre[1] - height / 2 + y, 2)))
                break
    return places


def _entry(stage, key):
    shown, right, wrong = sentence_of(key)
    answers = right + wrong
    font = _font_for(stage, key)
    size = round(stage["size"] * (1.25 if font is fonts.DEVANAGARI else 1))  # its letters are small for their size
    # Each word fits on its button.
    sizes = [min(size if stage["placed"] != 0.65 else round(size / 0.65),
                 math.floor(size * stage.get("widest", _WIDEST_WORD) / max(_advance(font, word, size), 1))) for word in answers]
    gaps = []
    for word, word_size in zip(right, sizes):
        placed = word_size * stage["placed"] if stage["placed"] else size
        underscores = math.ceil((_advance(font, word, placed) + 0.3 * size) / _advance(font, "_", size))
        gaps.append("_" * max(underscores, 3))
    text = balanced(shown.format(*gaps), font, size, stage["box"][0])
    places = gap_places(text, font, size, stage["centre"], stage["box"])
    return {"Text": text, "Fontsize": size, "SizeX": stage["box"][0], "SizeY": stage["box"][1],
            "posiX": stage["centre"][0], "posiY": stage["centre"][1], "Noof_blank": len(right),
            "AnsText": {f"Text{k}": word for k, word in enumerate(answers, 1)},
            "AnsSize": {f"font{k}": word_size for k, word_size in enumerate(sizes, 1)},
            "dummy_positionX": {f"posx{j}": x for j, (x, _) in enumerate(places, 1)},
            "dummy_positionY": {f"posy{j}": y for j, (_, y) in enumerate(places, 1)}}


# ---- The scenes


def _classroom():
    """A blackboard in a warm classroom, with a shelf for the four buttons along the floor."""
    return backdrop(rect(0, 0, 1024, 768, lighter(SAND, 0.35)),
                    [rect(x, 0, 40, 620, lighter(SAND, 0.25)) for x in range(20, 1024, 80)],
                    rect(0, 600, 1024, 168, lighter(WOOD, 0.2)), rect(0, 596, 1024, 8, darker(WOOD, 0.2)),
                    rect(160, 130, 800, 340, darker(WOOD, 0.25), 18), rect(174, 144, 772, 312, CREAM, 10),
                    rect(500, 470, 120, 14, darker(WOOD, 0.1), 6))


def _garden():
    """A wooden sign in a garden, for white words, beside a grassy knoll on which the companion lands: his feet
    come to rest at y 440."""
    knoll = path("M0 768V445C60 392 200 392 440 768Z", lighter(GRASS, 0.2))
    return backdrop(scenery.meadow(560), knoll, scenery.sun(930, 80, 45), scenery.cloud(640, 70, 180),
                    rect(590, 500, 24, 240, darker(WOOD, 0.3)), rect(230, 150, 740, 360, darker(WOOD, 0.35), 26),
                    rect(242, 160, 716, 336, WOOD, 20), [rect(242, y, 716, 3, darker(WOOD, 0.1))
                                                        for y in range(200, 490, 56)],
                    scenery.flowers(14, 260, 640, 700, 80, seed=4))


def _park():
    return backdrop(scenery.sky(), scenery.hills(500), scenery.cloud(200, 90, 200), scenery.cloud(780, 60, 160),
                    scenery.tree(60, 560, 260), scenery.tree(980, 560, 240), scenery.flowers(10, 200, 660, 620, 70))


def _popup():
    """620 x 380: its anchor (0.3, 0.1) stands at (383, 303), so it spans x 197 to 817 and y 265 to 645,
    below the instruction."""
    return picture(620, 380, panel(0, 0, 620, 380, CREAM, ORANGE, 40, 14),
                   rect(40, 36, 540, 290, WHITE, 24, opacity=0.6))


def _plank_button():
    """210 x 124: a wooden plank that the brown words stand on, with room above and below the tallest of them."""
    return picture(210, 124, rect(4, 10, 202, 110, darker(SAND, 0.25), 24),
                   rect(4, 4, 202, 110, lighter(SAND, 0.3), 24), rect(14, 14, 182, 90, lighter(SAND, 0.55), 18))


def describe(content):
    content.add_all({
        "Fill_in_the_Blanck_1_background.jpg": _classroom(),
        "Fill_in_the_Blanck_2_background.jpg": _garden(),
        "Fill_in_the_Blanck_3_background.jpg": _park(),
        "Fill_in_the_Blanck_3_Popup.png": _popup(),
        "blank_Button.png": _plank_button(),
        # The drop target of a gap, beneath the background: it is never seen.
        "Article_dummy.png": picture(100, 80, rect(0, 0, 100, 80, WHITE)),
    })
    content.share("select the right answer and fill the blanks.ogg",
                  voice("Select the right answer, and fill the blanks."))
    content.instruct("SentenceMaking", "Fill in what is missing")  # a word, a sum or a count
    for stage in _STAGES:
        entries = {key: _entry(stage, key) for key in table.keys(stage["activity"]) if sentence_of(key)}
        content.add(stage["file"], plist(entries))
        content.serve(stage["activity"], keys=entries)
