// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which greyed Action menu items become usable, and when: the field's own
// rules, shared by the field actions, the laboratory and the toolkit that
// works out what a trainee can reach.

#include "platform/Menu.h"

namespace quil {

// Look at a plant part (commands 512-524) and Cut Into (572-585).
bool IsLookCommand(int command);
bool IsCutIntoCommand(int command);

// Choosing Look enables every item of the popup that holds it, whether or
// not the part has a look.
void UnlockPartPopup(TMenu& popup);

// A shown examineClosely enables the soil's Insects... and Collect....
void UnlockSoil(TMenu& action);

// The first visit to the laboratory greys the Action menu for good, but for
// its quantitative assessments, and every item of the Ask popup.
void CloseFieldInvestigation(TMenu* action, TMenu* ask);

// Back from the laboratory after a soil nematode extraction was seen, the
// nematode count is enabled.
void UnlockNematodeCount(TMenu& menu, bool nematodesExtracted);

}  // namespace quil
