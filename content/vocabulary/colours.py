"""The ten colours that the worksheets teach."""

from dataclasses import dataclass

from vocabulary.nouns import things


@dataclass(frozen=True)
class Colour:
    word: str
    paint: str
    things: tuple  # whose pictures are plainly of this colour


COLOURS = {
    word: Colour(word, paint, things(names))
    for word, paint, names in (
        ("red", "#e8272b", "apple, strawberry, cherry, tomato, rose, chilli"),
        ("yellow", "#ffd92e", "banana, lemon, star, chick, sunflower"),
        ("blue", "#1f7fe8", "blueberry, bluebird, fish, jeans, water, book"),
        ("green", "#2fb344", "leaf, cabbage, peas, cucumber, frog, spinach"),
        ("orange", "#ff8a1f", "orange, carrot, pumpkin, marigold"),
        ("purple", "#8d45c0", "grapes, brinjal, orchid, plum"),
        ("black", "#26262b", "crow, black cap, ant, spider"),
        ("white", "#ffffff", "milk, jasmine, radish, tooth, white circle"),
        ("pink", "#ff8fbe", "flamingo, pig, lotus, soap"),
        ("brown", "#8b5a34", "chikoo, log, coffee beans, tamarind, horse"),
    )
}
