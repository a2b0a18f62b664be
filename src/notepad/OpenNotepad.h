// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opening the notepad from the field's "&Show" menu, and the greying of that
// menu's "&Notepad" item while a notepad is open.

namespace quil {

class CaseHost;

void OpenNotepad(CaseHost& host);

// Greys or enables the item in the field menu bar, whether it is showing or
// put aside while the laboratory's is.
void SetNotepadItemGreyed(CaseHost& host, bool greyed);

}  // namespace quil
