#!/usr/bin/env python3
"""The layers' check refuses two folders of one area that include each other, the area's root folder among them: a
small tree per case, checked by scripts/check_layers.py."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check_layers.py"

# An area whose root gathers its folders and whose folders stand on shared/.
BASE = {
    "features/a/a_pages.cpp": '#include "features/a/list/list_state.h"\n#include "features/a/shared/meta.h"\n',
    "features/a/list/list_state.h": '#include "features/a/shared/meta.h"\n',
    "features/a/list/list_state.cpp": '#include "list_state.h"\n#include "moc_list_state.cpp"\n',
    "features/a/shared/meta.h": "",
    "features/a/shared/deep/cell.h": '#include "features/a/shared/meta.h"\n',
}


def run(files):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(CHECK), "--root", str(root), "features"], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckLayersTest(unittest.TestCase):
    def test_a_root_that_gathers_and_folders_on_shared_pass(self):
        code, out = run(BASE)
        self.assertEqual(code, 0, out)

    def test_each_loop_of_two_folders_is_refused(self):
        # case -> (files added to the base, the folders named in the fault)
        cases = {
            "a folder includes the root back": (
                {"features/a/list/list_filters.cpp": '#include "features/a/a_pages.h"\n', "features/a/a_pages.h": ""},
                "its root folder includes list/",
            ),
            "a folder includes the root back by a bare name": (
                {"features/a/list/list_filters.cpp": '#include "a_pages.h"\n', "features/a/a_pages.h": ""},
                "its root folder includes list/",
            ),
            "the root includes a folder by a bare name that includes it back": (
                {"features/a/a_tours.cpp": '#include "cell.h"\n', "features/a/shared/deep/cell.cpp": '#include "features/a/a_tours.h"\n',
                 "features/a/a_tours.h": ""},
                "its root folder includes shared/",
            ),
            "two sub-folders": (
                {"features/a/shared/meta.cpp": '#include "features/a/list/list_state.h"\n'},
                "list/ includes shared/",
            ),
            "a folder of a sub-folder counts as the sub-folder": (
                {"features/a/shared/deep/cell.cpp": '#include "features/a/list/list_state.h"\n'},
                "list/ includes shared/",
            ),
        }
        for case, (files, named) in cases.items():
            with self.subTest(case):
                code, out = run({**BASE, **files})
                self.assertEqual(code, 1, out)
                self.assertIn(named, out)
                self.assertIn("1 pair(s)", out)

    def test_another_area_s_folders_are_no_loop(self):
        files = {"features/b/b_pages.cpp": '#include "features/a/list/list_state.h"\n', "features/a/list/x.cpp": '#include "features/b/b_pages.h"\n',
                 "features/b/b_pages.h": ""}
        code, out = run({**BASE, **files})
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
