#include "debrief/PointsToNote.h"

#include <functional>
#include <optional>

namespace quil {

namespace {

class RecordWalker {
public:
    RecordWalker(const std::function<void(const InfoItem&)>& item, const std::function<void(const ReferralList&)>& list)
        : item_(item), list_(list)
    {
    }

    void Visit(const std::optional<InfoItem>& item)
    {
        if (item)
            item_(*item);
    }

    void Visit(const std::optional<ReferralList>& list)
    {
        if (list)
            list_(*list);
    }

    // Resistance lists are left out: they are debriefed nowhere.
    void Visit(const std::optional<InsectList>& insects)
    {
        if (!insects)
            return;
        for (const InsectRecord& insect : *insects) {
            Visit(insect.examine);
            Visit(insect.sample);
            Visit(insect.microscope);
            Visit(insect.rearing);
            Visit(insect.identification);
        }
    }

    void Visit(const std::optional<FungusList>& fungi)
    {
        if (!fungi)
            return;
        for (const FungusRecord& fungus : *fungi) {
            Visit(fungus.examine);
            Visit(fungus.pathogenicity);
            Visit(fungus.identification);
        }
    }

    void Visit(const PlantPart& part)
    {
        Visit(part.look);
        Visit(part.cutInto);
        Visit(part.microscope);
        Visit(part.humidityChambers);
        Visit(part.nematodeExtraction);
        Visit(part.insects);
        Visit(part.nutrients);
        Visit(part.pesticides);
        Visit(part.bacteria);
        Visit(part.viruses);
        Visit(part.fungi);
    }

    // The soil's referral lists are not debriefed.
    void Visit(const SoilRecord& soil)
    {
        Visit(soil.examineClosely);
        Visit(soil.examine);
        Visit(soil.centrifugeFlotation);
        Visit(soil.baermannFunnel);
        Visit(soil.insects);
    }

private:
    const std::function<void(const InfoItem&)>& item_;
    const std::function<void(const ReferralList&)>& list_;
};

class PointsCollector {
public:
    explicit PointsCollector(std::string_view separator) : separator_(separator) {}

    std::string Take() { return std::move(points_); }

    void Add(std::int16_t importantClue, std::int16_t obtained, const std::string& carriedOut,
             const std::string& notCarriedOut)
    {
        if (importantClue == 0)
            return;
        const std::string& remark = obtained != 0 ? carriedOut : notCarriedOut;
        if (remark.empty())
            return;
        points_ += separator_;
        points_ += remark;
    }

private:
    std::string_view separator_;
    std::string points_;
};

}  // namespace

void ForEachDebriefedRecord(const Scenario& scenario, const std::function<void(const InfoItem&)>& item,
                            const std::function<void(const ReferralList&)>& list)
{
    RecordWalker walker(item, list);
    for (const PlantPart& part : scenario.parts)
        walker.Visit(part);
    if (scenario.soil)
        walker.Visit(*scenario.soil);
}

std::string CollectPointsToNote(const Scenario& scenario, std::string_view separator)
{
    PointsCollector collector(separator);
    ForEachDebriefedRecord(
        scenario,
        [&](const InfoItem& item) {
            collector.Add(item.importantClue, item.done, item.debriefCarriedOut, item.debriefNotCarriedOut);
        },
        [&](const ReferralList& list) {
            collector.Add(list.importantClue, list.referred, list.debriefCarriedOut, list.debriefNotCarriedOut);
        });
    return collector.Take();
}

}  // namespace quil
