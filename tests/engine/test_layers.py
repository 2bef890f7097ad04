"""The build refuses a layer that reaches past what it may see: an include that climbs with "../", an activity
that includes the run's shared state, a call into a library above it or beside it, and one family's header in
another's code. Each check of the build's own builds two small archives and runs it; the families' includes are
compiled as the build compiles them."""

import json
import shlex
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECK = ROOT / "cmake" / "check_layers.cmake"
COMMANDS = ROOT / "build" / "compile_commands.json"


def archive(folder, name, code):
    source, objects = folder / f"{name}.cpp", folder / f"{name}.o"
    source.write_text(code)
    subprocess.run(["c++", "-c", str(source), "-o", str(objects)], check=True)
    subprocess.run(["ar", "rcs", str(folder / f"lib{name}.a"), str(objects)], check=True)
    return folder / f"lib{name}.a"


def check(lower_code, upper_code, source_line="#include \"lower/a.h\"", source="a.cpp"):
    """The check's complaint, or None when it passes: `upper` may call `lower`, not the other way."""
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        (folder / "src" / source).parent.mkdir(parents=True)
        (folder / "src" / source).write_text(source_line + "\n")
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

    def test_a_template_that_only_the_layer_above_defines_is_a_call(self):
        lower = "template <class T> int twice(T); int below() { return twice(1); }"
        upper = "template <class T> int twice(T x) { return 2 * x; } int (*hold)(int) = twice<int>;"
        self.assertIn("lower calls upper: int twice<int>(int)", check(lower, upper))

    def test_an_activity_that_includes_the_shared_state_is_refused(self):
        line = '#include "app/shared_state/shared_state.h"'
        complaint = check("int below() { return 1; }", "int above() { return 2; }", line, "activities/x/a.cpp")
        self.assertIn("src/activities/x/a.cpp: " + line, complaint)
        self.assertIsNone(check("int below() { return 1; }", "int above() { return 2; }", line, "menus/a.cpp"))

    def test_an_include_that_climbs_is_refused(self):
        for line in ['#include "../menus/grade.h"', '  #  include "./here.h"']:
            complaint = check("int below() { return 1; }", "int above() { return 2; }", line)
            self.assertIn("a.cpp: " + line, complaint)


def compiled_in_family(family, include):
    """What the compiler says of an include in a source of that family, compiled as the build compiles it."""
    entries = json.loads(COMMANDS.read_text())
    entry = next(it for it in entries if f"/src/activities/{family}/" in it["file"])
    words = shlex.split(entry["command"])
    with tempfile.TemporaryDirectory() as temporary:
        source = Path(temporary) / "probe.cpp"
        source.write_text(f'#include "{include}"\n')
        kept = [word for word in words[1:] if word.startswith(("-I", "-isystem", "-std", "-D"))]
        run = subprocess.run([words[0], *kept, "-fsyntax-only", str(source)], capture_output=True, text=True,
                             cwd=entry["directory"])
        return run.returncode, run.stderr


@unittest.skipUnless(COMMANDS.exists(), "the build has not been configured")
class Families(unittest.TestCase):
    def test_another_familys_header_does_not_compile(self):
        status, complaint = compiled_in_family("action", "activities/numbers/seashow_balance.h")
        self.assertNotEqual(status, 0)
        self.assertIn("activities/numbers/seashow_balance.h: No such file or directory", complaint)

    def test_common_and_its_own_family_compile(self):
        for include in ("activities/common/drag.h", "activities/action/tree_jump.h"):
            self.assertEqual(compiled_in_family("action", include)[0], 0, include)


if __name__ == "__main__":
    unittest.main()
