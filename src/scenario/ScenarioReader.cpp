// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "files/FileBytes.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioTexts.h"
#include "scenario/TextShift.h"

namespace quil {

namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads the fields of a scenario file from a bounded buffer, or from a file
// through a buffer of its own that is filled again as it is used up, so that
// the file's bytes pass through memory that stays in the cache. The first
// thing that does not fit (the end of the data, a number without digits)
// stops it: every later read gives nothing, so counts read as 0, nothing more
// is created and every loop ends.
class ScenarioParser {
public:
    ScenarioParser(std::string_view bytes, std::vector<std::string>* cuts)
        : at_(bytes.data()), end_(bytes.data() + bytes.size()), cuts_(cuts)
    {
    }

    ScenarioParser(int descriptor, std::size_t chunkSize, std::size_t limit, std::vector<std::string>* cuts)
        : descriptor_(descriptor), chunk_(new char[chunkSize]), chunkSize_(chunkSize), unread_(limit), cuts_(cuts)
    {
    }

    bool TagMatches()
    {
        SkipWhiteSpace();
        // Enough of the word to tell it from the tag; the rest is passed over.
        std::string word;
        while (More() && !IsWhiteSpace(*at_)) {
            if (word.size() <= kVersionTag.size())
                word.push_back(*at_);
            ++at_;
        }
        return word == kVersionTag;
    }

    void Body(Scenario& scenario)
    {
        SkipBlanks();
        Text(&scenario.phrase, '\n', TextKind::Phrase, "phrase");
        Text(&scenario.reservedName1, '\n', TextKind::HeaderLine, "reservedName1");
        Text(&scenario.startupImage, '\n', TextKind::HeaderLine, "startupImage");
        Text(&scenario.logoImage, '\n', TextKind::HeaderLine, "logoImage");
        Text(&scenario.reservedName2, '\n', TextKind::HeaderLine, "reservedName2");
        Text(&scenario.author, '\n', TextKind::HeaderLine, "author");
        Text(&scenario.reservedName3, '\n', TextKind::HeaderLine, "reservedName3");
        Text(&scenario.acknowledgements, '\0', TextKind::Acknowledgements, "acknowledgements");
        Field(&scenario.solutionAvailable);
        Field(&scenario.sponsorGraphics);
        Parts(scenario.parts);
        CommandItems(scenario.commandItems);
        if (Number() != 0) {
            const Place place(*this, "soil");
            scenario.soil.emplace();
            Soil(*scenario.soil);
        }
    }

private:
    // Where the reading is, for naming a text that was cut: a record's key,
    // with its index in a list.
    class Place {
    public:
        Place(ScenarioParser& parser, const char* key, int index = -1) : parser_(parser)
        {
            parser_.where_.emplace_back(key, index);
        }
        ~Place() { parser_.where_.pop_back(); }
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

    private:
        ScenarioParser& parser_;
    };

    void NoteCut(const char* key, std::size_t length, TextKind kind)
    {
        if (cuts_ == nullptr)
            return;
        std::string name;
        for (const auto& [stepKey, index] : where_)
            name += std::string(stepKey) + (index < 0 ? "" : "[" + std::to_string(index) + "]") + ".";
        cuts_->push_back(name + key + ": " + std::to_string(length) + " characters, cut to the "
                         + std::to_string(MaximumLength(kind)) + " a scenario file holds");
    }

    // True while there are bytes left, filling the buffer again from the
    // file when it is used up. A read error ends the data like its end.
    bool More()
    {
        if (at_ != end_)
            return true;
        if (descriptor_ < 0 || unread_ == 0)
            return false;
        ssize_t got;
        do
            got = ::read(descriptor_, chunk_.get(), std::min(chunkSize_, unread_));
        while (got < 0 && errno == EINTR);
        if (got <= 0) {
            descriptor_ = -1;
            return false;
        }
        unread_ -= static_cast<std::size_t>(got);
        at_ = chunk_.get();
        end_ = at_ + got;
        return true;
    }

    void SkipWhiteSpace()
    {
        while (More() && IsWhiteSpace(*at_))
            ++at_;
    }

    void SkipBlanks()
    {
        while (More() && *at_ == ' ')
            ++at_;
    }

    // A decimal number with an optional sign; the low 16 bits are kept.
    std::int16_t Number()
    {
        if (stopped_)
            return 0;
        SkipWhiteSpace();
        bool negative = false;
        if (More() && (*at_ == '-' || *at_ == '+'))
            negative = *at_++ == '-';
        std::uint16_t value = 0;
        bool digits = false;
        while (More() && *at_ >= '0' && *at_ <= '9') {
            value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(*at_++ - '0'));
            digits = true;
        }
        if (!digits) {
            stopped_ = true;
            return 0;
        }
        if (negative)
            value = static_cast<std::uint16_t>(0u - value);
        return static_cast<std::int16_t>(value);
    }

    // A field that the data no longer reaches keeps its default. Throughout,
    // a null target reads the field and keeps nothing: records beyond a
    // list's capacity are passed over without being built.
    void Field(std::int16_t* field)
    {
        std::int16_t value = Number();
        if (field != nullptr && !stopped_)
            *field = value;
    }

