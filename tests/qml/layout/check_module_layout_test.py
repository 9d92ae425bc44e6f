#!/usr/bin/env python3
"""Runs the module layout checks over small fixture modules, each with one kind of fault, and
over a well-formed one. Usage: check_module_layout_test.py CHECKER FIXTURES_DIR"""
import os
import subprocess
import sys

# (what, check, fixture, not-landed list or None, expected: None to pass, else parts of the output)
CASES = [
    ("well-formed module", "basenames", "good", None, None),
    ("well-formed navigation", "navigation", "good", "good/not_landed.txt", None),
    ("well-formed page types", "page-types", "good", None, None),
    ("one basename twice", "basenames", "duplicate_basename", None,
     ["content/views/Home/Cards/Card.qml: type Card is also defined by content/components/Card/Card.qml"]),
    ("a source that names no file", "navigation", "bad_navigation", None,
     ['content/views/Home/Home.qml: pagesLoader.navigate("views/Hom/Home.qml")',
      'content/components/Tile.js: pagesLoader.navigate("../content/views/Home/Home.qml.qml")']),
    ("a page named before it is built, unlisted", "navigation", "good", None,
     ['pagesLoader.navigate("views/Later/Later") names no file']),
    ("a listed page that landed", "navigation", "good", "good/landed.txt",
     ['"views/Game/Game" has landed']),
    ("a listed page that nothing names", "navigation", "good", "good/unnamed.txt",
     ['nothing navigates to "views/Nowhere/Nowhere"']),
    ("a page's section used by another page and by Shared", "page-types", "cross_page_type", None,
     ["content/views/Home/Home.qml:4: uses GameHeader, which only views/Game/ defines",
      "content/views/Shared/Banner.qml:4: uses GameHeader"]),
]


def main(checker, fixtures):
    failures = []
    for what, check, fixture, listed, expected in CASES:
        command = [sys.executable, checker, check, os.path.join(fixtures, fixture)]
        if listed:
            command += ["--not-landed", os.path.join(fixtures, listed)]
        run = subprocess.run(command, capture_output=True, text=True)
        if expected is None:
            if run.returncode != 0:
                failures.append(f"{what}: refused:\n{run.stdout}{run.stderr}")
            continue
        if run.returncode != 1:
            failures.append(f"{what}: exit {run.returncode}, expected 1:\n{run.stdout}{run.stderr}")
            continue
        for part in expected:
            if part not in run.stdout:
                failures.append(f"{what}: output lacks {part!r}:\n{run.stdout}")
        if run.stdout.count("\n") != len(expected):
            failures.append(f"{what}: {len(expected)} faults expected:\n{run.stdout}")
    for failure in failures:
        print(failure)
    print(f"{len(CASES) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
