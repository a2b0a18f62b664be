#include "ScenarioCheck.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "FieldPath.h"
#include "ScenarioSchema.h"

namespace quil {

namespace {

inline constexpr int kLargestCost = 32767;

// Digits only, so that the charge is the number the trainee was shown.
bool IsWholeCost(const std::string& cost)
{
    if (cost.find_first_not_of("0123456789") != std::string::npos)
        return false;
    long value = 0;
    for (char digit : cost)
        value = std::min<long>(value * 10 + (digit - '0'), kLargestCost + 1);
    return value <= kLargestCost;
}

std::string Quote(const std::string& text)
{
    return '"' + text + '"';
}

class Checker {
public:
    Checker(std::vector<Finding>& findings, const std::optional<std::filesystem::path>& mediaFolder)
        : findings_(findings), mediaFolder_(mediaFolder)
    {
    }

    void Text(const char* key, const std::string& text, TextKind kind, const char* = "")
    {
        auto step = path_.Enter(key);
        if (text.size() > MaximumLength(kind))
            Report(Severity::Error, "is " + std::to_string(text.size()) + " bytes long; at most "
                                        + std::to_string(MaximumLength(kind)) + " fit");
        if (const char* problem = StorageProblem(kind, text))
            Report(Severity::Error, problem, true);
        if (kind == TextKind::Cost && !IsWholeCost(text))
            Report(Severity::Error, Quote(text) + " is not a whole number of dollars from 0 to 32767");
        if (kind == TextKind::PictureFile || kind == TextKind::VideoFile)
            CheckMedia(kind == TextKind::PictureFile ? "picture" : "video", text);
    }

    void Number(const char*, std::int16_t, NumberField = {}) {}

    template <class R>
    void Record(const char* key, const std::optional<R>& record)
    {
        if (!record)
            return;
        auto step = path_.Enter(key);
        Describe(*this, *record);
    }

    template <class R>
    void Records(const char* key, const std::optional<BoundedList<R>>& list)
    {
        if (!list)
            return;
        auto step = path_.Enter(key);
        if (list->Count() == 0)
            Report(Severity::Warning, std::string("an empty list is stored as no list: the trainee finds no ")
                                          + RecordName<R>());
        for (std::size_t i = 0; i < list->Count(); ++i) {
            auto index = path_.EnterIndex(i);
            Describe(*this, list->At(i));
        }
    }

    void Entries(const char* key, const BoundedList<ReferralEntry>& entries)
    {
        if (entries.Count() == 0)
            Report(Severity::Warning, "a referral list without entries is stored as no list: its tests are not offered");
        auto step = path_.Enter(key);
        for (std::size_t i = 0; i < entries.Count(); ++i) {
            auto index = path_.EnterIndex(i);
            Describe(*this, entries.At(i));
        }
    }

    void Parts(const char* key, const BoundedList<PlantPart>& parts)
    {
        auto step = path_.Enter(key);
        for (std::size_t slot = 0; slot < parts.Count(); ++slot) {
            auto index = path_.EnterIndex(slot);
            Describe(*this, parts.At(slot), static_cast<int>(slot));
        }
    }

    // Only the first item answering a command is ever shown.
    void CommandItems(const char* key, const BoundedList<InfoItem>& items)
    {
        auto step = path_.Enter(key);
        for (std::size_t i = 0; i < items.Count(); ++i) {
            auto index = path_.EnterIndex(i);
            const InfoItem& item = items.At(i);
            Describe(*this, item, ItemRole::CommandItem);
            auto field = path_.Enter("commandId");
            std::string command = "command " + std::to_string(item.commandId);
            if (!IsOfferedCommand(item.commandId)) {
                Report(Severity::Error, command + " is offered by no menu: the item is never shown");
                continue;
            }
            for (std::size_t earlier = 0; earlier < i; ++earlier) {
                if (items.At(earlier).commandId == item.commandId) {
                    Report(Severity::Error, command + " is answered already by commandItems["
                                                + std::to_string(earlier) + "]: this item is never shown");
                    break;
                }
            }
        }
    }

    // The sponsor's pictures are shown only when the scenario asks for them.
    void SponsorImages(const Scenario& scenario)
    {
        if (scenario.sponsorGraphics == 0)
            return;
        for (auto [key, name] : {std::pair{"startupImage", &scenario.startupImage},
                                 std::pair{"logoImage", &scenario.logoImage}}) {
            auto step = path_.Enter(key);
            CheckMedia("picture", *name);
        }
    }

private:
    void Report(Severity severity, std::string message, bool unstorable = false)
    {
        findings_.push_back({severity, path_.Text(), std::move(message), 0, unstorable});
    }

    void CheckMedia(const char* what, const std::string& name)
    {
        if (!mediaFolder_ || name == kNotYetSelected)
            return;
        std::error_code error;
        if (!std::filesystem::is_regular_file(*mediaFolder_ / name, error))
            Report(Severity::Error, std::string(what) + " " + Quote(name) + " is not in "
                                        + Quote(mediaFolder_->string()));
    }

    std::vector<Finding>& findings_;
    const std::optional<std::filesystem::path>& mediaFolder_;
    FieldPath path_;
};

}  // namespace

bool IsOfferedCommand(int commandId)
{
    return (commandId >= 527 && commandId <= 546) || (commandId >= 612 && commandId <= 614)
        || (commandId >= 623 && commandId <= 630);
}

std::vector<Finding> CheckScenario(const Scenario& scenario, const std::optional<std::filesystem::path>& mediaFolder)
{
    std::vector<Finding> findings;
    Checker checker(findings, mediaFolder);
    Describe(checker, scenario);
    checker.SponsorImages(scenario);
    return findings;
}

}  // namespace quil