    // The bytes up to the terminator, which is consumed and not stored. Data
    // that ends first gives what there is and stops the reading. A text longer
    // than the format allows keeps its first bytes; the rest is passed over,
    // so that memory never holds more than the format does.
    void Text(std::string* text, char terminator, TextKind kind, const char* key)
    {
        if (stopped_)
            return;
        const std::size_t room = MaximumLength(kind);
        std::size_t length = 0;
        if (text != nullptr)
            text->clear();
        while (More()) {
            const void* found = std::memchr(at_, terminator, static_cast<std::size_t>(end_ - at_));
            const char* stop = found ? static_cast<const char*>(found) : end_;
            const auto run = static_cast<std::size_t>(stop - at_);
            if (text != nullptr && length < room) {
                const std::size_t take = std::min(run, room - length);
                // Most texts lie whole in the buffer: made at their length at once.
                if (length == 0)
                    *text = std::string(at_, take);
                else
                    text->append(at_, take);
            }
            length += run;
            at_ = stop;
            if (found) {
                ++at_;
                if (text != nullptr && length > room)
                    NoteCut(key, length, kind);
                return;
            }
        }
        stopped_ = true;
    }

    void Item(InfoItem* item)
    {
        SkipBlanks();
        Text(item ? &item->pictureFile : nullptr, '\0', TextKind::PictureFile, "pictureFile");
        Text(item ? &item->videoFile : nullptr, '\0', TextKind::VideoFile, "videoFile");
        Text(item ? &item->reservedName : nullptr, '\0', TextKind::ReservedName, "reservedName");
        Text(item ? &item->text : nullptr, '\0', TextKind::ItemText, "text");
        if (item != nullptr)
            UnshiftText(item->text);
        Text(item ? &item->debriefCarriedOut : nullptr, '\0', TextKind::Debrief, "debriefCarriedOut");
        Text(item ? &item->debriefNotCarriedOut : nullptr, '\0', TextKind::Debrief, "debriefNotCarriedOut");
        Text(item ? &item->cost : nullptr, '\0', TextKind::Cost, "cost");
        Field(item ? &item->commandId : nullptr);
        Field(item ? &item->importantClue : nullptr);
        Number();  // the stored done mark: a fresh scenario starts unseen
    }

    void OptionalItem(std::optional<InfoItem>* item, const char* key)
    {
        if (Number() == 0)
            return;
        const Place place(*this, key);
        Item(item ? &item->emplace() : nullptr);
    }

    void OptionalList(std::optional<ReferralList>* optionalList, const char* key)
    {
        std::int16_t count = Number();
        if (count == 0)
            return;
        const Place place(*this, key);
        ReferralList* list = optionalList ? &optionalList->emplace() : nullptr;
        SkipBlanks();
        Text(list ? &list->header : nullptr, '\0', TextKind::ReferralHeader, "header");
        Text(list ? &list->costPerTest : nullptr, '\0', TextKind::Cost, "costPerTest");
        Text(list ? &list->debriefCarriedOut : nullptr, '\0', TextKind::Debrief, "debriefCarriedOut");
        Text(list ? &list->debriefNotCarriedOut : nullptr, '\0', TextKind::Debrief, "debriefNotCarriedOut");
        Field(list ? &list->importantClue : nullptr);
        if (list != nullptr)
            list->entries.Reserve(count);
        for (int i = 0; i < count && !stopped_; ++i) {
            const bool kept = list != nullptr && list->entries.Count() < list->entries.Capacity();
            ReferralEntry entry;
            const Place entryPlace(*this, "entries", i);
            SkipBlanks();
            Text(kept ? &entry.name : nullptr, '\0', TextKind::EntryName, "name");
            Text(kept ? &entry.response : nullptr, '\0', TextKind::EntryResponse, "response");
            if (kept)
                list->entries.Add(std::move(entry));
        }
    }

    // Records beyond the list's capacity are read, to stay in step, and dropped.
    template <class R, void (ScenarioParser::*ReadRecord)(R*)>
    void Records(std::optional<BoundedList<R>>* optionalList, std::uint16_t capacity, const char* key)
    {
        std::int16_t count = Number();
        if (count == 0)
            return;
        BoundedList<R>* list = optionalList ? &optionalList->emplace(capacity) : nullptr;
        if (list != nullptr)
            list->Reserve(count);
        for (int i = 0; i < count && !stopped_; ++i) {
            const Place place(*this, key, i);
            if (list == nullptr || list->Count() == list->Capacity()) {
                (this->*ReadRecord)(nullptr);
                continue;
            }
            R record;
            (this->*ReadRecord)(&record);
            list->Add(std::move(record));
        }
    }

    void Fungus(FungusRecord* fungus)
    {
        OptionalItem(fungus ? &fungus->examine : nullptr, "examine");
        OptionalItem(fungus ? &fungus->pathogenicity : nullptr, "pathogenicity");
        OptionalItem(fungus ? &fungus->identification : nullptr, "identification");
        OptionalList(fungus ? &fungus->resistance : nullptr, "resistance");
    }

