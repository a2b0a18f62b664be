#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's accessibility tree as a screen reader does (AT-SPI)
and judges it: every object a trainee can work has a name, every picture a
description, every window the role it should have, and the window named on
the command line is the active one, in its role, with the keyboard on a
control that can be seen.

Usage: a11y-tree.py APP_NAME WINDOW ROLE [--expect CHECK ...] [--dump FILE]
  WINDOW is the caption of the window that must be active (with --beside:
  open), ROLE its role ("frame", "dialog", "alert"). Each CHECK is one of
    radio-group          radio buttons, exactly one of them checked
    rows:NAME            a list named NAME shows at least one row
    text:NAME=WORDS      a text object named NAME contains WORDS
    picture:WORDS        a picture whose description contains WORDS
    name:ROLE=NAME       an object of that role with that name
Exit status 0 when all is well, 1 with the faults on standard output.
"""

import argparse
import sys
import time

import pyatspi

# Objects a trainee works with the keyboard: each needs a name.
INTERACTIVE = {
    "push button", "radio button", "check box", "toggle button", "combo box", "list", "list box",
    "text", "entry", "password text", "menu", "menu item", "check menu item", "radio menu item",
    "page tab", "spin button", "slider", "table", "tree", "tree table", "list item",
}
PICTURES = {"image", "icon"}
WINDOWS = {"frame", "dialog", "alert", "window", "file chooser"}


def role(obj):
    return obj.getRoleName()


def states(obj):
    return obj.getState()


def showing(obj):
    s = states(obj)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def full_text(obj):
    try:
        t = obj.queryText()
    except NotImplementedError:
        return None
    return t.getText(0, t.characterCount)


def walk(obj, depth=0, path=""):
    yield obj, depth, path
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1, f"{path}/{role(child)}[{i}]")


def find_app(name, seconds):
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    return None


def labels(obj):
    """The names an object is known by: its own, and its labels' (a drop-down
    list is read by its current row and labelled through a relation)."""
    names = [obj.name]
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and target.name:
                    names.append(target.name)
    return [n for n in names if n.strip()]


def describe(obj):
    return f'{role(obj)} "{obj.name}"'


def judge(app, window_name, window_role, expects, dump, beside):
    faults = []
    lines = []
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    windows = [w for w in windows if w is not None]
    if not windows:
        faults.append("the program shows no window in the tree")
    active = None
    for window in windows:
        if not showing(window):
            faults.append(f"{describe(window)} is in the tree but not on the screen (a stale window)")
        if role(window) not in WINDOWS:
            faults.append(f"top-level {describe(window)} is no frame, dialog or alert")
        if not window.name:
            faults.append(f"a top-level {role(window)} has no name")
        if window.name == window_name and states(window).contains(pyatspi.STATE_ACTIVE):
            active = window
        if window.name == window_name and active is None:
            active = window
        bars = 0
        for obj, depth, path in walk(window):
            r = role(obj)
            text = full_text(obj) if r == "text" else None
            line = "  " * depth + f"{r} \"{obj.name}\""
            if obj.description:
                line += f" desc=\"{obj.description}\""
            s = states(obj)
            if s.contains(pyatspi.STATE_FOCUSED):
                line += " FOCUSED"
            if s.contains(pyatspi.STATE_CHECKED):
                line += " CHECKED"
            if not showing(obj):
                line += " (hidden)"
            if text is not None:
                line += f" text=\"{text[:60]}\""
            lines.append(line)
            if r == "menu bar":
                bars += 1
            if not showing(obj):
                if s.contains(pyatspi.STATE_FOCUSED):
                    faults.append(f"the keyboard is on {describe(obj)}, which cannot be seen ({path})")
                continue
            if r in INTERACTIVE and not labels(obj):
                faults.append(f"{window.name}: a {r} has no name ({path})")
            if r in PICTURES and not obj.description.strip():
                faults.append(f"{window.name}: a picture \"{obj.name}\" has no description ({path})")
            if r == "filler" and obj.description.strip():
                faults.append(f"{window.name}: a picture is exposed as a filler ({path})")
        if bars > 1:
            faults.append(f"{describe(window)} has {bars} menu bars (old bars still in the tree)")

    named = [w for w in windows if w.name == window_name]
    if len(named) > 1 and active is not None and not states(active).contains(pyatspi.STATE_ACTIVE):
        faults.append(f'none of the {len(named)} windows "{window_name}" is active: ' +
                      ", ".join(f"{role(w)} {[str(x) for x in states(w).getStates()]}" for w in named))
    if active is None:
        faults.append(f'no window "{window_name}" in the tree; windows: ' +
                      ", ".join(describe(w) for w in windows))
    else:
        if role(active) != window_role:
            faults.append(f'"{window_name}" is a {role(active)}, not a {window_role}')
        objects = [obj for obj, _, _ in walk(active)]
        focused = [o for o in objects if states(o).contains(pyatspi.STATE_FOCUSED)]
        if window_role != "frame" and not focused and not beside:
            faults.append(f'nothing in "{window_name}" has the keyboard')
        for check in expects:
            kind, _, arg = check.partition(":")
            if kind == "radio-group":
                radios = [o for o in objects if role(o) == "radio button"]
                checked = [o for o in radios if states(o).contains(pyatspi.STATE_CHECKED)]
                if not radios:
                    faults.append(f'"{window_name}" has no radio buttons (check boxes: ' +
                                  str(sum(role(o) == "check box" for o in objects)) + ")")
                elif len(checked) != 1:
                    faults.append(f'"{window_name}": {len(checked)} radio buttons checked, not one')
            elif kind == "rows":
                lists = [o for o in objects if role(o) in ("list", "list box") and o.name == arg]
                if not lists:
                    faults.append(f'"{window_name}" has no list named "{arg}"')
                elif not any(lst.childCount > 0 for lst in lists):
                    faults.append(f'the list "{arg}" shows no rows')
                else:
                    rows = [lists[0].getChildAtIndex(i) for i in range(lists[0].childCount)]
                    if not all(r is not None and r.name for r in rows):
                        faults.append(f'a row of the list "{arg}" has no name')
            elif kind == "text":
                name, _, words = arg.partition("=")
                texts = [o for o in objects if role(o) == "text" and o.name == name]
                if not texts:
                    faults.append(f'"{window_name}" has no text named "{name}"')
                elif not any(words in (full_text(t) or "") for t in texts):
                    faults.append(f'the text "{name}" does not read "{words}": "{full_text(texts[0])}"')
            elif kind == "picture":
                pictures = [o for o in objects if role(o) in PICTURES and arg in o.description]
                if not pictures:
                    faults.append(f'"{window_name}" has no picture described with "{arg}"')
            elif kind == "name":
                wanted_role, _, name = arg.partition("=")
                if not any(role(o) == wanted_role and name in labels(o) for o in objects):
                    faults.append(f'"{window_name}" has no {wanted_role} named "{name}"')
            else:
                faults.append(f"unknown check {check}")
    if dump:
        with open(dump, "w", encoding="utf-8") as out:
            out.write("\n".join(f'{describe(w)}' for w in windows) + "\n\n" + "\n".join(lines) + "\n")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("app")
    parser.add_argument("window")
    parser.add_argument("role")
    parser.add_argument("--expect", action="append", default=[])
    parser.add_argument("--dump")
    parser.add_argument("--wait", type=float, default=10)
    parser.add_argument("--beside", action="store_true",
                        help="the window is open beside the active one, without the keyboard")
    args = parser.parse_args()
    app = find_app(args.app, args.wait)
    if app is None:
        print(f'FAULT: no application "{args.app}" on the accessibility bus')
        return 1
    # The tree settles after a window opens: judge again until it is right
    # or the time is up, and report the last judgement.
    until = time.monotonic() + args.wait
    while True:
        try:
            faults = judge(app, args.window, args.role, args.expect, args.dump, args.beside)
        except Exception as error:  # an object gone while it was read
            faults = [f"the tree changed while it was read: {error}"]
        if not faults or time.monotonic() >= until:
            break
        time.sleep(0.5)
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
