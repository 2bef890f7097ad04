"""The word blanks: up to five sentences on a chalkboard, each missing word a run of underscores, one for
each letter, and the option words in bright colours along the bottom, one of them fitting no blank."""

import math

import table
from kit import fonts
from kit.files import backdrop, plist
from kit.palette import FOREST, WOOD, darker, lighter
from kit.svg import rect

ACTIVITY = "Fill_The_Blank"
_SENTENCE_SIZE = 44
_SENTENCE_ROOM = 700  # from x 250, where a sentence starts, to inside the chalkboard's right edge at 980
_OPTION_SIZE = 60
_OPTION_XS = (170, 390, 610, 830)
_OPTION_Y = 130  # below the third row's blank, at y 320

# Each sentence with its missing word in [brackets]; the last option fits no blank, and no blank reads true
# with another option's word.
SETS = {
    "IG": (["The [pig] says oink.", "I can [dig] a hole.", "An elephant is [big]."], "wig"),
    "IM": (["I can [swim] in the pool.", "Give the ball to [him].", "The light is [dim]."], "rim"),
    "OT1": (["The tea is [hot].", "Mum cooks in a [pot].", "The baby sleeps in a [cot]."], "dot"),
    "OT2": (["I [got] a new toy.", "Put a red [dot] on the page.", "I do [not] like rain."], "lot"),
    "BL1": (["My cat is [black].", "I build with a [block].", "I [blow] out the candles."], "blue"),
    "BL2": (["The baby has a soft [blanket].", "I [blink] my eyes.", "The bus is big and [blue]."], "blow"),
    "CL1": (["We [clap] our hands.", "The [clock] says ten.", "A [cloud] is in the sky."], "class"),
    "CL2": (["My [class] has ten children.", "I [climb] the tree.", "A [clown] has a red nose."], "clap"),
    "DR1": (["I beat the [drum].", "She wears a pink [dress].", "I [drink] milk."], "draw"),
    "DR2": (["I [draw] a house.", "I [dream] in my sleep.", "Dad can [drive] to work."], "drip"),
    "PR1": (["I won a [prize].", "[Press] the button.", "The [prince] lives in a castle."], "proud"),
    "PR2": (["I [print] my name.", "I am [proud] of you.", "Dad pushes the [pram]."], "prize"),
    "SN": (["A [snake] can hiss.", "[Snow] is cold and white.", "A [snail] has a shell."], "sniff"),
    "SP": (["I eat with a [spoon].", "A [spider] has eight legs.", "A top can [spin]."], "spot"),
    "IE1": (["I eat a slice of [pie].", "Dad wears a [tie].", "Cows eat grass in the [field]."], "lie"),
    "IE2": (["The baby [cried] at night.", "I [tried] my best.", "Eat a [piece] of cake."], "tie"),
    "IE3": (["I [lie] down on my bed.", "My [friend] plays with me.", "The puppy [dried] off in the sun."],
            "pie"),
    "OI1": (["Cars need [oil].", "I put a [coin] in my bank.", "Plants grow in [soil]."], "boil"),
    "OI2": (["We [boil] the water.", "Come and [join] the game.", "[Point] at the moon."], "coin"),
    "OI3": (["The toy makes a loud [noise].", "Do not [spoil] the game.", "Wash your hands after the [toilet]."],
            "oil"),
    "sr172-1": (["The [sun] shines in the day.", "Ice is [cold].", "A [dog] says woof."], "sad"),
    "sr176-1": (["I see with my [eyes].", "I hear with my [ears].", "I smell with my [nose]."], "hands"),
    "SH": (["A [ship] sails on the sea.", "I wear a [shoe].", "A crab hides in a [shell]."], "shop"),
    "SH2": (["A [fish] swims.", "Put food on the [dish].", "I [brush] my teeth."], "wish"),
    "SH3": (["We [shop] for food.", "[Share] your toys.", "A [sheep] says baa."], "shoe"),
    "Word_Family_1": (["A [cat] says meow.", "I wear a [hat] on my head.", "A [bat] flies at night."], "fat"),
    "Word_Family_2": (["I [can] run fast.", "A [fan] keeps me cool.", "We go to school in a [van]."], "pan"),
    "Word_Family_3": (["I wear a [cap].", "The [map] shows the way.", "Turn on the [tap]."], "nap"),
    "sr192-1": (["A cow says [moo].", "A dog says [woof].", "A cat says [meow]."], "quack"),
    "Latter_Complate": (["I ride a [bike].", "I read a [book].", "I bounce a [ball]."], "bell"),
    "a_Word_2": (["I put my books in my [bag].", "I eat bread and [jam].", "A [bat] can fly at night."], "sad"),
    "a_Word_2_2": (["[Clap] your hands.", "The [crab] walks sideways.", "I am [glad] to see you."], "flag"),
    "e-word": (["A [hen] lays eggs.", "I sleep in my [bed].", "I have [ten] toes."], "pen"),
    "i-word": (["I have [six] toys.", "A [pin] is sharp.", "The baby can [sit]."], "lid"),
    "o_Word": (["The [dog] barks.", "A frog can [hop].", "Mum cooks soup in a [pot]."], "log"),
    "u_Word": (["The [sun] shines in the sky.", "I drink from a [cup].", "We ride the [bus]."], "hug"),
}


