// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/MenuPruning.h"

#include "resources/CommandIds.h"
#include "resources/Menus.h"

namespace quil {

namespace {

// Inclusive ends of the runs of part commands; the starts come from cmd. A run that grows needs
// its end moved here, or the new commands fall through to the search for a command item.
constexpr int kLastPruneLook = 524;
constexpr int kLastPruneCutInto = 590;
constexpr int kLastPruneCollect = 604;
constexpr int kLastPruneInsects = 496;

}  // namespace

// Null is handed on when there is no menu of that number, so the caller has to test for it.
std::unique_ptr<TMenu> LoadFieldActionMenu(int actionMenu)
{
    auto action = LoadMenuResource(actionMenu);
    if (action)
        action->GreyByCommand(cmd::QuantitativeNematodes, true);
    return action;
}

// One kind of entry is enough. A new kind has to be added here, or a part that has just that kind
// would lose its Collect item.
bool HasLabEntries(const PlantPart& part)
{
    return part.nutrients || part.pesticides || part.microscope || part.fungi || part.humidityChambers ||
           part.nematodeExtraction || part.bacteria || part.viruses;
}

bool HasLabEntries(const SoilRecord& soil)
{
    return soil.examine || soil.nutrients || soil.pesticides || soil.centrifugeFlotation || soil.baermannFunnel ||
           soil.baiting;
}

bool HasInsects(const std::optional<InsectList>& insects)
{
    return insects && insects->Count() > 0;
}

// Has to cover the same commands that ActionItemIsEmpty answers before it falls back to
// FindCommandItem; a range changed in one belongs in the other.
bool IsPartOrSoilCommand(int command)
{
    return (command >= cmd::FirstLook && command <= kLastPruneLook) ||
           (command >= cmd::FirstCutInto && command <= kLastPruneCutInto) ||
           (command >= cmd::FirstCollect && command <= kLastPruneCollect) ||
           (command >= cmd::FirstInsects && command <= kLastPruneInsects) || command == cmd::ExamineSoil ||
           command == cmd::CollectSoil || command == cmd::SoilInsects;
}

// A missing part or missing soil counts as empty, so each test looks at the pointer before reading
// through it.
bool ActionItemIsEmpty(const Scenario& scenario, int command)
{
    // The offset in the run is the part's number: FirstLook + 2 and FirstCollect + 2 both ask for
    // part 2.
    auto part = [&](int first) { return FindPart(scenario, command - first); };
    const SoilRecord* soil = scenario.soil ? &*scenario.soil : nullptr;
    if (command >= cmd::FirstLook && command <= kLastPruneLook)
        return !part(cmd::FirstLook) || !part(cmd::FirstLook)->look;
    if (command >= cmd::FirstCutInto && command <= kLastPruneCutInto)
        return !part(cmd::FirstCutInto) || !part(cmd::FirstCutInto)->cutInto;
    if (command >= cmd::FirstCollect && command <= kLastPruneCollect)
        return !part(cmd::FirstCollect) || !HasLabEntries(*part(cmd::FirstCollect));
    if (command >= cmd::FirstInsects && command <= kLastPruneInsects)
        return !part(cmd::FirstInsects) || !HasInsects(part(cmd::FirstInsects)->insects);
    if (command == cmd::ExamineSoil)
        return !soil || !soil->examineClosely;
    if (command == cmd::CollectSoil)
        return !soil || !HasLabEntries(*soil);
    if (command == cmd::SoilInsects)
        return !soil || !HasInsects(soil->insects);
    return FindCommandItem(scenario, command) == nullptr;
}

// The index moves on only when an item stays, since a deletion brings the next item to the same
// place. With A and B marked out of A, B, C, both are deleted at 0 and C is then tested there.
void PruneItems(TMenu& menu, const std::function<bool(int)>& deleteWhen)
{
    for (int i = 0; i < menu.ItemCount();) {
        const TMenuItem& item = *menu.ItemAt(i);
        if (!item.IsPopup() && deleteWhen(item.command))
            menu.DeleteByPosition(i);
        else
            ++i;
    }
}

// Works one level deep. A popup inside a popup is not pruned, and it keeps its parent from
// counting as empty.
void PrunePopups(TMenu& menu, const std::function<bool(int)>& deleteWhen)
{
    for (int i = 0; i < menu.ItemCount(); ++i)
        if (TMenu* popup = menu.PopupAt(i))
            PruneItems(*popup, deleteWhen);
    for (int i = 0; i < menu.ItemCount();) {
        TMenu* popup = menu.PopupAt(i);
        if (popup && popup->ItemCount() == 0)
            menu.DeleteByPosition(i);
        else
            ++i;
    }
}

// Plain items standing directly in the menu are kept even with nothing behind them, unlike in
// PruneAskMenu.
void PruneActionMenu(TMenu& action, const Scenario& scenario)
{
    PrunePopups(action, [&](int command) { return ActionItemIsEmpty(scenario, command); });
}

bool PruneAskMenu(TMenu& ask, const Scenario& scenario)
{
    auto noItem = [&](int command) { return FindCommandItem(scenario, command) == nullptr; };
    PrunePopups(ask, noItem);
    PruneItems(ask, noItem);
    return ask.ItemCount() == 0;
}

}  // namespace quil
