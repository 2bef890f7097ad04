"""The build refuses a layer that reaches past what it may see: an include that climbs with "../", and a call
into a library above it or beside it. Each case builds two small archives and runs the build's own check."""

import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECK = ROOT / "cmake" / "check_layers.cmake"


def archive(folder, name, code):
    source, objects = folder / f"{name}.cpp", folder / f"{name}.o"
    source.write_text(code)
    subprocess.run(["c++", "-c", str(source), "-o", str(objects)], check=True)
    subprocess.run(["ar", "rcs", str(folder / f"lib{name}.a"), str(objects)], check=True)
    return folder / f"lib{name}.a"


def check(lower_code, upper_code, source_line="#include \"lower/a.h\""):
    """The check's complaint, or None when it passes: `upper` may call `lower`, not the other way."""
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        (folder / "src").mkdir()
        (folder / "src" / "a.cpp").write_text(source_line + "\n")
        lower, upper = archive(folder, "lower", lower_code), archive(folder, "upper", upper_code)
        plan = folder / "plan.cmake"
        plan.write_text(f'set(ARCHIVES "lower={lower}\nupper={upper}\n")\nset(BELOW "upper:lower")\n')
        run = subprocess.run(["cmake", "-DNM=nm", f"-DPLAN={plan}", f"-DSOURCES={folder / 'src'}",
                              f"-DSTAMP={folder / 'stamp'}", "-P", str(CHECK)], capture_output=True, text=True)
        return None if run.returncode == 0 and (folder / "stamp").exists() else run.stderr


class Layers(unittest.TestCase):
    def test_a_call_downwards_passes(self):
        self.assertIsNone(check("int below() { return 1; }", "int below(); int above() { return below(); }"))

    def test_a_call_upwards_is_refused_by_name(self):
        complaint = check("int above(); int below() { return above(); }", "int above() { return 2; }")
        self.assertIn("lower calls upper: above()", complaint)

    def test_an_inline_function_that_both_define_is_no_call(self):
        inline = "inline int shared(int x) { return x + 1; } int (*keep)(int) = shared;"
        self.assertIsNone(check(inline, inline.replace("keep", "hold")))

    def test_an_include_that_climbs_is_refused(self):
        for line in ['#include "../menus/grade.h"', '  #  include "./here.h"']:
            complaint = check("int below() { return 1; }", "int above() { return 2; }", line)
            self.assertIn("a.cpp: " + line, complaint)


if __name__ == "__main__":
    unittest.main()
