#!/usr/bin/env python3
"""Writes the C++ rows of the usage-event catalogue from its data file.

Usage: generate_track_catalogue_rows.py CATALOGUE.json OUTPUT.cpp

The data file holds {"events": [...]} in the order of TrackReasons::Event; each event has
"member" (the enumeration member), "type", "eventId" and the lists "required" and "optional" of
[property name, type] pairs in checking order. The generated file asserts at compile time that
every member has the value of its position, so the enumeration and the data file cannot drift
apart. A malformed data file ends the build with a message that names the event and the fault.
"""
import json
import re
import sys

PROPERTY_TYPES = ("Bool", "Int", "UInt", "ULongLong", "UShort", "QString")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
EVENT_KEYS = {"member", "type", "eventId", "required", "optional"}


class CatalogueError(Exception):
    pass


def c_string(text):
    # Printable ASCII only: every text of the table is a name of the wire format.
    if not all(" " <= ch <= "~" for ch in text):
        raise CatalogueError(f"{text!r} holds characters outside printable ASCII")
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def check_properties(where, value, seen):
    if not isinstance(value, list):
        raise CatalogueError(f"{where}: a list of [name, type] pairs is expected")
    checked = []
    for entry in value:
        if (not isinstance(entry, list) or len(entry) != 2 or
                not all(isinstance(part, str) for part in entry)):
            raise CatalogueError(f"{where}: {entry!r} is not a [name, type] pair")
        name, kind = entry
        if not name:
            raise CatalogueError(f"{where}: a property without a name")
        if kind not in PROPERTY_TYPES:
            raise CatalogueError(
                f"{where}: property {name!r} has the type {kind!r}, not one of "
                f"{', '.join(PROPERTY_TYPES)}")
        if name in seen:
            raise CatalogueError(f"{where}: property {name!r} is listed twice")
        seen.add(name)
        checked.append((name, kind))
    return checked


def read_events(path):
    try:
        with open(path, encoding="utf-8") as source:
            document = json.load(source)
    except (OSError, ValueError) as error:
        raise CatalogueError(f"cannot read {path}: {error}") from error
    events = document.get("events") if isinstance(document, dict) else None
    if not isinstance(events, list) or not events:
        raise CatalogueError(f"{path}: a non-empty list \"events\" is expected")
    members, ids, rows = set(), set(), []
    for position, event in enumerate(events):
        where = f"event {position}"
        if not isinstance(event, dict):
            raise CatalogueError(f"{where}: an object is expected")
        if isinstance(event.get("member"), str):
            where = f"event {position} ({event['member']})"
        if set(event) != EVENT_KEYS:
            missing = sorted(EVENT_KEYS - set(event))
            extra = sorted(set(event) - EVENT_KEYS)
            raise CatalogueError(f"{where}: missing keys {missing}, unknown keys {extra}")
        member, kind, event_id = event["member"], event["type"], event["eventId"]
        if not all(isinstance(text, str) and text for text in (member, kind, event_id)):
            raise CatalogueError(f"{where}: member, type and eventId must be non-empty texts")
        if not IDENTIFIER.match(member):
            raise CatalogueError(f"{where}: {member!r} is not an enumeration member's name")
        if member in members:
            raise CatalogueError(f"{where}: the member is listed twice")
        if event_id in ids:
            raise CatalogueError(f"{where}: the event id {event_id!r} is listed twice")
        members.add(member)
        ids.add(event_id)
        seen = set()
        required = check_properties(f"{where} required", event["required"], seen)
        optional = check_properties(f"{where} optional", event["optional"], seen)
        rows.append((member, kind, event_id, required, optional))
    return rows


def render(rows, source_name):
    lists = {}  # property list -> the name of its array
    for _, _, _, required, optional in rows:
        for properties in (required, optional):
            if properties and tuple(properties) not in lists:
                lists[tuple(properties)] = f"kProps{len(lists)}"

    def span(properties):
        return f"props({lists[tuple(properties)]})" if properties else "{}"

    out = [
        f"// Generated from {source_name} by generate_track_catalogue_rows.py. Do not edit.",
        "#include <QMetaType>",
        "",
        '#include "client/http/track_catalogue.h"',
        "",
        "namespace {",
        "",
        "template <size_t N>",
        "constexpr std::span<const TrackPropertySpec> props(const TrackPropertySpec (&specs)[N]) {",
        "  return {specs, N};",
        "}",
        "",
    ]
    for properties, name in lists.items():
        specs = ", ".join(f"{{{c_string(p)}, QMetaType::{kind}}}" for p, kind in properties)
        out.append(f"constexpr TrackPropertySpec {name}[] = {{{specs}}};")
    out += ["", "constexpr TrackCatalogueRow kRows[] = {"]
    for member, kind, event_id, required, optional in rows:
        out.append(f"    {{TrackReasons::{member}, {c_string(member)}, {c_string(kind)}, "
                   f"{c_string(event_id)}, {span(required)}, {span(optional)}}},")
    out += ["};", "", "// A member's value is its row's index (track_catalogue_row relies on it)."]
    for position, (member, *_rest) in enumerate(rows):
        out.append(f"static_assert(TrackReasons::{member} == {position});")
    out += [
        "",
        "}  // namespace",
        "",
        "std::span<const TrackCatalogueRow> track_catalogue_rows() { return kRows; }",
        "",
    ]
    return "\n".join(out)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    source, output = argv[1], argv[2]
    try:
        text = render(read_events(source), source.replace("\\", "/").rsplit("/", 1)[-1])
    except CatalogueError as error:
        print(f"generate_track_catalogue_rows: {error}", file=sys.stderr)
        return 1
    with open(output, "w", encoding="utf-8") as target:
        target.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