    void Insect(InsectRecord* insect)
    {
        Field(insect ? &insect->reservedValue : nullptr);
        Field(insect ? &insect->reservedFlag : nullptr);
        OptionalItem(insect ? &insect->examine : nullptr, "examine");
        OptionalItem(insect ? &insect->sample : nullptr, "sample");
        OptionalItem(insect ? &insect->microscope : nullptr, "microscope");
        OptionalItem(insect ? &insect->rearing : nullptr, "rearing");
        OptionalItem(insect ? &insect->identification : nullptr, "identification");
        OptionalList(insect ? &insect->resistance : nullptr, "resistance");
    }

    void Insects(std::optional<InsectList>* insects)
    {
        Records<InsectRecord, &ScenarioParser::Insect>(insects, kInsectsCapacity, "insects");
    }

    void Part(PlantPart* part)
    {
        Field(part ? &part->partIndex : nullptr);
        Field(part ? &part->reserved : nullptr);
        OptionalItem(part ? &part->look : nullptr, "look");
        OptionalItem(part ? &part->cutInto : nullptr, "cutInto");
        OptionalItem(part ? &part->microscope : nullptr, "microscope");
        OptionalItem(part ? &part->humidityChambers : nullptr, "humidityChambers");
        OptionalItem(part ? &part->nematodeExtraction : nullptr, "nematodeExtraction");
        Records<FungusRecord, &ScenarioParser::Fungus>(part ? &part->fungi : nullptr, kFungiCapacity, "fungi");
        OptionalList(part ? &part->nutrients : nullptr, "nutrients");
        OptionalList(part ? &part->viruses : nullptr, "viruses");
        OptionalList(part ? &part->pesticides : nullptr, "pesticides");
        OptionalList(part ? &part->bacteria : nullptr, "bacteria");
        Insects(part ? &part->insects : nullptr);
    }

    // The file fills the part slots in order; parts beyond the slots are read
    // and dropped.
    void Parts(BoundedList<PlantPart>& parts)
    {
        std::int16_t count = Number();
        for (int i = 0; i < count && !stopped_; ++i) {
            const Place place(*this, "parts", i);
            if (i < kPartSlots && i < parts.Count()) {
                Part(&parts.At(static_cast<std::size_t>(i)));
            } else if (i < kPartSlots && parts.Count() < parts.Capacity()) {
                PlantPart part;
                Part(&part);
                parts.Add(std::move(part));
            } else {
                Part(nullptr);
            }
        }
    }

    void CommandItems(BoundedList<InfoItem>& items)
    {
        std::int16_t count = Number();
        items.Reserve(count);
        for (int i = 0; i < count && !stopped_; ++i) {
            const Place place(*this, "commandItems", i);
            if (items.Count() == items.Capacity()) {
                Item(nullptr);
                continue;
            }
            InfoItem item;
            Item(&item);
            items.Add(std::move(item));
        }
    }

    void Soil(SoilRecord& soil)
    {
        Field(&soil.reserved);
        OptionalItem(&soil.examineClosely, "examineClosely");
        OptionalItem(&soil.examine, "examine");
        OptionalItem(&soil.centrifugeFlotation, "centrifugeFlotation");
        OptionalItem(&soil.baermannFunnel, "baermannFunnel");
        OptionalList(&soil.nutrients, "nutrients");
        OptionalList(&soil.pesticides, "pesticides");
        Insects(&soil.insects);
        OptionalList(&soil.baiting, "baiting");
    }

    const char* at_ = nullptr;
    const char* end_ = nullptr;
    int descriptor_ = -1;
    std::unique_ptr<char[]> chunk_;
    std::size_t chunkSize_ = 0;
    std::size_t unread_ = 0;
    bool stopped_ = false;
    std::vector<std::string>* cuts_ = nullptr;
    std::vector<std::pair<const char*, int>> where_;
};

}  // namespace

std::int16_t ReadScenarioFromBytes(Scenario& scenario, std::string_view bytes, std::vector<std::string>* cutTexts)
{
    ScenarioParser parser(bytes, cutTexts);
    if (!parser.TagMatches())
        return kReadOldVersion;
    parser.Body(scenario);
    return kReadDone;
}

std::int16_t ReadScenarioInChunks(Scenario& scenario, int descriptor, std::size_t chunkSize,
                                  std::vector<std::string>* cutTexts)
{
    ScenarioParser parser(descriptor, chunkSize, kScenarioReadLimit, cutTexts);
    if (!parser.TagMatches())
        return kReadOldVersion;
    parser.Body(scenario);
    return kReadDone;
}

std::int16_t ReadScenario(Scenario& scenario, const std::string& path, std::vector<std::string>* cutTexts)
{
    const int descriptor = OpenRegularFileDescriptor(path);
    if (descriptor < 0)
        return kReadCouldNotOpen;
    const std::int16_t result = ReadScenarioInChunks(scenario, descriptor, kScenarioReadChunk, cutTexts);
    ::close(descriptor);
    return result;
}

}  // namespace quil