def _sentence(marked):
    """The sentence with its blanks, the whole sentence, and the missing words."""
    shown, whole, words = "", "", []
    for index, part in enumerate(marked.replace("]", "[").split("[")):
        if index % 2:
            words.append(part)
            shown += "_" * len(part)
        else:
            shown += part
        whole += part
    return shown, whole, words


def _sentence_size(shown):
    """A long sentence is written smaller, so that it ends on the board."""
    width = fonts.measures(fonts.BOLD).width(shown) * _SENTENCE_SIZE
    return min(_SENTENCE_SIZE, math.floor(_SENTENCE_SIZE * _SENTENCE_ROOM / width))


def _entry(key, number):
    marked, spare = SETS[key]
    questions, words = {}, []
    for row, sentence in enumerate(marked, 1):
        shown, whole, missing = _sentence(sentence)
        questions[f"Word{row}"] = {"LabelSize": _sentence_size(shown), "LabelWithBlank": shown, "LabelAnswer": whole}
        words += missing
    # The options' places turn with the worksheet, so that the first sentence's word is not always first.
    options = words + [spare]
    turn = number % len(options)
    options = options[turn:] + options[:turn]
    return {"Question": questions,
            "Option": {f"Answer{k}": {"AnswerSize": _OPTION_SIZE, "AnswerLabel": word, "PosX": float(x),
                                      "PosY": float(_OPTION_Y)}
                       for k, (word, x) in enumerate(zip(options, _OPTION_XS), 1)}}


def _chalkboard():
    return backdrop(rect(0, 0, 1024, 768, darker(WOOD, 0.15)), rect(24, 20, 976, 728, darker(WOOD, 0.4), 20),
                    rect(44, 40, 936, 688, darker(FOREST, 0.35), 12),
                    [rect(44 + x, 40, 2, 688, lighter(FOREST, 0.05), opacity=0.25) for x in range(60, 936, 140)],
                    rect(44, 700, 936, 28, darker(WOOD, 0.3)))


def describe(content):
    content.add("Fill_in_the_Blanck_bg_4.png", _chalkboard())
    content.instruct("FillBlanks", "Drag the right word onto each blank", at=(512, 42), size=26)  # below the title
    keys = [key for key in table.keys(ACTIVITY) if key in SETS]
    content.add("Fill_The_Blank.plist", plist({key: _entry(key, number) for number, key in enumerate(keys)}))
    content.serve(ACTIVITY, keys=keys)
