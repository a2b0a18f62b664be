// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The trainee's two commitments: the preliminary diagnosis on the way into
// the laboratory and the final diagnosis from the field's Diagnosis menu.
// Both go through the main window's diagnosis buffer into the session.

namespace quil {

class CaseHost;

// Asked for on the first visit to the laboratory, before it opens. True when
// a preliminary diagnosis exists afterwards (entered earlier or confirmed
// now); false when the trainee cancelled, and the laboratory stays shut.
bool EnterPreliminaryDiagnosis(CaseHost& host);

// "&Final Diagnosis" (command 207): always opens empty; OK replaces the final
// texts and checks the menu item. "&Load Scenario" is enabled again after it.
void EnterFinalDiagnosis(CaseHost& host);

}  // namespace quil
