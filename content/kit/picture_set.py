"""The flat picture set (Microsoft's Fluent Emoji, MIT), fetched once into build/downloads."""

import base64
import difflib
import functools
import hashlib
import json
import tarfile

from kit.tools import PROJECT, ContentError, run

PACKAGE = "@iconify-json/fluent-emoji-flat@1.2.6"
ARCHIVE = PROJECT / "build" / "downloads" / "iconify-json-fluent-emoji-flat-1.2.6.tgz"
SHA512 = "RY47RgPb47fYUiyrA64sIOL0+UU02s29sXpNBbIQRBUlPlfNFTKUmZDERGuxDs/7yNGWqQYvuaSYM1M4fRXlUw=="
SIDE = 32


def _is_fetched():
    return ARCHIVE.exists() and hashlib.sha512(ARCHIVE.read_bytes()).digest() == base64.b64decode(SHA512)


def _fetch():
    print(f"content: fetching {PACKAGE}", flush=True)
    ARCHIVE.parent.mkdir(parents=True, exist_ok=True)
    run("npm", "pack", "--ignore-scripts", PACKAGE, folder=ARCHIVE.parent)
    if not _is_fetched():
        raise ContentError(f"{ARCHIVE.name} does not match its checksum")


@functools.cache
def _icons():
    if not _is_fetched():
        _fetch()
    with tarfile.open(ARCHIVE) as archive:
        return json.load(archive.extractfile("package/icons.json"))["icons"]


def names():
    return _icons().keys()


def art_of(name):
    """The named picture, in a square of `SIDE` units."""
    if name not in _icons():
        close = ", ".join(difflib.get_close_matches(name, names())) or "none"
        raise ContentError(f'the picture set has no "{name}" (close names: {close})')
    icon = _icons()[name]
    width, height = icon.get("width", SIDE), icon.get("height", SIDE)
    if (width, height) == (SIDE, SIDE):
        return icon["body"]
    return f'<svg width="{SIDE}" height="{SIDE}" viewBox="0 0 {width} {height}">{icon["body"]}</svg>'
