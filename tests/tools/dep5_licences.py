#!/usr/bin/env python3
"""Checks the licences of a machine-readable Debian copyright file (DEP-5):
every License field of a Files paragraph either carries the licence's text
below its name or names a standalone License paragraph that does, and every
standalone paragraph carries its text. Prints the licence of `Files: *`.

Argument: the copyright file. Exit status 1, with the faults on standard
error, when a licence lacks its text or the file is not DEP-5.
"""
import re
import sys

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"


def paragraph_fields(paragraph):
    """The fields of a paragraph: name -> (first line, continuation lines)."""
    fields = {}
    name = None
    for line in paragraph.splitlines():
        if line[:1] in (" ", "\t"):
            if name is None:
                raise ValueError(f"a continuation line opens a paragraph: {line!r}")
            fields[name][1].append(line)
        else:
            name, colon, value = line.partition(":")
            if not colon:
                raise ValueError(f"not a field: {line!r}")
            fields[name] = (value.strip(), [])
    return fields


def main(path):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    try:
        header, *rest = [paragraph_fields(p) for p in re.split(r"\n[ \t]*\n", text.strip())]
    except ValueError as fault:
        sys.exit(f"{path}: {fault}")
    faults = []
    if not header.get("Format", ("",))[0].startswith(FORMAT):
        faults.append("the first paragraph has no DEP-5 Format field")
    standalone = {
        f["License"][0]: f["License"][1] for f in rest if "Files" not in f and "License" in f
    }
    for name, lines in standalone.items():
        if not lines:
            faults.append(f"the License paragraph {name} has no text")
    every_file = None
    for fields in rest:
        if "Files" not in fields:
            continue
        files = fields["Files"][0]
        if "License" not in fields:
            faults.append(f"Files: {files} has no License")
            continue
        name, lines = fields["License"]
        if not lines and not standalone.get(name):
            faults.append(f"Files: {files}: {name} has no text here nor in a License paragraph")
        if files == "*":
            every_file = name
    if every_file is None:
        faults.append("no Files: * paragraph")
    if faults:
        sys.exit("\n".join(f"{path}: {fault}" for fault in faults))
    print(every_file)


if __name__ == "__main__":
    main(sys.argv[1])
