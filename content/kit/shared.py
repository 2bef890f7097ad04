"""Files that many modules want. Each call returns the file's name; the file is made once."""

import re

from kit import sound
from kit.files import picture
from kit.things import thing
from kit.tools import digest


def _stem(text):
    """Readable where it can be, and never the same for two texts, even where file names ignore case."""
    if re.fullmatch(r"[a-z0-9-]{1,40}", text):
        return text
    readable = "" if text.lstrip().startswith("<") else "-".join(re.findall(r"[a-z0-9]+", text.lower()))[:30]
    return f"{readable}_{digest(text, 8)}"


def by_its_art(content, stem, recipe):
    """A picture named after what it shows, so that all who draw the same one share a file."""
    return content.share(f"{stem}_{digest(repr(recipe))}.png", recipe)


def thing_picture(content, source, size):
    return content.share(f"thing_{_stem(source)}_{size}.png",
                         picture(size, size, thing(source, size / 2, size / 2, size)))


def spoken(content, words):
    """In English or Hindi; phonemes go between [[ and ]]."""
    return content.share(f"say_{_stem(words)}.ogg", sound.voice(words))
