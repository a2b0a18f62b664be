// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/UnlockRules.h"

#include "resources/CommandIds.h"

namespace quil {

namespace {

// Decides which menu commands are Look or Cut Into and changes the greyed state of menu items as
// the investigation proceeds. The functions keep no state of their own: the menus passed in hold
// the result.
constexpr int kLastLook = 524;
constexpr int kLastCutInto = 585;

}  // namespace

bool IsLookCommand(int command)
{
    return command >= cmd::FirstLook && command <= kLastLook;
}

bool IsCutIntoCommand(int command)
{
    return command >= cmd::FirstCutInto && command <= kLastCutInto;
}

void UnlockPartPopup(TMenu& popup)
{
    for (int i = 0; i < popup.ItemCount(); ++i)
        popup.ItemAt(i)->greyed = false;
}

void UnlockSoil(TMenu& action)
{
    action.GreyByCommand(cmd::SoilInsects, false);
    action.GreyByCommand(cmd::CollectSoil, false);
}

void CloseFieldInvestigation(TMenu* action, TMenu* ask)
{
    if (action)
        for (int i = 0; i < action->ItemCount(); ++i)
            if (ReduceMenuText(action->ItemAt(i)->text) != "Quantitative Assessment")
                action->ItemAt(i)->greyed = true;
    if (ask)
        for (int i = 0; i < ask->ItemCount(); ++i)
            ask->ItemAt(i)->greyed = true;
}

void UnlockNematodeCount(TMenu& menu, bool nematodesExtracted)
{
    // False leaves the item as it is; it does not grey it again.
    if (nematodesExtracted)
        menu.GreyByCommand(cmd::QuantitativeNematodes, false);
}

}  // namespace quil
