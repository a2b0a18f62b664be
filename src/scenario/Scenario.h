// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The in-memory tree of one training case. Nearly all of it is fixed content;
// the program changes only the run-time marks (done, referred, selected) and
// the grower's pictures on entering the laboratory.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// A file-name text holding exactly this means that no file is chosen.
inline constexpr const char* kNotYetSelected = "Not yet selected";

// An ordered list of owned records whose capacity is fixed at creation.
template <class T>
class BoundedList {
public:
    explicit BoundedList(std::uint16_t capacity) : capacity_(capacity) {}

    // Appends when there is room. A full list refuses the record and leaves it
    // untouched with the caller.
    bool Add(T&& record)
    {
        if (elements_.size() >= capacity_)
            return false;
        elements_.push_back(std::move(record));
        return true;
    }

    // Room for records about to be added, so that the list does not move
    // those it holds as it grows; never more than the capacity.
    void Reserve(int count)
    {
        if (count > 0)
            elements_.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), capacity_));
    }

    std::uint16_t Count() const { return static_cast<std::uint16_t>(elements_.size()); }
    std::uint16_t Capacity() const { return capacity_; }
    T& At(std::size_t position) { return elements_.at(position); }
    const T& At(std::size_t position) const { return elements_.at(position); }

    auto begin() { return elements_.begin(); }
    auto end() { return elements_.end(); }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

    bool operator==(const BoundedList&) const = default;

private:
    std::vector<T> elements_;
    std::uint16_t capacity_;
};

inline constexpr std::uint16_t kPartsCapacity = 25;
inline constexpr std::uint16_t kCommandItemsCapacity = 40;
inline constexpr std::uint16_t kReferralEntriesCapacity = 40;
inline constexpr std::uint16_t kInsectsCapacity = 10;
inline constexpr std::uint16_t kFungiCapacity = 10;
inline constexpr int kPartSlots = 20;

// One finding.
struct InfoItem {
    std::string pictureFile = kNotYetSelected;
    std::string videoFile = kNotYetSelected;
    std::string reservedName = kNotYetSelected;
    std::string text;
    std::string debriefCarriedOut;
    std::string debriefNotCarriedOut;
    std::string cost;
    std::int16_t commandId = 0;
    std::int16_t importantClue = 0;
    std::int16_t done = 0;

    bool operator==(const InfoItem&) const = default;
};

struct ReferralEntry {
    std::int16_t selected = 0;
    std::string name;
    std::string response;

    bool operator==(const ReferralEntry&) const = default;
};

// A group of named tests sold at one price per test.
struct ReferralList {
    BoundedList<ReferralEntry> entries{kReferralEntriesCapacity};
    std::string costPerTest;
    std::string header;
    std::string debriefCarriedOut;
    std::string debriefNotCarriedOut;
    std::int16_t importantClue = 0;
    std::int16_t referred = 0;

    bool operator==(const ReferralList&) const = default;
};

struct InsectRecord {
    std::int16_t reservedValue = 0;
    std::optional<InfoItem> examine;
    std::optional<InfoItem> sample;
    std::int16_t reservedFlag = 0;
    std::optional<InfoItem> microscope;
    std::optional<InfoItem> rearing;
    std::optional<ReferralList> resistance;
    std::optional<InfoItem> identification;

    bool operator==(const InsectRecord&) const = default;
};

struct FungusRecord {
    std::optional<InfoItem> examine;
    std::optional<InfoItem> pathogenicity;
    std::optional<ReferralList> resistance;
    std::optional<InfoItem> identification;

    bool operator==(const FungusRecord&) const = default;
};

using InsectList = BoundedList<InsectRecord>;
using FungusList = BoundedList<FungusRecord>;

struct PlantPart {
    std::int16_t partIndex = 0;
    std::int16_t reserved = 0;
    std::optional<InfoItem> look;
    std::optional<ReferralList> nutrients;
    std::optional<ReferralList> pesticides;
    std::optional<InsectList> insects;
    std::optional<InfoItem> cutInto;
    std::optional<InfoItem> microscope;
    std::optional<FungusList> fungi;
    std::optional<InfoItem> humidityChambers;
    std::optional<InfoItem> nematodeExtraction;
    std::optional<ReferralList> bacteria;
    std::optional<ReferralList> viruses;

    bool operator==(const PlantPart&) const = default;
};

struct SoilRecord {
    std::int16_t reserved = 0;
    std::optional<InfoItem> examineClosely;
    std::optional<InfoItem> examine;
    std::optional<ReferralList> nutrients;
    std::optional<ReferralList> pesticides;
    std::optional<InsectList> insects;
    std::optional<InfoItem> centrifugeFlotation;
    std::optional<InfoItem> baermannFunnel;
    std::optional<ReferralList> baiting;

    bool operator==(const SoilRecord&) const = default;
};

inline constexpr std::size_t kPhraseCapacity = 26;  // 25 characters and the terminator

struct Scenario {
    std::int16_t solutionAvailable = 1;
    std::int16_t sponsorGraphics = 0;
    BoundedList<PlantPart> parts{kPartsCapacity};
    BoundedList<InfoItem> commandItems{kCommandItemsCapacity};
    std::optional<SoilRecord> soil;
    std::string reservedName1 = kNotYetSelected;
    std::string startupImage = kNotYetSelected;
    std::string logoImage = kNotYetSelected;
    std::string reservedName2 = kNotYetSelected;
    std::string author;
    std::string reservedName3 = kNotYetSelected;
    std::string acknowledgements;
    std::string phrase;

    bool operator==(const Scenario&) const = default;
};

// A scenario with its defaults: 20 empty parts numbered 0 to 19.
std::unique_ptr<Scenario> CreateScenario();
void DestroyScenario(std::unique_ptr<Scenario>& scenario);

// First part in list order with that part number, or null.
PlantPart* FindPart(Scenario& scenario, int partNumber);
const PlantPart* FindPart(const Scenario& scenario, int partNumber);

// First command item in list order answering that command, or null.
InfoItem* FindCommandItem(Scenario& scenario, int commandId);
const InfoItem* FindCommandItem(const Scenario& scenario, int commandId);

}  // namespace quil
