#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws every case's pictures again into a scratch folder and compares them
byte for byte with the committed ones in samples/media, so that a picture
changed by hand, or a drawing changed without redrawing, is caught."""

import filecmp
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
media = os.path.join(here, '..', 'media')
failures = []
with tempfile.TemporaryDirectory() as scratch:
    for script in sorted(os.listdir(here)):
        if not script.endswith('.py') or script in ('sampledraw.py', os.path.basename(__file__)):
            continue
        out = os.path.join(scratch, script)
        os.mkdir(out)
        subprocess.run([sys.executable, os.path.join(here, script), out], check=True)
        drawn = sorted(os.listdir(out))
        if not drawn:
            failures.append(script + ' draws nothing')
        for name in drawn:
            committed = os.path.join(media, name)
            if not os.path.exists(committed):
                failures.append(name + ' (' + script + ') is not committed')
            elif not filecmp.cmp(os.path.join(out, name), committed, shallow=False):
                failures.append(name + ' differs from what ' + script + ' draws')
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
