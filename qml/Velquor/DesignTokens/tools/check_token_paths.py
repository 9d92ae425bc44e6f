#!/usr/bin/env python3
"""Reports Theme.sys... and Theme.comp... references in QML/JS files that name no token.

Usage: check_token_paths.py DIR_OR_FILE...   (exit 1 when a reference names no token)
A misspelt token path is no error in QML: it reads as undefined and the item silently takes a
default colour or size, so this scan is the check.
"""
import os
import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate_tokens  # noqa: E402

REFERENCE = re.compile(r"\bTheme\.(sys|comp)((?:\.[A-Za-z_][A-Za-z0-9_]*)+)")


def files_under(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for root, _, names in os.walk(path):
            for name in sorted(names):
                if name.endswith((".qml", ".js")):
                    yield os.path.join(root, name)


def check(tree, half, chain):
    node = tree[half]
    for depth, part in enumerate(chain):
        if node is None:
            return True  # a property of a token value (a colour's .r, a string's .length)
        if part not in node:
            return False
        node = node[part]
    return True


def main():
    tree = {"sys": {}, "comp": {}}
    generate_tokens.generate(tree)
    bad = 0
    for path in files_under(sys.argv[1:]):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                for m in REFERENCE.finditer(line):
                    chain = m.group(2).split(".")[1:]
                    if not check(tree, m.group(1), chain):
                        print(f"{path}:{number}: no token Theme.{m.group(1)}{m.group(2)}")
                        bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
