"""The English of titles and questions."""

_UNCOUNTED = ("spinach", "ginger", "jasmine", "peas", "grapes")


def is_countable(thing):
    return thing.word not in _UNCOUNTED


def plural(thing):
    word = thing.word
    if not is_countable(thing) or word == "fish":
        return word
    if word.endswith("y") and word[-2] not in "aeiou":
        return word[:-1] + "ies"
    takes_e = word.endswith(("s", "ch", "sh", "x")) or word.endswith("o") and not word.endswith("oo")
    return word + ("es" if takes_e else "s")
