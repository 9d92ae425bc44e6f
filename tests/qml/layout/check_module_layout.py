#!/usr/bin/env python3
"""Checks the page layout of the program's QML module.

Usage: check_module_layout.py CHECK MODULE_DIR [--not-landed FILE]

MODULE_DIR is the module's folder (the one holding content/). CHECK is one of:
  basenames     no two .qml files of the module share a basename: a type name is module-wide, so
                one of them would be unreachable.
  navigation    every string literal that pagesLoader.navigate() is given names a file of the
                module, relative to content/ (where the main window lies), with or without ".qml"
                and with or without a leading "../content/". A page that is named before it is
                built is listed in the --not-landed file, one source a line; a listed page that
                exists, or that nothing names, is an error too, so that the list only shrinks.
  page-types    no type defined under views/<A>/ is used under views/<B>/ (Shared included): a
                piece that two pages use lives in views/Shared/ or components/.
Prints one line per fault and exits 1 when there is any.
"""
import os
import re
import sys

NAVIGATE = re.compile(r"""pagesLoader\s*\.\s*navigate\s*\(\s*(["'])((?:\\.|(?!\1).)*)\1""", re.S)


def strip_comments(text):
    # Strings are kept (navigation reads them); comments go, so that commented-out code counts
    # for nothing.
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'`":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def strip_strings(text):
    return re.sub(r"""(["'`])(?:\\.|(?!\1).)*\1""", '""', text, flags=re.S)


def module_files(module, extensions):
    found = []
    for root, dirs, files in os.walk(module):
        dirs[:] = sorted(d for d in dirs if d != "tools")
        for name in sorted(files):
            if name.endswith(extensions):
                found.append(os.path.relpath(os.path.join(root, name), module).replace(os.sep, "/"))
    return found


def read(module, path):
    with open(os.path.join(module, path), encoding="utf-8") as source:
        return source.read()


def check_basenames(module, _options):
    faults, seen = [], {}
    for path in module_files(module, (".qml",)):
        name = path.rsplit("/", 1)[-1][:-4]
        if name in seen:
            faults.append(f"{path}: type {name} is also defined by {seen[name]}")
        else:
            seen[name] = path
    return faults


def navigation_target(module, source):
    """The module file a page source names, or None."""
    relative = source
    if relative.startswith("../content/"):
        relative = relative[len("../content/"):]
    if not relative or relative.startswith("/") or "\\" in relative or ".." in relative.split("/"):
        return None
    if not relative.endswith(".qml"):
        relative += ".qml"
    path = os.path.join(module, "content", relative)
    return "content/" + relative if os.path.isfile(path) else None


def check_navigation(module, options):
    faults = []
    not_landed = set()
    listed_at = options.get("not_landed")
    if listed_at:
        with open(listed_at, encoding="utf-8") as listing:
            for line in listing:
                line = line.split("#", 1)[0].strip()
                if line:
                    not_landed.add(line)
    named = set()
    for path in module_files(module, (".qml", ".js")):
        for match in NAVIGATE.finditer(strip_comments(read(module, path))):
            source = match.group(2)
            named.add(source)
            if navigation_target(module, source):
                continue
            if source in not_landed:
                continue
            faults.append(f'{path}: pagesLoader.navigate("{source}") names no file of the module')
    for source in sorted(not_landed):
        if navigation_target(module, source):
            faults.append(f'{listed_at}: "{source}" has landed; take it off the list')
        elif source not in named:
            faults.append(f'{listed_at}: nothing navigates to "{source}"; take it off the list')
    return faults


def page_of(path):
    parts = path.split("/")
    if len(parts) >= 4 and parts[0] == "content" and parts[1] == "views":
        return parts[2]
    return None


def check_page_types(module, _options):
    faults = []
    files = module_files(module, (".qml", ".js"))
    owner = {}  # type name -> the page folder that defines it
    for path in files:
        page = page_of(path)
        if path.endswith(".qml") and page and page != "Shared":
            owner[path.rsplit("/", 1)[-1][:-4]] = page
    if not owner:
        return faults
    names = "|".join(sorted(map(re.escape, owner), key=len, reverse=True))
    use = re.compile(r"(?<![\w.$])(" + names + r")(?=\s*[{.])|"
                     r"\bproperty\s+(?:list\s*<\s*)?(" + names + r")\b|"
                     r"\bas\s+(" + names + r")\b")
    for path in files:
        page = page_of(path)
        if not page:
            continue
        code = strip_strings(strip_comments(read(module, path)))
        for match in use.finditer(code):
            name = next(group for group in match.groups() if group)
            if owner[name] != page:
                line = code.count("\n", 0, match.start()) + 1
                faults.append(f"{path}:{line}: uses {name}, which only views/{owner[name]}/ defines; "
                              "a piece two pages share lives in views/Shared/ or components/")
    return faults


CHECKS = {"basenames": check_basenames, "navigation": check_navigation,
          "page-types": check_page_types}


def main(argv):
    if len(argv) < 3 or argv[1] not in CHECKS:
        print(__doc__, file=sys.stderr)
        return 2
    options = {}
    rest = argv[3:]
    while rest:
        if rest[0] == "--not-landed" and len(rest) > 1:
            options["not_landed"] = rest[1]
            rest = rest[2:]
        else:
            print(f"unknown argument {rest[0]}", file=sys.stderr)
            return 2
    module = argv[2]
    if not os.path.isdir(os.path.join(module, "content")):
        print(f"{module} has no content/ folder", file=sys.stderr)
        return 2
    faults = CHECKS[argv[1]](module, options)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
