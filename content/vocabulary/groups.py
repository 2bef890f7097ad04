"""Groups that a worksheet can teach (fruit, winter, sweet things), opposites, and things that go together."""

from dataclasses import dataclass

from vocabulary.colours import COLOURS
from vocabulary.letters import CONSONANTS, VOWELS
from vocabulary.nouns import plain, things, things_in


@dataclass(frozen=True)
class Group:
    """Members and outsiders are things or texts. An outsider is one that nobody would count in."""

    word: str
    members: tuple
    outsiders: tuple


PAIRS = tuple(map(things, ("lock, key", "shoe, socks", "bat, ball", "pencil, eraser",
                           "toothbrush, toothpaste")))

_NOT_ALIVE = things("ball, car, key, drum, chair, cap, kite, clock, book, bell")
_NOT_AT_HOME = things("elephant, bus, tree, lion, aeroplane, giraffe, boat, rainbow")
_ROAD = things("car, bus, cycle, scooter, truck, auto rickshaw, taxi, van")
_RAIL = things("train, metro")
_AIR = things("aeroplane, helicopter, hot-air balloon")
_WATER = things("boat, ship")
_PUBLIC = things("bus, train, metro, auto rickshaw, taxi")
_PRIVATE = things("car, cycle, scooter")
_WINTER = things("sweater, scarf, gloves, coat, snowman, snowflake")
_SUMMER = things("sun, sunglasses, shorts, ice cream, watermelon, hat")
_CAPITAL_VOWELS = tuple(map(str.upper, VOWELS))
# Y is left out: it is a vowel in "my".
_CAPITAL_CONSONANTS = tuple(letter.upper() for letter in CONSONANTS if letter != "y")
_ODD = tuple(map(str, range(1, 20, 2)))
_EVEN = tuple(map(str, range(2, 21, 2)))

# The word, its members, its outsiders, and its other spellings in keys.
_GROUPS = (
    ("fruit", things_in("fruit"), _NOT_ALIVE, "all fruit", "fruits"),
    ("vegetables", things_in("vegetable"), things("apple, banana, grapes, strawberry, cherry, orange, cake")),
    ("leafy vegetables", things("spinach, mint, coriander, fenugreek"), things("potato, tomato, brinjal")),
    ("underground vegetables", things("potato, carrot, onion, radish"), things("tomato, peas, brinjal, corn"),
     "vegetable ground"),
    ("salad vegetables", things("carrot, cucumber, tomato, radish"), things("potato, brinjal, bitter gourd"),
     "vegetable eaten raw"),
    ("flowers", things_in("flower"), _NOT_ALIVE),
    ("parts of a plant", things_in("plant part"), _NOT_ALIVE, "part of plant", "plant part", "plant parts"),
    ("animals", things_in("animal"), _NOT_ALIVE),
    ("animals around us", things("dog, cat, cow, goat, buffalo, horse"), _NOT_ALIVE, "animal around",
     "animal around us"),
    ("birds", things_in("bird"), things("dog, cat, cow, lion, elephant, fish, monkey, frog")),
    ("insects", things_in("insect"), things("dog, cat, cow, parrot, duck, fish, elephant")),
    ("rainy day creatures", things("frog, snail, earthworm"), things("camel, lion, giraffe"),
     "rainy ceatures"),
    ("vehicles", things_in("vehicle"), things("apple, cat, chair, tree, drum, cap, rose"), "vehicle"),
    ("road transport", _ROAD, _AIR + _WATER, "on the road"),
    ("rail transport", _RAIL, _AIR + _WATER + _PRIVATE),
    ("air transport", _AIR, _ROAD + _WATER),
    ("public vehicles", _PUBLIC, _PRIVATE, "public vehicle"),
    ("private vehicles", _PRIVATE, things("bus, train, metro"), "private vehicle"),
    ("my face", things("eyes, ear, nose, mouth, tongue"), things("hand, leg, arm, foot"), "body parts face",
     "part of face"),
    ("my body", things("head, eyes, ear, nose, mouth, arm, hand, leg"), _NOT_ALIVE, "body parts boy"),
    ("sense organs", things("eyes, ear, nose, tongue, hand"), _NOT_ALIVE, "organ"),
    ("organs", things("brain, heart organ, lungs"), _NOT_ALIVE, "other organs"),
    ("more organs", things("kidney, intestine"), _NOT_ALIVE, "other organs 2"),
    ("family", things_in("family"), _NOT_ALIVE),
    ("community helpers", things_in("helper"), _NOT_ALIVE, "community helper"),
    ("musical instruments", things_in("instrument"), things("apple, car, chair, cap, kite, book"),
     "musical instrument", "music instrument"),
    ("bedroom", things("bed, pillow, clock, mirror, teddy bear"), _NOT_AT_HOME),
    ("living room", things("sofa, television, chair, table, window"), _NOT_AT_HOME),
    ("kitchen", things("pan, spoon, plate, teapot, cup, jug"), _NOT_AT_HOME),
    ("bathroom", things("bathtub, shower, soap, toothbrush, bucket, toothpaste"), _NOT_AT_HOME),
    ("school things", things_in("school"), _NOT_AT_HOME, "school items"),
    ("rainy season", things("rain, umbrella, boot, rainbow, frog, snail"), things("snowman, desert, cactus"),
     "rainy", "rainy pic", "monsoon"),
    ("winter", _WINTER, things("shorts, ice cream, watermelon, T-shirt"), "winter pic"),
    ("summer", _SUMMER, _WINTER, "summer pic"),
    ("pairs", sum(PAIRS, ()), things("bus, drum, chair, kite, clock"), "my pair", "my pairs"),
    ("milk products", things("milk, cheese, butter, ice cream"), things("apple, carrot, rice, banana, corn"),
     "daily product", "milk item"),
    ("wood", things("log, table, door, bat, chair"), things("key, ball, T-shirt, balloon, coin")),
    ("rubber", things("balloon, eraser, tyre"), things("key, coin, book, chair, spoon, log")),
    ("paper", things("book, newspaper, envelope, notebook"), things("key, coin, ball, spoon, chair, log")),
    ("landforms", things("mountain, desert, island, volcano"), _NOT_ALIVE, "landform"),
    ("shapes", things_in("shape"), things("cat, car, tree, banana, key, fish")),
    ("solid shapes", things_in("solid"), things("triangle, star, heart, semicircle"), "3d shape"),
    ("vowels", _CAPITAL_VOWELS, _CAPITAL_CONSONANTS, "vowel"),
    ("consonants", _CAPITAL_CONSONANTS, _CAPITAL_VOWELS, "consonant"),
    ("odd", _ODD, _EVEN),
    ("even", _EVEN, _ODD, "even number"),
)

