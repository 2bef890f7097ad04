"""Words that a child learns to read whole, and words to sound out."""

POLITE_WORDS = ("thank you", "welcome", "sorry", "please", "hello")

SIGHT_WORDS = tuple(
    "a I am an at be by go he if in is it me my no of on or so to up us we "
    "and are not our run see she the was you".split()
)

# Consonant, short vowel, consonant, by their vowel. `find_thing` gives the picture of those that have one.
THREE_LETTER_WORDS = {
    "a": tuple("bag bat cap cat fan hat jam man map mat pan rat tap van".split()),
    "e": tuple("bed den hen jet leg men net peg pen pet red ten web wet".split()),
    "i": tuple("big bin dig fig fin hit kid lid lip pig pin sit six zip".split()),
    "o": tuple("box cot dog dot fog fox hop hot jog log mop pot rod top".split()),
    "u": tuple("bud bug bun bus cub cup cut hug hut jug mug nut sun tub".split()),
}
