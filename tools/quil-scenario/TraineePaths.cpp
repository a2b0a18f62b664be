// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TraineePaths.h"

#include <functional>
#include <memory>

#include "TutorNames.h"
#include "field/UnlockRules.h"
#include "resources/MenuPruning.h"
#include "lab/SoilProcedures.h"
#include "resources/CommandIds.h"

namespace quil {

namespace {

// The slot is the part's position in the scenario's list, not its partIndex: slot 2 gives
// "parts[2]" whichever plant part it describes.
std::string PartPath(std::size_t slot)
{
    return "parts[" + std::to_string(slot) + "]";
}

// A part with none of these has nothing that could be shown, so Parts() passes over it, and even a
// wrong or repeated partIndex there gives no finding.
bool HasContent(const PlantPart& part)
{
    return part.look || part.cutInto || part.insects || HasLabEntries(part);
}

// Compares two copies of the crop's Action menu. A command missing from offered_ does not exist
// for this crop; one that offered_ holds but Reachable() denies in kept_ stays locked in this
// scenario. The messages depend on telling these two apart.
class PathChecker {
public:
    PathChecker(const Scenario& scenario, const CropType& crop, std::vector<Finding>& findings)
        : scenario_(scenario),
          crop_(crop),
          findings_(findings),
          offered_(LoadFieldActionMenu(crop.actionMenu)),
          kept_(LoadFieldActionMenu(crop.actionMenu))
    {
        // Pruning and unlocking change the menu in place, which is why it is loaded twice. Pruning
        // comes first, because the unlocking goes by which commands are left and not greyed.
        PruneActionMenu(*kept_, scenario);
        UnlockWhatATraineeCan();
    }

    void Parts()
    {
        for (std::size_t slot = 0; slot < scenario_.parts.Count(); ++slot) {
            const PlantPart& part = scenario_.parts.At(slot);
            if (HasContent(part))
                Part(slot, part);
        }
    }

    void Soil()
    {
        if (!scenario_.soil)
            return;
        const SoilRecord& soil = *scenario_.soil;
        const std::string locked = "the soil cannot be collected: its \"Collect...\" is unlocked only by showing "
                                   "examineClosely (Examine Soil > Look), which this soil does not have";
        // One finding for each laboratory entry, so that each points at its own field although all
        // share one cause.
        if (!Reachable(cmd::CollectSoil))
            ForEachLabEntry(soil, [&](const char* key) { Error("soil." + std::string(key), Never(locked)); });
        if (HasInsects(soil.insects) && !Reachable(cmd::SoilInsects))
            Error("soil.insects", "the soil's \"Insects...\" stays greyed: it is unlocked only by showing "
                                  "examineClosely (Examine Soil > Look), which this soil does not have");
    }

    // An item passes when some information menu offers its command and, if the Action menu holds
    // that command too, it can be reached there. A command offered only outside the Action menu
    // has no lock to check here.
    void CommandItems()
    {
        std::vector<OfferedCommand> offered = InformationCommands(crop_);
        for (std::size_t i = 0; i < scenario_.commandItems.Count(); ++i) {
            int command = scenario_.commandItems.At(i).commandId;
            std::string path = "commandItems[" + std::to_string(i) + "].commandId";
            if (!FindInformationCommand(offered, command)) {
                Error(path, "command " + std::to_string(command) + " is offered by no menu of the " + crop_.label
                                + " case: the item is never shown");
            } else if (offered_->FindByCommand(command) && !Reachable(command)) {
                Error(path, command == cmd::QuantitativeNematodes
                                ? std::string("the Nematodes assessment stays greyed: it is unlocked only after a soil "
                                              "nematode extraction (the soil's centrifugeFlotation or baermannFunnel) "
                                              "was seen in the laboratory, which this case does not offer")
                                : "command " + std::to_string(command) + " stays greyed: the item is never shown");
            }
        }
    }

private:
    void Part(std::size_t slot, const PlantPart& part)
    {
        // Compares addresses, not contents: with partIndex 3 in slots 0 and 2, the check of slot 2
        // finds slot 0 and names it as the 1st part of the list. The subtraction needs the parts
        // to lie side by side in one array.
        const PlantPart* found = FindPart(scenario_, part.partIndex);
        if (found != &part) {
            auto first = static_cast<std::size_t>(found - &scenario_.parts.At(0));
            Error(PartPath(slot) + ".partIndex",
                  "partIndex " + std::to_string(part.partIndex) + " is also that of the " + Ordinal(first + 1)
                      + " part of the list, which the program finds first: nothing of this part is ever shown");
            return;
        }
        const int index = part.partIndex;
        const std::string path = PartPath(slot);
        // The range is tested before the menu: an index too large or negative would make the sum
        // the id of some other command, which the menu might hold. The checks below add the same
        // index to other bases, so they run only once it has passed.
        if (!IsLookCommand(cmd::FirstLook + index) || !offered_->FindByCommand(cmd::FirstLook + index)) {
            Error(path + ".partIndex", "the " + std::string(crop_.label) + " Action menu has no plant part "
                                           + std::to_string(index) + " (it has " + PartList()
                                           + "): nothing of this part is ever shown");
            return;
        }
        const std::string name = PartName(crop_, index);
        const std::string noLook = "only Look unlocks the Examine " + name + " popup, and this part has no look";
        // A missing "Cut Into" is the crop's doing and no look would help; a greyed one comes from
        // the missing look. Hence the two messages.
        if (part.cutInto) {
            if (!offered_->FindByCommand(cmd::FirstCutInto + index))
                Error(path + ".cutInto", "the Examine " + name + " popup has no \"Cut Into\": this is never shown");
            else if (!Reachable(cmd::FirstCutInto + index))
                Error(path + ".cutInto", "\"Cut Into\" stays greyed: " + noLook);
        }
        if (!Reachable(cmd::FirstCollect + index))
            ForEachLabEntry(part, [&](const char* key) {
                Error(path + "." + key, Never("\"Collect...\" stays greyed, so the part never reaches the "
                                              "laboratory: " + noLook));
            });
        if (HasInsects(part.insects) && !Reachable(cmd::FirstInsects + index))
            Error(path + ".insects", "\"Insects...\" stays greyed: " + noLook);
    }

