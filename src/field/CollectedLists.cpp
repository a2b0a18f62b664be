#include "field/CollectedLists.h"

#include <charconv>

#include "resources/DialogIds.h"

namespace quil {

bool AnythingCollected(const TraineeSession& session)
{
    return (session.collectedObjects && session.collectedObjects->Count() > 0) ||
           (session.collectedInsects && session.collectedInsects->Count() > 0) || session.soilCollected;
}

std::string InsectRowText(const CollectedInsect& insect)
{
    return insect.name + std::to_string(insect.number);
}

void FillCollectedLists(TDialog& window, const TraineeSession& session)
{
    TControl* objects = window.Control(kCollectedObjectsList);
    TControl* insects = window.Control(kCollectedInsectsList);
    if (session.collectedObjects)
        for (const CollectedObject& object : *session.collectedObjects)
            objects->AddString(object.name);
    if (session.soilCollected)
        objects->AddString(kSoilRow);
    if (session.collectedInsects)
        for (const CollectedInsect& insect : *session.collectedInsects)
            insects->AddString(InsectRowText(insect));
}

CollectedObjectMatch FindCollectedObject(TraineeSession& session, const std::string& row)
{
    if (row == kSoilRow) {
        if (session.scenario && session.scenario->soil)
            return {row, nullptr, &*session.scenario->soil};
        return {};
    }
    if (session.collectedObjects)
        for (CollectedObject& object : *session.collectedObjects)
            if (object.name == row)
                return {row, object.plantPart, nullptr};
    return {};
}

CollectedInsect* FindCollectedInsect(TraineeSession& session, const std::string& row)
{
    // The name ends with the "t" of "Insect"; the number follows it.
    const std::size_t split = row.rfind('t');
    if (split == std::string::npos || !session.collectedInsects)
        return nullptr;
    const std::string name = row.substr(0, split + 1);
    int number = 0;
    const char* digits = row.data() + split + 1;
    const char* end = row.data() + row.size();
    if (std::from_chars(digits, end, number).ptr != end || digits == end)
        return nullptr;
    for (CollectedInsect& insect : *session.collectedInsects)
        if (insect.name == name && insect.number == number)
            return &insect;
    return nullptr;
}

}  // namespace quil
