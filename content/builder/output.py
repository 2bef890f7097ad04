"""The output folder. A record inside it holds the fingerprint of each file's recipe."""

import json
import sys
import time
from concurrent.futures import ThreadPoolExecutor, as_completed

from kit.tools import ContentError

RECORD = ".record.json"


class Output:
    def __init__(self, folder):
        self._folder = folder
        try:
            record = json.loads((folder / RECORD).read_text())
            self._sources, self._made = record["sources"], record["files"]
        except (OSError, ValueError, KeyError):
            self._sources, self._made = None, {}

    def is_made_from(self, sources):
        return self._sources == sources and self._present().issuperset(self._made)

    def make(self, recipes, jobs):
        """Renders the files that are missing or whose recipe has changed."""
        self._folder.mkdir(parents=True, exist_ok=True)
        present = self._present()
        wanted = {name: recipe.fingerprint() for name, recipe in recipes.items()}
        due = [name for name in recipes if name not in present or self._made.get(name) != wanted[name]]

        # Struck off first, so that a build that is killed leaves no half-written file on record.
        self._sources = None
        self._made.update(dict.fromkeys(due))
        self._save()

        progress = Progress(len(due))
        pool = ThreadPoolExecutor(max(jobs, 1))
        try:
            for job in as_completed([pool.submit(self._render, name, recipes[name]) for name in due]):
                name = job.result()
                self._made[name] = wanted[name]
                progress.advance()
        finally:
            pool.shutdown(cancel_futures=True)
            self._save()
        progress.finish(len(recipes))

    def complete(self, names, sources):
        """Removes what earlier builds made beyond `names`, and notes that the folder is up to date."""
        for name in self._made.keys() - names:
            (self._folder / name).unlink(missing_ok=True)
            del self._made[name]
        self._sources = sources
        self._save()

    def _render(self, name, recipe):
        try:
            (self._folder / name).write_bytes(recipe.render(name))
        except ContentError as error:
            raise ContentError(f'"{name}": {error}') from error
        return name

    def _present(self):
        return {path.name for path in self._folder.iterdir()}

    def _save(self):
        record = {"sources": self._sources, "files": self._made}
        (self._folder / RECORD).write_text(json.dumps(record, indent=0, sort_keys=True))


class Progress:
    """One line that counts up on a terminal; a line every few seconds in a log."""

    def __init__(self, total):
        self._total = total
        self._done = 0
        self._started = self._shown = time.monotonic()
        self._interval, self._line_end = (0.1, "\r") if sys.stdout.isatty() else (5.0, "\n")

    def advance(self):
        self._done += 1
        if time.monotonic() - self._shown >= self._interval:
            self._shown = time.monotonic()
            print(f"content: {self._done} of {self._total}", end=self._line_end, flush=True)

    def finish(self, files):
        print(f"content: made {self._done} of {files} files in {time.monotonic() - self._started:.1f} s")