    // Everything the field's unlock rules open for a trainee who does all
    // there is to do: each kept Look opens its popup, the soil's look (kept
    // only when there is one) its Collect... and Insects..., and a soil
    // nematode extraction the nematode count, back from the laboratory.
    void UnlockWhatATraineeCan()
    {
        // Look ids run without gaps from FirstLook, so the loop ends at the first id that is no
        // Look. Looks pruned away or still greyed leave their popup locked.
        for (int command = cmd::FirstLook; IsLookCommand(command); ++command) {
            const TMenuItem* look = kept_->FindByCommand(command);
            if (look && !look->greyed)
                if (TMenu* popup = kept_->PopupAt(kept_->FindPopupHolding(command)))
                    UnlockPartPopup(*popup);
        }
        if (Reachable(cmd::ExamineSoil))
            UnlockSoil(*kept_);
        // Must follow UnlockSoil, since the answer for CollectSoil depends on it. Reachable stands
        // first so that the soil is looked into only when its Collect... is open.
        UnlockNematodeCount(*kept_, Reachable(cmd::CollectSoil) && HasNematodeExtraction(*scenario_.soil));
    }

    // Kept by the pruning, and not greyed once the trainee did all there is.
    bool Reachable(int command) const
    {
        // A command that was pruned away and one left greyed count the same here; callers that
        // need the difference ask offered_ as well.
        const TMenuItem* item = kept_->FindByCommand(command);
        return item && !item->greyed;
    }

    // Passes the key of each entry present, spelled as in the finding's path. A new kind of
    // laboratory entry needs its own test here, or its being locked goes unreported.
    static void ForEachLabEntry(const PlantPart& part, const std::function<void(const char*)>& each)
    {
        if (part.microscope)
            each("microscope");
        if (part.humidityChambers)
            each("humidityChambers");
        if (part.nematodeExtraction)
            each("nematodeExtraction");
        if (part.nutrients)
            each("nutrients");
        if (part.pesticides)
            each("pesticides");
        if (part.bacteria)
            each("bacteria");
        if (part.viruses)
            each("viruses");
        if (part.fungi)
            each("fungi");
    }

    static void ForEachLabEntry(const SoilRecord& soil, const std::function<void(const char*)>& each)
    {
        if (soil.examine)
            each("examine");
        if (soil.centrifugeFlotation)
            each("centrifugeFlotation");
        if (soil.baermannFunnel)
            each("baermannFunnel");
        if (soil.nutrients)
            each("nutrients");
        if (soil.pesticides)
            each("pesticides");
        if (soil.baiting)
            each("baiting");
    }

    static std::string Never(const std::string& why) { return "never reached in the laboratory: " + why; }

    // Parts 0 and 1 named Leaf and Stem would give "0 Leaf, 1 Stem".
    std::string PartList() const
    {
        std::string list;
        for (const CropPart& part : PlantParts(crop_))
            list += (list.empty() ? "" : ", ") + std::to_string(part.index) + " " + part.name;
        return list;
    }

    // The line stays 0 because only the scenario is known here, not its source; the path tells
    // which field is meant.
    void Error(std::string path, std::string message)
    {
        findings_.push_back({Severity::Error, std::move(path), std::move(message), 0, false});
    }

    const Scenario& scenario_;
    const CropType& crop_;
    std::vector<Finding>& findings_;
    std::unique_ptr<TMenu> offered_;
    std::unique_ptr<TMenu> kept_;
};

}  // namespace

// The checker writes straight into this list, so findings come in the order parts, soil, command
// items. An empty list means that none of these checks found anything out of reach.
std::vector<Finding> CheckTraineePaths(const Scenario& scenario, const CropType& crop)
{
    std::vector<Finding> findings;
    PathChecker checker(scenario, crop, findings);
    checker.Parts();
    checker.Soil();
    checker.CommandItems();
    return findings;
}

}  // namespace quil
