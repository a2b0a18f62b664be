#include "debrief/PointsToNote.h"

#include <optional>

namespace quil {

namespace {

class PointsCollector {
public:
    explicit PointsCollector(std::string_view separator) : separator_(separator) {}

    void Visit(const std::optional<InfoItem>& item)
    {
        if (item)
            Add(item->importantClue, item->done, item->debriefCarriedOut, item->debriefNotCarriedOut);
    }

    void Visit(const std::optional<ReferralList>& list)
    {
        if (list)
            Add(list->importantClue, list->referred, list->debriefCarriedOut, list->debriefNotCarriedOut);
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

    std::string Take() { return std::move(points_); }

private:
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

    std::string_view separator_;
    std::string points_;
};

}  // namespace

std::string CollectPointsToNote(const Scenario& scenario, std::string_view separator)
{
    PointsCollector collector(separator);
    for (const PlantPart& part : scenario.parts)
        collector.Visit(part);
    if (scenario.soil)
        collector.Visit(*scenario.soil);
    return collector.Take();
}

}  // namespace quil
