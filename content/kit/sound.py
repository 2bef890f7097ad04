"""Recipes for voices and for synthesised effects and music, all as Ogg Vorbis."""

import math
import random
import re
from array import array
from dataclasses import dataclass

from kit.fonts import is_devanagari
from kit.tools import ContentError, Recipe, run

RATE = 22050
_WAV_HEADER = 44

# The phonemes of the words and letters that espeak-ng would get wrong.
_PRONOUNCED = {"lives": "l'Ivz", "litchi": "l'i:tSi", "litchis": "l'i:tSiz", "dhol": "d'oUl",
               "damru": "d'Vmru:", "tabla": "t'Vbla:", "fenugreek": "f'Enju:gri:k",
               "ई": "'i:", "ऊ": "'u:", "अं": "'VN", "ण": "n.'@"}


def _encode(samples, peak):
    """Scales the samples so that the loudest reaches `peak`. The fixed serial keeps the bytes the same."""
    gain = peak * 32767 / (max(map(abs, samples)) or 1)
    raw = array("h", [int(sample * gain) for sample in samples]).tobytes()
    return run("oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=3",
               "--serial=1", "-", feed=raw)


@dataclass(frozen=True)
class Voice(Recipe):
    """Words, spoken slowly. Phonemes in espeak-ng's notation go between [[ and ]]."""

    words: str
    language: str = "en"  # British; as "en-gb" it would ignore the variant
    speed: int = 130
    pitch: int = 62

    def render(self, name):
        wave = run("espeak-ng", "--stdout", "-z", "-v", f"{self.language}+f3", "-s", self.speed,
                   "-p", self.pitch, feed=self.words.encode())
        samples = array("h", wave[_WAV_HEADER:])
        if not any(samples):
            raise ContentError(f'espeak-ng says nothing for "{self.words}"')
        return _encode(samples + array("h", [0] * (RATE // 20)), 0.85)


def voice(words, **manner):
    """In Hindi when the words are in Devanagari, otherwise in English."""
    respelt = re.sub(r"[^ .,!?]+", lambda word: _respelt(word[0]), words)
    return Voice(respelt, "hi" if is_devanagari(words) else "en", **manner)


def _respelt(word):
    return f"[[{_PRONOUNCED[word]}]]" if word in _PRONOUNCED else word


# The strength of each partial, by its multiple of the pitch, and how fast the sound dies away.
_TIMBRES = {
    "bell": ({1: 1, 2: 0.3, 3: 0.12, 4.01: 0.06}, 4.0),
    "marimba": ({1: 1, 4: 0.12}, 5.5),
    "pluck": ({1: 1, 2: 0.45, 3: 0.22, 4: 0.1}, 5.0),
    "flute": ({1: 1, 2: 0.15, 3: 0.05}, 0.8),
    "noise": ({}, 5.0),
    "wind": ({}, 0.0),
}


def hertz(pitch):
    """Of a number, or of a note's name such as "C5" or "F#4"."""
    if not isinstance(pitch, str):
        return pitch
    semitone = "C D EF G A B".index(pitch[0]) + pitch.count("#") + 12 * int(pitch[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


@dataclass(frozen=True)
class Note:
    """For "noise" (a burst) and "wind" (a swell), the pitch is how bright the hiss is."""

    start: float
    pitch: str | float
    length: float = 0.4
    timbre: str = "marimba"
    volume: float = 1.0
    slide_to: str | float | None = None

    def samples(self):
        partials, decay = _TIMBRES[self.timbre]
        count = int(self.length * RATE)
        attack, release = (count / 2, count / 2) if self.timbre == "wind" else (0.005 * RATE, count / 5)
        first, last = hertz(self.pitch), hertz(self.slide_to or self.pitch)
        steps = (2 * math.pi * first * (last / first) ** (index / count) / RATE for index in range(count))
        wave = _tone(steps, partials.items()) if partials else _hiss(steps)
        return [value * self.volume * math.exp(-decay * index / count)
                * min(1, index / attack, (count - index) / release) for index, value in enumerate(wave)]


def _tone(steps, partials):
    phase = 0.0
    for step in steps:
        phase += step
        yield sum(strength * math.sin(phase * multiple) for multiple, strength in partials)


def _hiss(steps):
    dice, level = random.Random(1), 0.0
    for step in steps:
        level += (dice.uniform(-2, 2) - level) * (1 - math.exp(-step))
        yield level


@dataclass(frozen=True)
class Effect(Recipe):
    notes: tuple
    peak: float
    loop: float | None

    def render(self, name):
        length = self.loop or max(note.start + note.length for note in self.notes) + 0.02
        mixed = [0.0] * int(length * RATE)
        for note in self.notes:
            for index, value in enumerate(note.samples(), int(note.start * RATE)):
                mixed[index % len(mixed)] += value
        return _encode(mixed, self.peak)


def effect(*notes, peak=0.5, loop=None):
    """Notes, or lists of them, mixed. With `loop` it lasts that many seconds and its tails wrap round."""
    flat = tuple(note for item in notes for note in ([item] if isinstance(item, Note) else item))
    for note in flat:
        if note.timbre not in _TIMBRES:
            raise ContentError(f'there is no timbre "{note.timbre}", only {", ".join(_TIMBRES)}')
    return Effect(flat, peak, loop)


def melody(pitches, beat, start=0.0, length=0.4, timbre="marimba", volume=1.0):
    """One note to a beat, from a text such as "C5 E5 - G5", where "-" is a rest."""
    return [Note(start + index * beat, pitch, length, timbre, volume)
            for index, pitch in enumerate(pitches.split()) if pitch != "-"]
