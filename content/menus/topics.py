"""The demo school's subjects and topics in teaching order, and the subtopics put together by hand."""

from dataclasses import dataclass

from kit.palette import BLUE, GOLD, RED
from kit.svg import circle, polygon, rect

# In small letters, since the report's islands show no capitals. The order gives each its island.
SUBJECTS = LANGUAGE, MATHS, WORLD = "language", "maths", "our world"


@dataclass(frozen=True)
class Lettering:
    """An icon that is a letter, a number or a word. Any other icon is a source for `kit.things`."""

    words: str


@dataclass(frozen=True)
class Topic:
    """`sets` gives for each subtopic the names of its things, groups and sides of opposites; the first is its
    icon. "[bird]" stands for the birds that no set names. Letters, numbers and colours need no set."""

    subject: str
    name: str
    icon: object
    sets: dict | None = None


LETTER_RUNS = ("A-I", "J-R", "S-Z")
HINDI_RUNS = ("क-झ", "ट-न", "प-व", "श-श्र")
TENS = ("0-10", *(f"{ten + 1}-{ten + 10}" for ten in range(10, 100, 10)))


def _series(subject, name, runs, icon=None):
    return [Topic(subject, f"{name} {run}", icon or Lettering(run)) for run in runs]


_SMALL_RUNS = [run.lower() for run in LETTER_RUNS]
_SHAPES = polygon([(16, 2), (24, 15), (8, 15)], GOLD, 1) + circle(8, 24, 7, RED) + rect(18, 17, 13, 13, BLUE)

