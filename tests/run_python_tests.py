#!/usr/bin/env python3
"""Runs the Python tests of one folder below tests/, and ends on the line that ./test adds up."""

import sys
import unittest
from pathlib import Path

TESTS = Path(__file__).resolve().parent

if __name__ == "__main__":
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(TESTS.parent / "content"))
    folder = sys.argv[1]
    result = unittest.TextTestRunner(buffer=True).run(unittest.defaultTestLoader.discover(str(TESTS / folder)))
    failed = len(result.failures) + len(result.errors)
    print(f"{folder}: {max(result.testsRun - failed, 0)} passed, {failed} failed")
    sys.exit(0 if result.testsRun and not failed else 1)
