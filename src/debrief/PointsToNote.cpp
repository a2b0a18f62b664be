// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "debrief/PointsToNote.h"

#include <functional>
#include <optional>

namespace quil {

namespace {

using ItemVisit = std::function<void(const InfoItem&, const ClueSite&)>;
using ListVisit = std::function<void(const ReferralList&, const ClueSite&)>;

// The one walk of the points to note: each plant part in list order, then
// the soil.
class RecordWalker {
public:
    // Both callbacks are kept by reference, so they must outlive the walker. WalkRecords meets
    // this by using the walker only within its own call.
    RecordWalker(const ItemVisit& item, const ListVisit& list) : item_(item), list_(list) {}

    void Visit(const PlantPart& part)
    {
        // A fresh site drops the task name and positions left over from the part before.
        site_ = ClueSite{};
        site_.partIndex = part.partIndex;
        Visit(part.look, "Look");
        Visit(part.cutInto, "Cut into");
        Visit(part.microscope, "Microscope");
        Visit(part.humidityChambers, "Humidity chambers");
        Visit(part.nematodeExtraction, "Nematode extraction");
        Visit(part.insects);
        Visit(part.nutrients, "Nutrient analysis");
        Visit(part.pesticides, "Pesticide residue");
        Visit(part.bacteria, "Bacterial tests");
        Visit(part.viruses, "Virus testing");
        if (part.fungi) {
            site_.fungus = 0;
            for (const FungusRecord& fungus : *part.fungi) {
                Visit(fungus.examine, "Examine");
                Visit(fungus.pathogenicity, "Pathogenicity");
                Visit(fungus.identification, "Identification");
                // The position advances for every fungus record, even one without findings, so it
                // stays equal to the record's place in the list.
                ++site_.fungus;
            }
            site_.fungus = -1;
        }
    }

    // The soil's referral lists are not debriefed.
    void Visit(const SoilRecord& soil)
    {
        // The part index keeps its default of -1 here, which is what marks a site as the soil.
        site_ = ClueSite{};
        Visit(soil.examineClosely, "Look");
        Visit(soil.examine, "Examine");
        Visit(soil.centrifugeFlotation, "Centrifugal flotation");
        Visit(soil.baermannFunnel, "Baermann funnel");
        Visit(soil.insects);
    }

private:
    void Visit(const std::optional<InfoItem>& item, const char* task)
    {
        if (item) {
            site_.task = task;
            // The callback sees the walker's own site, which later visits overwrite. A callback
            // that wants to keep the place must copy it, as WalkImportantClues does.
            item_(*item, site_);
        }
    }

    void Visit(const std::optional<ReferralList>& list, const char* task)
    {
        if (list) {
            site_.task = task;
            list_(*list, site_);
        }
    }

    // Resistance lists are left out: they are debriefed nowhere.
    void Visit(const std::optional<InsectList>& insects)
    {
        if (!insects)
            return;
        site_.insect = 0;
        for (const InsectRecord& insect : *insects) {
            Visit(insect.examine, "Examine");
            Visit(insect.sample, "Sample");
            Visit(insect.microscope, "Microscope");
            Visit(insect.rearing, "Rearing");
            Visit(insect.identification, "Identification");
            ++site_.insect;
        }
        // After two insects the counter stands at 2. Without this reset, the nutrient, pesticide,
        // bacteria and virus records that follow in the same part would be placed under an insect
        // that does not exist.
        site_.insect = -1;
    }

    const ItemVisit& item_;
    const ListVisit& list_;
    ClueSite site_;
};

// Both public walks go through here, so they meet the records in the same order. The soil comes
// last, and a scenario without soil simply ends after its parts.
void WalkRecords(const Scenario& scenario, const ItemVisit& item, const ListVisit& list)
{
    RecordWalker walker(item, list);
    for (const PlantPart& part : scenario.parts)
        walker.Visit(part);
    if (scenario.soil)
        walker.Visit(*scenario.soil);
}

}  // namespace

void ForEachDebriefedRecord(const Scenario& scenario, const std::function<void(const InfoItem&)>& item,
                            const std::function<void(const ReferralList&)>& list)
{
    WalkRecords(
        scenario, [&](const InfoItem& record, const ClueSite&) { item(record); },
        [&](const ReferralList& record, const ClueSite&) { list(record); });
}

void WalkImportantClues(const Scenario& scenario, const std::function<void(const ImportantClue&)>& visit)
{
    WalkRecords(
        scenario,
        [&](const InfoItem& item, const ClueSite& site) {
            // The site is copied into the clue but the two remarks are held by reference, so a
            // visitor that needs the remarks later should copy the strings.
            if (item.importantClue != 0)
                visit(ImportantClue{site, item.done != 0, item.debriefCarriedOut, item.debriefNotCarriedOut});
        },
        [&](const ReferralList& list, const ClueSite& site) {
            if (list.importantClue != 0)
                visit(ImportantClue{site, list.referred != 0, list.debriefCarriedOut, list.debriefNotCarriedOut});
        });
}

// The remarks are joined as the scenario stores them; ComposeSolutionFeedback decodes the joined
// text afterwards.
std::string CollectPointsToNote(const Scenario& scenario, std::string_view separator)
{
    std::string points;
    WalkImportantClues(scenario, [&](const ImportantClue& clue) {
        const std::string& remark = clue.obtained ? clue.carriedOut : clue.notCarriedOut;
        // A clue without a remark for this outcome adds nothing, not even a separator, so no blank
        // gap appears in the text.
        if (remark.empty())
            return;
        // The separator goes before each point, the first included, because the caller appends the
        // result directly to earlier text. With "\n\n" and the remarks "A", "" and "C" the result
        // is "\n\nA\n\nC".
        points += separator;
        points += remark;
    });
    return points;
}

}  // namespace quil