TOPICS = (
    Topic(LANGUAGE, "Ready to write", "pencil"),
    *_series(LANGUAGE, "Capital letters", LETTER_RUNS),
    *_series(LANGUAGE, "Small letters", _SMALL_RUNS),
    *_series(LANGUAGE, "Letter sounds", _SMALL_RUNS, "speaker-high-volume"),
    Topic(LANGUAGE, "All the letters", Lettering("A-Z"), {"Vowels, consonants": "vowels, consonants"}),
    Topic(LANGUAGE, "Sight words", "open-book"),
    Topic(LANGUAGE, "Making words", "memo"),
    Topic(LANGUAGE, "Hindi vowels", Lettering("अ-अः")),
    *_series(LANGUAGE, "Hindi letters", HINDI_RUNS),

    Topic(MATHS, "Comparing", "balance-scale", {
        "Big and small": "big, small",
        "Tall, long and short": "tall, long, short",
        "Fat, thick and thin": "fat, thick, thin",
        "Heavy and light": "light, heavy",
        "Full and empty": "half, full, empty",
        "One and many": "many, one, few, singular, plural",
        "More and less": "more, less",
    }),
    Topic(MATHS, "Where is it?", "compass", {
        "In and out": "in, out",
        "Up and down": "up, down",
        "Above and under": "above, under",
        "Front and back": "front, back",
        "Near and far": "near, far",
        "Which way?": "right, left, straight",
    }),
    Topic(MATHS, "Shapes", _SHAPES),
    Topic(MATHS, "Solids", "ice"),
    *_series(MATHS, "Numbers", TENS),
    Topic(MATHS, "Number names", Lettering("one")),
    Topic(MATHS, "Counting", "abacus", {"Odd and even": "even, odd"}),
    Topic(MATHS, "Number order", "ladder"),

    Topic(WORLD, "My body", "child-medium", {
        "Face and senses": "smiling face, my face, sense organs",
        "Eyes": "eyes",
        "Ears": "ear",
        "Nose": "nose",
        "Mouth and tongue": "mouth, tongue",
        "Head to toe": "head, my body, [body part]",
        "Hands and arms": "hand, arm",
        "Legs": "leg",
        "Inside my body": "organs, more organs, [organ]",
    }),
    Topic(WORLD, "Home and people", "house-with-garden", {
        "My family": "family, [family], [person]",
        "My home": "house, bedroom, living room, kitchen, bathroom, [household]",
        "Things we use": "wood, pairs, school things, [school], [toy], [object]",
        "Music": "musical instruments, [instrument]",
        "People who help": "community helpers, [helper]",
    }),
    Topic(WORLD, "Colours", "artist-palette"),
    Topic(WORLD, "Fruit", "red-apple", {
        "Apple and pear": "apple, pear",
        "Mango and banana": "mango, banana",
        "Papaya and chikoo": "papaya, chikoo",
        "Grapes and berries": "grapes, strawberry, blueberry",
        "Citrus fruit": "orange, lemon, sweet lime",
        "Big fruit": "watermelon, muskmelon, pineapple, coconut",
        "Fruit with a stone": "cherry, peach, plum, litchi",
        "Fruit full of seeds": "pomegranate, guava, kiwi, fig, custard apple, [fruit]",
        "Sorting fruit": "raw, ripe, seeded, seedless",
    }),
    Topic(WORLD, "Vegetables", "broccoli", {
        "Under the ground": "carrot, potato, onion, underground vegetables",
        "For a salad": "tomato, cucumber, salad vegetables",
        "Leafy vegetables": "cabbage, spinach, coriander, mint, fenugreek, leafy vegetables",
        "Peas and pods": "peas, lady finger",
        "Gourds": "bottle gourd, bitter gourd",
        "For the pot": "brinjal, capsicum, cauliflower, [vegetable]",
    }),
    Topic(WORLD, "Food and taste", "curry-rice", {
        "Sweet and salty": "sweet, salty",
        "Sour and bitter": "sour, bitter",
        "Spices": "spices, [spice]",
        "Everyday food": "milk products, pulses, grains, [food]",
    }),
    Topic(WORLD, "Plants", "potted-plant", {
        "Parts of a plant": "plant, parts of a plant, [plant part], petal",
        "Rose and sunflower": "rose, sunflower",
        "Garden flowers": "hibiscus, marigold, jasmine",
        "Lotus, lily, orchid": "lotus, lily, orchid, [flower]",
    }),
    Topic(WORLD, "Animals", "paw-prints", {
        "Pets": "dog, cat",
        "Farm animals": "cow, buffalo, goat, horse, animals around us",
        "Wild animals": "lion, tiger, elephant, [animal]",
        "Water animals": "fish, [sea animal]",
    }),
    Topic(WORLD, "Birds", "bird", {
        "Birds around us": "parrot, pigeon, crow, sparrow",
        "Farm birds": "hen, chick, duck",
        "Wild birds": "peacock, eagle, ostrich, [bird]",
    }),
    Topic(WORLD, "Little creatures", "lady-beetle", {
        "In the garden": "butterfly, honeybee, ladybug, grasshopper, [insect]",
        "In the house": "ant, spider, mosquito, cockroach",
    }),
    Topic(WORLD, "Vehicles", "automobile", {
        "Car, cycle, scooter": "cycle, car, scooter, private vehicles",
        "Rides we share": "bus, auto rickshaw, taxi, public vehicles",
        "On the road": "truck, van, road transport, [vehicle]",
        "Rail, air and water": "train, rail transport, aeroplane, air transport, boat",
    }),
    Topic(WORLD, "Seasons and nature", "rainbow", {
        "Rainy season": "rainy season, umbrella, rainy day creatures, [small creature]",
        "Winter": "winter, sweater, gloves",
        "Summer": "summer, sun",
        "Land and sky": "landforms, sky, [nature]",
    }),
    Topic(WORLD, "Opposites", "left-right-arrow", {
        "Happy and sad": "happy, sad",
        "Hot and cold": "hot, cold",
        "Wet and dry": "wet, dry",
        "Hard and soft": "soft, hard",
        "Rough and smooth": "rough, smooth",
        "Open and closed": "open, closed",
        "Fast and slow": "slow, fast",
        "Float and sink": "float, sink",
    }),
)
