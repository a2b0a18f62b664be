#include "MaximalScenario.h"

#include <string>

#include "scenario/ScenarioTexts.h"

namespace quil {

namespace {

// Prose-like bytes with a CR LF now and then; never a byte that cannot be
// stored.
std::string TextOf(TextKind kind)
{
    static const std::string kProse =
        "Olive-green to brown velvety spots, 5 to 10 mm across, on the upper leaf surface.\r\n";
    std::string text;
    while (text.size() < MaximumLength(kind))
        text += kProse;
    text.resize(MaximumLength(kind));
    if (kind == TextKind::Cost)
        text = "99999";
    return text;
}

InfoItem FullItem()
{
    InfoItem item;
    item.pictureFile = TextOf(TextKind::PictureFile);
    item.videoFile = TextOf(TextKind::VideoFile);
    item.reservedName = TextOf(TextKind::ReservedName);
    item.text = TextOf(TextKind::ItemText);
    item.debriefCarriedOut = TextOf(TextKind::Debrief);
    item.debriefNotCarriedOut = TextOf(TextKind::Debrief);
    item.cost = TextOf(TextKind::Cost);
    item.commandId = 628;
    item.importantClue = 1;
    return item;
}

ReferralList FullList()
{
    ReferralList list;
    list.header = TextOf(TextKind::ReferralHeader);
    list.costPerTest = TextOf(TextKind::Cost);
    list.debriefCarriedOut = TextOf(TextKind::Debrief);
    list.debriefNotCarriedOut = TextOf(TextKind::Debrief);
    list.importantClue = 1;
    while (list.entries.Add(ReferralEntry{0, TextOf(TextKind::EntryName), TextOf(TextKind::EntryResponse)})) {
    }
    return list;
}

InsectList FullInsects()
{
    InsectList insects(kInsectsCapacity);
    for (;;) {
        InsectRecord insect;
        insect.examine = FullItem();
        insect.sample = FullItem();
        insect.microscope = FullItem();
        insect.rearing = FullItem();
        insect.identification = FullItem();
        insect.resistance = FullList();
        if (!insects.Add(std::move(insect)))
            return insects;
    }
}

FungusList FullFungi()
{
    FungusList fungi(kFungiCapacity);
    for (;;) {
        FungusRecord fungus;
        fungus.examine = FullItem();
        fungus.pathogenicity = FullItem();
        fungus.identification = FullItem();
        fungus.resistance = FullList();
        if (!fungi.Add(std::move(fungus)))
            return fungi;
    }
}

}  // namespace

std::unique_ptr<Scenario> MaximalScenario()
{
    std::unique_ptr<Scenario> scenario = CreateScenario();
    scenario->phrase = TextOf(TextKind::Phrase);
    for (std::string* line : {&scenario->reservedName1, &scenario->startupImage, &scenario->logoImage,
                              &scenario->reservedName2, &scenario->author, &scenario->reservedName3})
        *line = TextOf(TextKind::HeaderLine);
    scenario->acknowledgements = TextOf(TextKind::Acknowledgements);
    for (PlantPart& part : scenario->parts) {
        part.look = FullItem();
        part.cutInto = FullItem();
        part.microscope = FullItem();
        part.humidityChambers = FullItem();
        part.nematodeExtraction = FullItem();
        part.nutrients = FullList();
        part.pesticides = FullList();
        part.bacteria = FullList();
        part.viruses = FullList();
        part.fungi = FullFungi();
        part.insects = FullInsects();
    }
    while (scenario->commandItems.Add(FullItem())) {
    }
    SoilRecord& soil = scenario->soil.emplace();
    soil.examineClosely = FullItem();
    soil.examine = FullItem();
    soil.centrifugeFlotation = FullItem();
    soil.baermannFunnel = FullItem();
    soil.nutrients = FullList();
    soil.pesticides = FullList();
    soil.baiting = FullList();
    soil.insects = FullInsects();
    return scenario;
}

}  // namespace quil
