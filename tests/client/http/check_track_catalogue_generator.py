#!/usr/bin/env python3
"""Runs the usage-event catalogue's generator over small data files: each malformed one must be
refused with a message that names its fault, the well-formed ones must pass and compile-ready
text must come out. Usage: check_track_catalogue_generator.py GENERATOR WORK_DIR"""
import json
import os
import subprocess
import sys


def event(**changes):
    base = {"member": "A", "type": "click", "eventId": "a.b", "required": [],
            "optional": [["x", "UInt"]]}
    base.update(changes)
    return {key: value for key, value in base.items() if value is not None}


CASES = [
    # (what, data file text, expected: a part of the message, or None for success)
    ("not JSON", '{"events": [', "cannot read"),
    ("no events", json.dumps({"events": []}), "non-empty list"),
    ("missing key", json.dumps({"events": [event(optional=None)]}), "missing keys ['optional']"),
    ("unknown key", json.dumps({"events": [event(group="x")]}), "unknown keys ['group']"),
    ("bad member", json.dumps({"events": [event(member="A-B")]}), "not an enumeration member"),
    ("empty id", json.dumps({"events": [event(eventId="")]}), "must be non-empty texts"),
    ("unknown type", json.dumps({"events": [event(required=[["y", "Float"]])]}),
     "has the type 'Float'"),
    ("not a pair", json.dumps({"events": [event(required=[["y"]])]}), "is not a [name, type] pair"),
    ("property twice", json.dumps({"events": [event(required=[["x", "Int"]])]}),
     "property 'x' is listed twice"),
    ("member twice", json.dumps({"events": [event(), event(eventId="c")]}),
     "event 1 (A): the member is listed twice"),
    ("id twice", json.dumps({"events": [event(), event(member="B")]}),
     "the event id 'a.b' is listed twice"),
    ("non-ASCII id", json.dumps({"events": [event(eventId="\u00e9")]}), "outside printable ASCII"),
    ("quote and backslash", json.dumps({"events": [event(eventId='a"b\\c')]}), None),
    ("well formed", json.dumps({"events": [event(), event(member="B", eventId="b", optional=[])]}),
     None),
]


def main(generator, work_dir):
    os.makedirs(work_dir, exist_ok=True)
    failures = []
    for index, (what, text, expected) in enumerate(CASES):
        source = os.path.join(work_dir, f"case{index}.json")
        output = os.path.join(work_dir, f"case{index}.cpp")
        with open(source, "w", encoding="utf-8") as handle:
            handle.write(text)
        if os.path.exists(output):
            os.remove(output)
        run = subprocess.run([sys.executable, generator, source, output], capture_output=True,
                             text=True)
        if expected is None:
            if run.returncode != 0:
                failures.append(f"{what}: refused: {run.stderr.strip()}")
            elif what == "quote and backslash":
                with open(output, encoding="utf-8") as handle:
                    if '"a\\"b\\\\c"' not in handle.read():
                        failures.append(f"{what}: the id is not escaped as a C++ string")
        elif run.returncode == 0:
            failures.append(f"{what}: accepted")
        elif expected not in run.stderr:
            failures.append(f"{what}: message {run.stderr.strip()!r} lacks {expected!r}")
        elif os.path.exists(output):
            failures.append(f"{what}: a table was written all the same")
    for failure in failures:
        print(failure)
    print(f"{len(CASES) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
