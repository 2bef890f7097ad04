"""The English and Hindi letters, each with the words that teach it."""

from dataclasses import dataclass

from vocabulary.nouns import Thing, thing, things


@dataclass(frozen=True)
class Letter:
    small: str
    phonemes: str  # its sound, in the notation of espeak-ng
    things: tuple  # their words begin with the letter; the first is the one for "A for apple"


@dataclass(frozen=True)
class HindiLetter:
    letter: str
    word: str
    thing: Thing

    @property
    def begins_word(self):
        """False for the few letters that begin no word a child knows: theirs only holds the letter."""
        return self.word.startswith(self.letter)


# A stop cannot be heard alone, so it is followed by the faintest vowel.
LETTERS = {
    small: Letter(small, phonemes, things(names))
    for small, phonemes, names in (
        ("a", "'a", "apple, ant, anchor"),
        ("b", "b@", "ball, bus, banana"),
        ("c", "k@", "cat, car, cow"),
        ("d", "d@", "dog, duck, drum"),
        ("e", "'E", "elephant, egg"),
        ("f", "f:@", "fish, frog, fox"),
        ("g", "g@", "goat, grapes, guitar"),
        ("h", "h@", "hen, house, horse"),
        ("i", "'I", "igloo"),
        ("j", "dZ@", "jug, jar, jeans"),
        ("k", "k@", "kite, key, kangaroo"),
        ("l", "l:@", "lion, leaf, lemon"),
        ("m", "m:@", "monkey, mango, moon"),
        ("n", "n:@", "nest, nose, net"),
        ("o", "'0", "orange, octopus, ostrich"),
        ("p", "p@", "parrot, pencil, pig"),
        ("q", "kw@", "queen"),
        ("r", "r@", "rabbit, rose, ring"),
        ("s", "s:@", "sun, socks, snail"),
        ("t", "t@", "tiger, tomato, tent"),
        ("u", "'V", "umbrella"),
        ("v", "v:@", "van, violin, volcano"),
        ("w", "w@", "watch, watermelon, web"),
        ("x", "ks", "xylophone"),
        ("y", "j@", "yo-yo"),
        ("z", "z:@", "zebra"),
    )
}
VOWELS = tuple("aeiou")
CONSONANTS = tuple(letter for letter in LETTERS if letter not in VOWELS)


def _hindi(rows):
    fields = (row.strip().split(" ", 2) for row in rows.split(","))
    return {letter: HindiLetter(letter, word, thing(name)) for letter, word, name in fields}


HINDI_VOWELS = _hindi(
    """अ अनार pomegranate, आ आम mango, इ इमली tamarind, ई ईख sugarcane, उ उल्लू owl, ऊ ऊन wool, ऋ ऋषि sage,
    ए एड़ी heel, ऐ ऐनक glasses, ओ ओखली mortar, औ औरत mother, अं अंगूर grapes, अः प्रातः sunrise"""
)
HINDI_CONSONANTS = _hindi(
    """क कमल lotus, ख खरगोश rabbit, ग गाय cow, घ घर house,
    च चम्मच spoon, छ छाता umbrella, ज जहाज ship, झ झंडा flag,
    ट टमाटर tomato, ठ ठेला cart, ड डमरू damru, ढ ढोल dhol, ण बाण arrow,
    त तरबूज watermelon, थ थैला bag, द दरवाज़ा door, ध धनुष bow, न नाव boat,
    प पतंग kite, फ फूल flower, ब बकरी goat, भ भालू bear, म मछली fish,
    य यान rocket, र रेलगाड़ी train, ल लोमड़ी fox, व वर्षा rain,
    श शेर lion, ष षट्कोण hexagon, स सेब apple, ह हाथी elephant,
    क्ष वृक्ष tree, त्र त्रिभुज triangle, ज्ञ वैज्ञानिक scientist, श्र श्रमिक builder"""
)
HINDI_LETTERS = HINDI_VOWELS | HINDI_CONSONANTS
