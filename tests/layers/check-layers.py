#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds every #include of src/, tools/, bench/ and fuzz/ to the table of
allowed folder edges at the top of docs/architecture.md.

A folder may include its own headers and those of every folder its row
allows, directly or through the rows of those. "Qt" in a row allows Qt's
headers. Exit status 1 names each include the table does not allow, as
file:line, and a table with a cycle is refused too."""

import os
import re
import sys

CHECKED = ("src", "tools", "bench", "fuzz", "tests/scripted")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|([^|]*)\|")
QT_HEADER = re.compile(r"^Q[A-Za-z0-9]+$|^Qt[A-Za-z0-9]+/")


def read_table(path):
    uses = {}
    with open(path, encoding="utf-8") as doc:
        for line in doc:
            match = ROW.match(line)
            if match:
                uses[match.group(1)] = set(re.findall(r"`([^`]+)`", match.group(2)))
    return uses


def closure(uses):
    """Every folder's allowed folders; None and the path when there is a cycle."""
    allowed = {}

    def visit(folder, path):
        if folder in path:
            return path[path.index(folder):] + [folder]
        if folder in allowed:
            return None
        reach = set()
        for used in uses.get(folder, ()):
            cycle = visit(used, path + [folder])
            if cycle:
                return cycle
            reach |= {used} | allowed.get(used, set())
        allowed[folder] = reach
        return None

    for folder in uses:
        cycle = visit(folder, [])
        if cycle:
            return None, cycle
    return allowed, None


def folder_of(relative, folders):
    """The table's folder a file belongs to: the longest row name it lies in."""
    best = None
    for folder in folders:
        prefix = folder if folder.startswith(("tools/", "tests/")) or folder in ("bench", "fuzz") else "src/" + folder
        if relative == prefix or relative.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best[1]):
                best = (folder, prefix)
    return best[0] if best else None


def included_folder(root, source, kind, name, folders):
    if kind == "<":
        return "Qt" if QT_HEADER.match(name) else None
    here = os.path.dirname(os.path.join(root, source))
    if os.path.exists(os.path.join(here, name)):
        return folder_of(os.path.relpath(os.path.join(here, name), root), folders)
    for base in ("src", "tests"):
        if os.path.exists(os.path.join(root, base, name)):
            return folder_of(os.path.join(base, name), folders)
    tools = os.path.join(root, "tools")
    for tool in sorted(os.listdir(tools)) if os.path.isdir(tools) else ():
        if os.path.exists(os.path.join(root, "tools", tool, name)):
            return folder_of(os.path.join("tools", tool, name), folders)
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    uses = read_table(os.path.join(root, "docs", "architecture.md"))
    if not uses:
        print("docs/architecture.md: error: no table of allowed edges")
        return 1
    allowed, cycle = closure(uses)
    if cycle:
        print("docs/architecture.md: error: the table has a cycle: " + " -> ".join(cycle))
        return 1
    failures = 0
    for top in CHECKED:
        for directory, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                source = os.path.relpath(os.path.join(directory, name), root)
                folder = folder_of(source, uses)
                if folder is None:
                    print(f"{source}: error: its folder has no row in the table of docs/architecture.md")
                    failures += 1
                    continue
                with open(os.path.join(root, source), encoding="utf-8", errors="replace") as code:
                    for number, line in enumerate(code, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = included_folder(root, source, match.group(1), match.group(2), uses)
                        if target in (None, folder) or target in allowed[folder]:
                            continue
                        print(f"{source}:{number}: error: {folder} may not include {match.group(2)} ({target})")
                        failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
