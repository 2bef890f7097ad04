"""Files that many modules want. Each call returns the file's name; the file is made once."""

import hashlib
import re

from kit import sound
from kit.files import picture
from kit.things import silhouette, thing


def _stem(text):
    """Readable where it can be, and never the same for two texts, even where file names ignore case."""
    if re.fullmatch(r"[a-z0-9-]{1,40}", text):
        return text
    readable = "" if text.lstrip().startswith("<") else "-".join(re.findall(r"[a-z0-9]+", text.lower()))[:30]
    return f"{readable}_{hashlib.sha256(text.encode()).hexdigest()[:8]}"


def thing_picture(content, source, size):
    return content.share(f"thing_{_stem(source)}_{size}.png",
                         picture(size, size, thing(source, size / 2, size / 2, size)))


def shadow_picture(content, source, size):
    return content.share(f"shadow_{_stem(source)}_{size}.png",
                         picture(size, size, silhouette(source, size / 2, size / 2, size)))


def spoken(content, words):
    """In English or Hindi; phonemes go between [[ and ]]."""
    return content.share(f"say_{_stem(words)}.ogg", sound.voice(words))
