#!/usr/bin/env python3
"""Makes the app's sample pictures, sounds, fonts and data lists. README.md says how to add to them."""

import argparse
import os
import sys
from pathlib import Path

from builder import modules
from builder.output import Output
from kit.tools import PROJECT, ContentError


def parse_arguments():
    cores = int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count() or 1)
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, default=PROJECT / "build" / "content",
                        help="the folder to fill")
    parser.add_argument("--jobs", "-j", type=int, default=cores, help="files to make at a time")
    parser.add_argument("--only", metavar="TEXT", help="make only the files of modules whose name holds TEXT")
    return parser.parse_args()


def build(arguments):
    output = Output(arguments.output)
    sources = modules.fingerprint_of_sources()
    if output.is_made_from(sources):
        print("content: up to date")
        return
    content = modules.describe_all(modules.find())
    if arguments.only:
        output.make(content.recipes_of(arguments.only), arguments.jobs)
    else:
        output.make(content.recipes, arguments.jobs)
        output.complete(content.recipes, sources)


if __name__ == "__main__":
    try:
        build(parse_arguments())
    except ContentError as error:
        sys.exit(f"content: error: {error}")
