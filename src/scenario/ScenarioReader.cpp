#include <cstring>

#include "scenario/FileBytes.h"
#include "scenario/ScenarioFile.h"
#include "scenario/TextShift.h"

namespace quil {

namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads the fields of a scenario file from a bounded buffer. The first thing
// that does not fit (the end of the data, a number without digits) stops it:
// every later read gives nothing, so counts read as 0, nothing more is created
// and every loop ends.
class ScenarioParser {
public:
    explicit ScenarioParser(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    bool TagMatches()
    {
        SkipWhiteSpace();
        const char* start = at_;
        while (at_ != end_ && !IsWhiteSpace(*at_))
            ++at_;
        return std::string_view(start, static_cast<std::size_t>(at_ - start)) == kVersionTag;
    }

    void Body(Scenario& scenario)
    {
        SkipBlanks();
        Text(scenario.phrase, '\n');
        Text(scenario.reservedName1, '\n');
        Text(scenario.startupImage, '\n');
        Text(scenario.logoImage, '\n');
        Text(scenario.reservedName2, '\n');
        Text(scenario.author, '\n');
        Text(scenario.reservedName3, '\n');
        Text(scenario.acknowledgements, '\0');
        Field(scenario.solutionAvailable);
        Field(scenario.sponsorGraphics);
        Parts(scenario.parts);
        CommandItems(scenario.commandItems);
        if (Number() != 0) {
            scenario.soil.emplace();
            Soil(*scenario.soil);
        }
    }

private:
    void SkipWhiteSpace()
    {
        while (at_ != end_ && IsWhiteSpace(*at_))
            ++at_;
    }

    void SkipBlanks()
    {
        while (at_ != end_ && *at_ == ' ')
            ++at_;
    }

    // A decimal number with an optional sign; the low 16 bits are kept.
    std::int16_t Number()
    {
        if (stopped_)
            return 0;
        SkipWhiteSpace();
        bool negative = false;
        if (at_ != end_ && (*at_ == '-' || *at_ == '+'))
            negative = *at_++ == '-';
        std::uint16_t value = 0;
        const char* digits = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9')
            value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(*at_++ - '0'));
        if (at_ == digits) {
            stopped_ = true;
            return 0;
        }
        if (negative)
            value = static_cast<std::uint16_t>(0u - value);
        return static_cast<std::int16_t>(value);
    }

    // A field that the data no longer reaches keeps its default.
    void Field(std::int16_t& field)
    {
        std::int16_t value = Number();
        if (!stopped_)
            field = value;
    }

    // The bytes up to the terminator, which is consumed and not stored. Data
    // that ends first gives what there is and stops the reading.
    void Text(std::string& text, char terminator)
    {
        if (stopped_)
            return;
        const void* found = at_ != end_ ? std::memchr(at_, terminator, static_cast<std::size_t>(end_ - at_)) : nullptr;
        const char* stop = found ? static_cast<const char*>(found) : end_;
        text.assign(at_, stop);
        at_ = stop;
        if (found)
            ++at_;
        else
            stopped_ = true;
    }

    void Item(InfoItem& item)
    {
        SkipBlanks();
        Text(item.pictureFile, '\0');
        Text(item.videoFile, '\0');
        Text(item.reservedName, '\0');
        Text(item.text, '\0');
        UnshiftText(item.text);
        Text(item.debriefCarriedOut, '\0');
        Text(item.debriefNotCarriedOut, '\0');
        Text(item.cost, '\0');
        Field(item.commandId);
        Field(item.importantClue);
        Number();  // the stored done mark: a fresh scenario starts unseen
    }

    void OptionalItem(std::optional<InfoItem>& item)
    {
        if (Number() == 0)
            return;
        item.emplace();
        Item(*item);
    }