# Each is a scale of two or three words, with the things that show the word. Where a picture makes sense only
# by comparison, those in the same place belong side by side.
_OPPOSITES = (
    {"big": "big ball, elephant, whale, bus", "small": "small ball, ant, ladybug, key"},
    {"tall": "tall tree, giraffe", "short": "short tree, rabbit"},
    {"long": "long pencil, snake", "short": "short pencil, caterpillar"},
    {"fat": "fat cat", "thin": "thin cat"},
    {"thick": "thick book", "thin": "thin book"},
    {"heavy": "elephant, truck, rock, sofa", "light": "feather, balloon, leaf, butterfly"},
    {"fast": "aeroplane, rocket, horse, car", "slow": "snail, turtle, earthworm, caterpillar"},
    {"wet": "wet shirt, rain, water, wave", "dry": "dry shirt, desert, log, brick"},
    {"hot": "fire, sun, cup, noodles", "cold": "ice, ice cream, snowman, snowflake"},
    {"hard": "rock, brick, hammer, key", "soft": "pillow, teddy bear, feather, wool"},
    {"rough": "rock, pineapple, log, brick", "smooth": "egg, mirror, balloon, apple"},
    {"sweet": "cake, lollipop, chocolate, honey, ice cream", "salty": "salt, chips, cheese"},
    {"sour": "lemon, tamarind, raw mango", "bitter": "bitter gourd, coffee beans, fenugreek"},
    {"happy": "smiling face, laughing face, smiling cat", "sad": "sad face, crying face, crying cat"},
    {"float": "boat, leaf, ball, log", "sink": "rock, key, anchor, coin"},
    {"raw": "raw mango, raw banana, raw tomato", "ripe": "mango, banana, tomato"},
    {"seeded": "papaya, watermelon, guava, pomegranate", "seedless": "banana, pineapple"},
    {"pulses": "beans, chickpeas", "grains": "wheat, rice, corn"},
    {"full": "full glass", "half": "half glass", "empty": "empty glass"},
    {"in": "ball in box", "out": "ball out of box"},
    {"above": "ball above table", "under": "ball under table"},
    {"up": "arrow up", "down": "arrow down"},
    {"left": "left", "right": "right"},
    {"near": "near house", "far": "far house"},
    {"high": "high bird", "low": "low bird"},
    {"open": "open door", "closed": "closed door"},
    {"front": "teddy front", "back": "teddy back"},
    {"one": "one apple", "many": "many apples"},
    {"few": "few apples", "many": "many apples"},
    {"singular": "one apple", "plural": "many apples"},
    {"more": "more balls", "less": "fewer balls"},
)
_OPPOSITE_SPELLINGS = {"salt": "salty", "solty": "salty", "close": "closed", "pluse": "pulses",
                       "pulse": "pulses", "grain": "grains"}


def _sides(shown):
    return tuple(
        Group(word, members, sum((others for other, others in shown.items() if other != word), ()))
        for word, members in shown.items()
    )


OPPOSITES = tuple(_sides({word: things(names) for word, names in scale.items()}) for scale in _OPPOSITES)

GROUPS = {word: Group(word, members, outsiders) for word, members, outsiders, *_ in _GROUPS}
_BY_SPELLING = {plain(spelling): GROUPS[word] for word, _, _, *others in _GROUPS
                for spelling in (word, *others)}


def find_opposites(words):
    """The sides that these words name, in their order, if all are of one scale or are colours; else None."""
    words = [_OPPOSITE_SPELLINGS.get(word, word) for word in words]
    if len(words) > 1 and all(word in COLOURS for word in words):
        return _sides({word: COLOURS[word].things for word in words})
    for sides in OPPOSITES:
        by_word = {side.word: side for side in sides}
        if all(word in by_word for word in words):
            return tuple(by_word[word] for word in words)
    return None


def find_group(spelling):
    """The group of this word or spelling, or None. One side of an opposite ("wet") is a group too."""
    sides = find_opposites([plain(spelling)])
    return _BY_SPELLING.get(plain(spelling), sides[0] if sides else None)