    void OptionalList(std::optional<ReferralList>& list)
    {
        std::int16_t count = Number();
        if (count == 0)
            return;
        list.emplace();
        SkipBlanks();
        Text(list->header, '\0');
        Text(list->costPerTest, '\0');
        Text(list->debriefCarriedOut, '\0');
        Text(list->debriefNotCarriedOut, '\0');
        Field(list->importantClue);
        for (int i = 0; i < count && !stopped_; ++i) {
            ReferralEntry entry;
            SkipBlanks();
            Text(entry.name, '\0');
            Text(entry.response, '\0');
            list->entries.Add(std::move(entry));
        }
    }

    // Records beyond the list's capacity are read, to stay in step, and dropped.
    template <class R, void (ScenarioParser::*ReadRecord)(R&)>
    void Records(std::optional<BoundedList<R>>& list, std::uint16_t capacity)
    {
        std::int16_t count = Number();
        if (count == 0)
            return;
        list.emplace(capacity);
        for (int i = 0; i < count && !stopped_; ++i) {
            R record;
            (this->*ReadRecord)(record);
            list->Add(std::move(record));
        }
    }

    void Fungus(FungusRecord& fungus)
    {
        OptionalItem(fungus.examine);
        OptionalItem(fungus.pathogenicity);
        OptionalItem(fungus.identification);
        OptionalList(fungus.resistance);
    }

    void Insect(InsectRecord& insect)
    {
        Field(insect.reservedValue);
        Field(insect.reservedFlag);
        OptionalItem(insect.examine);
        OptionalItem(insect.sample);
        OptionalItem(insect.microscope);
        OptionalItem(insect.rearing);
        OptionalItem(insect.identification);
        OptionalList(insect.resistance);
    }

    void Insects(std::optional<InsectList>& insects)
    {
        Records<InsectRecord, &ScenarioParser::Insect>(insects, kInsectsCapacity);
    }

    void Part(PlantPart& part)
    {
        Field(part.partIndex);
        Field(part.reserved);
        OptionalItem(part.look);
        OptionalItem(part.cutInto);
        OptionalItem(part.microscope);
        OptionalItem(part.humidityChambers);
        OptionalItem(part.nematodeExtraction);
        Records<FungusRecord, &ScenarioParser::Fungus>(part.fungi, kFungiCapacity);
        OptionalList(part.nutrients);
        OptionalList(part.viruses);
        OptionalList(part.pesticides);
        OptionalList(part.bacteria);
        Insects(part.insects);
    }

    // The file fills the part slots in order; parts beyond the slots are read
    // and dropped.
    void Parts(BoundedList<PlantPart>& parts)
    {
        std::int16_t count = Number();
        for (int i = 0; i < count && !stopped_; ++i) {
            if (i < kPartSlots && i < parts.Count()) {
                Part(parts.At(static_cast<std::size_t>(i)));
                continue;
            }
            PlantPart part;
            Part(part);
            if (i < kPartSlots)
                parts.Add(std::move(part));
        }
    }

    void CommandItems(BoundedList<InfoItem>& items)
    {
        std::int16_t count = Number();
        for (int i = 0; i < count && !stopped_; ++i) {
            InfoItem item;
            Item(item);
            items.Add(std::move(item));
        }
    }

    void Soil(SoilRecord& soil)
    {
        Field(soil.reserved);
        OptionalItem(soil.examineClosely);
        OptionalItem(soil.examine);
        OptionalItem(soil.centrifugeFlotation);
        OptionalItem(soil.baermannFunnel);
        OptionalList(soil.nutrients);
        OptionalList(soil.pesticides);
        Insects(soil.insects);
        OptionalList(soil.baiting);
    }

    const char* at_;
    const char* end_;
    bool stopped_ = false;
};

}  // namespace

std::int16_t ReadScenarioFromBytes(Scenario& scenario, std::string_view bytes)
{
    ScenarioParser parser(bytes);
    if (!parser.TagMatches())
        return kReadOldVersion;
    parser.Body(scenario);
    return kReadDone;
}

std::int16_t ReadScenario(Scenario& scenario, const std::string& path)
{
    std::optional<std::string> bytes = ReadFileBytes(path, kScenarioReadLimit);
    if (!bytes)
        return kReadCouldNotOpen;
    return ReadScenarioFromBytes(scenario, *bytes);
}

}  // namespace quil
