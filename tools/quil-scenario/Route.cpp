// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Route.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include <yaml-cpp/yaml.h>

#include "resources/MenuPruning.h"
#include "field/CollectedLists.h"
#include "field/FieldActions.h"
#include "field/InformationDisplay.h"
#include "field/ShowInsectsDialog.h"
#include "session/TraineeSession.h"
#include "field/UnlockRules.h"
#include "lab/Laboratory.h"
#include "lab/ReferralDialog.h"
#include "lab/SoilProcedures.h"
#include "resources/CommandIds.h"
#include "resources/FieldMenus.h"
#include "resources/Menus.h"
#include "results/ClueClassing.h"

namespace quil {

namespace {

// Letter case, "&", runs of blanks and trailing dots do not matter.
std::string Normal(std::string_view text)
{
    std::string normal;
    for (char c : text) {
        if (c == '&')
            continue;
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A blank is kept only after other text and not after another blank, so leading blanks
            // vanish and runs shrink to one.
            if (!normal.empty() && normal.back() != ' ')
                normal.push_back(' ');
            continue;
        }
        normal.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // Blanks and dots are stripped together, so "Insects ..." and "Insects" both become "insects".
    while (!normal.empty() && (normal.back() == ' ' || normal.back() == '.'))
        normal.pop_back();
    while (!normal.empty() && normal.front() == ' ')
        normal.erase(0, 1);
    return normal;
}

// Each element is normalized, so "Leaves > Look" gives "leaves" and "look". Empty text gives one
// empty element, and a trailing ">" adds an empty one; Step refuses both.
std::vector<std::string> SplitPath(std::string_view text)
{
    std::vector<std::string> elements;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('>', start);
        elements.push_back(Normal(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
            return elements;
        start = end + 1;
    }
}

bool IsOneOf(const std::string& word, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return word == name; });
}

// "Insect 2" gives 2; 0 when the word is not of that kind.
int Numbered(const std::string& element, const char* kind)
{
    const std::string prefix = std::string(kind) + " ";
    if (!element.starts_with(prefix))
        return 0;
    const std::string digits = element.substr(prefix.size());
    // Three digits at most keep std::stoi within range. "insect 0" gives 0 as well, so callers can
    // treat 0 as "not a numbered element" and count from 1.
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(digits);
}

// An item can be chosen when neither it nor the popup that holds it is
// greyed (entering the laboratory greys whole popups).
bool IsGreyed(const TMenu& menu, int command)
{
    // An item that is not on the menu counts as greyed, so a caller needs one test for "can be
    // chosen".
    const TMenuItem* item = menu.FindByCommand(command);
    const int holder = menu.FindPopupHolding(command);
    return !item || item->greyed || (holder >= 0 && menu.ItemAt(holder)->greyed);
}

// Thrown by Fail from any depth of a step and caught in Take, which hands back the message; it
// does not leave the player.
struct StepError {
    std::string message;
};

// A trainee working a copy of the case, on the crop's menus as the case
// prunes them.
class RoutePlayer {
public:
    // The scenario is copied because playing marks records as done and selects tests. The session
    // points at that copy, inside this object, so a player must not be copied or moved. The Action
    // and Ask menus are pruned to what the case holds, while commands_ lists all the crop's
    // commands; the difference lets a message say that the case lacks an item rather than that the
    // words are unknown.
    RoutePlayer(const Scenario& scenario, const CropType& crop)
        : scenario_(scenario),
          crop_(crop),
          parts_(PlantParts(crop)),
          commands_(InformationCommands(crop)),
          action_(LoadFieldActionMenu(crop.actionMenu)),
          ask_(LoadMenuResource(kAskMenu)),
          lab_(LabMenuFor(scenario_))
    {
        session_.scenario = &scenario_;
        PruneActionMenu(*action_, scenario_);
        PruneAskMenu(*ask_, scenario_);
    }

    // The step's error, or nothing when it was taken.
    std::optional<std::string> Take(const RouteStep& step)
    {
        // Splits at the same ">" as SplitPath, so written_ and the normalized path share their
        // indexes. Matching uses the normalized words; messages quote these.
        written_.clear();
        for (std::size_t start = 0;;) {
            const std::size_t end = step.text.find('>', start);
            std::string element = step.text.substr(start, end == std::string::npos ? end : end - start);
            // For an element of blanks alone the search gives npos, which erases everything; the
            // next line then finds nothing to trim.
            element.erase(0, element.find_first_not_of(' '));
            element.erase(element.find_last_not_of(' ') + 1);
            written_.push_back(element);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        try {
            // What a step did before it failed is not undone. A step that enters the laboratory
            // and then finds its part uncollected leaves the trainee in the laboratory.
            Step(SplitPath(step.text));
            return std::nullopt;
        } catch (const StepError& error) {
            return error.message;
        }
    }

    int Total() const { return session_.totalCost; }
    const Scenario& Played() const { return scenario_; }

private:
    [[noreturn]] static void Fail(std::string message) { throw StepError{std::move(message)}; }

    // The step's element as the tutor wrote it, for messages.
    std::string Written(std::size_t at) const { return at < written_.size() ? written_[at] : std::string(); }

    // Chooses the handler by the first element: the soil, then a plant part by its name on the
    // Action menu, and whatever is left is looked up as a menu item. The final diagnosis is taken
    // before these and ends the route.
    void Step(const std::vector<std::string>& path)
    {
        // Catches "Leaves >" and "> Look", which split into an empty element.
        if (path.empty() || std::any_of(path.begin(), path.end(), [](const std::string& e) { return e.empty(); }))
            Fail("a step names places and tasks joined by \">\", such as \"Leaves > Look\"");
        if (finished_)
            Fail("the case ends with the final diagnosis: no step can follow it");
        // Sets a flag and does nothing else; the check above then refuses each later step.
        if (path.size() == 1 && path[0] == "final diagnosis") {
            finished_ = true;
            return;
        }
        if (path[0] == "soil") {
            Soil(path);
            return;
        }
        for (const CropPart& part : parts_)
            if (Normal(part.name) == path[0]) {
                Part(part, path);
                return;
            }
        Command(path);
    }

    // --- the field ---------------------------------------------------------

    // The Action menu item, kept by the pruning and not greyed.
    void Usable(int command, const std::string& what, const std::string& whyAbsent, const std::string& whyGreyed)
    {
        // Tells two failures apart: an item that pruning removed, because the case has no record
        // for it, and one that is there but locked.
        const TMenuItem* item = action_->FindByCommand(command);
        if (!item)
            Fail(what + " is not on the menu: " + whyAbsent);
        // The closed field is named first as the reason, because after the laboratory a Look that
        // would unlock the item cannot be chosen either.
        if (IsGreyed(*action_, command))
            Fail(what + " is greyed: " + (fieldClosed_ ? std::string("the field's menus close when the trainee "
                                                                     "enters the laboratory")
                                                       : whyGreyed));
    }

    void InField()
    {
        // Coming back from the laboratory reopens nothing but the nematode count, and that when an
        // extraction was seen; fieldClosed_ stays set. Field steps call this before they test a
        // menu item, so the test sees the menu as it is after leaving.
        if (inLab_) {
            inLab_ = false;
            UnlockNematodeCount(*action_, session_.nematodesExtracted != 0);
        }
    }

    void Show(InfoItem& item, Charging charging)
    {
        // Marks the record as seen, then lets the charging rule update the session. The caller
        // picks the charging: field looks are counted, laboratory procedures are counted and
        // charged.
        item.done = 1;
        ApplyChargingRule(session_, InfoOutcome::Shown, &item, charging);
    }

    void Part(const CropPart& named, const std::vector<std::string>& path)
    {
        // Searches the copy by partIndex. The name is on the crop's menu, yet the case may hold no
        // record for that part.
        PlantPart* part = FindPart(scenario_, named.index);
        if (!part)
            Fail("the case has nothing for " + named.name);
        if (path.size() < 2)
            Fail("say what is done with " + named.name + ", such as \"" + named.name + " > Look\"");
        const std::string& task = path[1];
        const std::string noLook = "only " + named.name + " > Look unlocks it";
        if (path.size() == 2 && task == "look") {
            InField();
            // The part's index is added to the first command of each kind, the reverse of how
            // PlantParts derived it: index 2 gives FirstLook + 2.
            const int command = cmd::FirstLook + named.index;
            Usable(command, named.name + " > Look", "the case has no look for " + named.name, "");
            // Looking unlocks the rest of the part's popup, which is why Cut Into, Collect and the
            // insects name Look as the missing step.
            if (TMenu* popup = action_->PopupAt(action_->FindPopupHolding(command)))
                UnlockPartPopup(*popup);
            // Usable has thrown unless the pruned menu still holds the item, so this dereference
            // relies on the pruning keeping a Look just for parts that have a look record. Cut
            // Into below relies on the same for cutInto.
            Show(*part->look, Charging::CountOnly);
        } else if (path.size() == 2 && IsOneOf(task, {"cut into", "cut"})) {
            InField();
            Usable(cmd::FirstCutInto + named.index, named.name + " > Cut Into",
                   "the case has no cutInto for " + named.name + ", or its popup has no Cut Into", noLook);
            Show(*part->cutInto, Charging::CountOnly);
        } else if (path.size() == 2 && task == "collect") {
            InField();
            Usable(cmd::FirstCollect + named.index, named.name + " > Collect",
                   "the case has nothing of " + named.name + " for the laboratory", noLook);
            CollectObject(named.name, part);
        } else if (int number = Numbered(task, "insect")) {
            // The collection name, such as "Leaves - Insect", is passed to the session with the
            // insect, while the plain part name goes into messages.
            Insect(named.name, named.name + " - Insect", cmd::FirstInsects + named.index, part->insects, number,
                   path);
        } else if (int fungus = Numbered(task, "fungus")) {
            Fungus(named.name, *part, fungus, path);
        } else {
            // Any other word is taken for a laboratory procedure; PartLab lists the valid steps
            // when it is not one.
            PartLab(named.name, *part, path);
        }
    }

    void CollectObject(const std::string& name, PlantPart* part)
    {
        // The qualification is needed because this method hides the free function of the same
        // name.
        if (quil::CollectObject(session_, name, part) == Collecting::AlreadyCollected)
            Fail(name + " is already collected");
    }

    void Insect(const std::string& place, const std::string& collection, int insectsCommand,
                std::optional<InsectList>& insects, int number, const std::vector<std::string>& path)
    {
        const std::string name = place + " > Insect " + std::to_string(number);
        // Numbered gives at least 1 here, so the upper bound is the one left to test. A missing
        // list and a number past its end get the same message, with 0 for the missing list.
        if (!insects || number > insects->Count())
            Fail(name + ": " + place + " has " + std::to_string(insects ? insects->Count() : 0) + " insects");
        // Steps count insects from 1 and the list from 0, so "Insect 2" is entry 1.
        InsectRecord& insect = insects->At(static_cast<std::size_t>(number - 1));
        if (path.size() < 3)
            Fail("say what is done with " + name + ", such as \"" + name + " > Examine\"");
        const std::string& task = path[2];
        // Examine, Sample and Collect are done in the field; the remaining tasks are laboratory
        // work and need the insect on the bench.
        if (path.size() == 3 && IsOneOf(task, {"examine", "examine insect", "sample", "sample insect", "collect",
                                               "collect insect"})) {
            InField();
            Usable(insectsCommand, place + " > Insects", "the case has no insects there",
                   place == "Soil" ? "only Soil > Look unlocks it, when the soil has a look"
                                   : "only " + place + " > Look unlocks it");
            if (task.starts_with("collect")) {
                CollectInsect(collection, insect, number, name);
                return;
            }
            // Collect has returned by now, so a task that does not start with "examine" is a
            // sample.
            std::optional<InfoItem>& item = task.starts_with("examine") ? insect.examine : insect.sample;
            if (!item)
                Fail(name + " > " + path[2] + " is greyed: the insect has no " +
                     (task.starts_with("examine") ? "examine" : "sample"));
            Show(*item, Charging::CountOnly);
            return;
        }
        // Collected insects are recognized by address, since the session points at the records in
        // this player's copy. Two insects with the same texts are therefore still told apart.
        const bool collected = session_.collectedInsects
                            && std::any_of(session_.collectedInsects->begin(), session_.collectedInsects->end(),
                                           [&](const CollectedInsect& held) { return held.insect == &insect; });
        Laboratory();
        if (!collected)
            Fail(name + " is not on the laboratory bench: collect it first (\"" + name + " > Collect\")");
        if (IsOneOf(task, {"resistance", "resistance testing"})) {
            // The number of tests is the fourth element here, as in "Leaves > Insect 1 >
            // Resistance > 2 tests", hence position 3.
            Referral(name + " > Resistance", insect.resistance, path, 3);
            return;
        }
        // A pointer to the optional, so that Costed can report a missing record. It is set in
        // every branch that goes on, because Fail does not return.
        std::optional<InfoItem>* item = nullptr;
        if (task == "microscope")
            item = &insect.microscope;
        else if (IsOneOf(task, {"rearing", "insect rearing"}))
            item = &insect.rearing;
        else if (IsOneOf(task, {"identification", "pest identification"}))
            item = &insect.identification;
        else
            Fail("an insect's steps are Examine, Sample, Collect, Microscope, Rearing, Identification and "
                 "Resistance, not \"" + task + "\"");
        Costed(*item, name + " > " + Written(2));
    }

    void CollectInsect(const std::string& collection, InsectRecord& insect, int number, const std::string& name)
    {
        // Asked before the session is touched: an insect without any laboratory record has nothing
        // to show on the bench.
        if (!CanBeCollected(insect))
            Fail(name + " cannot be collected: it has no microscope, rearing, identification or resistance");
        // The first two cases leave by throwing, so they need no break.
        switch (quil::CollectInsect(session_, collection, insect, static_cast<std::int16_t>(number))) {
        case Collecting::AlreadyCollected: Fail(name + " is already collected");
        case Collecting::Full: Fail("no more insects can be collected");
        case Collecting::Collected: break;
        }
    }

    void Soil(const std::vector<std::string>& path)
    {
        if (!scenario_.soil)
            Fail("the case has no soil");
        SoilRecord& soil = *scenario_.soil;
        if (path.size() < 2)
            Fail("say what is done with the soil, such as \"Soil > Look\"");
        const std::string& task = path[1];
        const std::string noLook = "only Soil > Look unlocks it, when the soil has a look";
        if (path.size() == 2 && task == "look") {
            InField();
            Usable(cmd::ExamineSoil, "Soil > Look", "the soil has no examineClosely", "");
            Show(*soil.examineClosely, Charging::CountOnly);
            // Unlocks the soil's other items, as UnlockPartPopup does for a plant part. Without an
            // examineClosely record this point is not reached and they stay greyed.
            UnlockSoil(*action_);
        } else if (path.size() == 2 && task == "collect") {
            InField();
            Usable(cmd::CollectSoil, "Soil > Collect", "the soil has nothing for the laboratory", noLook);
            if (CollectSoilSample(session_) == Collecting::AlreadyCollected)
                Fail("the soil is already collected");
        } else if (int number = Numbered(task, "insect")) {
            Insect("Soil", "Soil - Insect", cmd::SoilInsects, soil.insects, number, path);
        } else {
            // All the other soil tasks belong to the laboratory, so it is entered before the word
            // itself is checked.
            Laboratory();
            if (!session_.soilCollected)
                Fail("the soil is not on the laboratory bench: collect it first (\"Soil > Collect\")");
            const std::string name = "Soil > " + Written(1);
            if (path.size() == 2 && task == "examine") {
                Costed(soil.examine, name);
            } else if (path.size() == 2 && IsOneOf(task, {"centrifugal flotation", "centrifuge flotation",
                                                          "centrifuge floatation", "baermann funnel",
                                                          "modified baermann funnel"})) {
                // With neither extraction the whole entry is greyed. With one of the two, Costed
                // reports the other as missing.
                if (!HasNematodeExtraction(soil))
                    Fail("the soil's Nematode Extraction is greyed: it has no centrifugeFlotation or "
                         "baermannFunnel");
                // The prefix "centrifug" covers each accepted spelling of the flotation; what is
                // left is the Baermann funnel.
                Costed(task.starts_with("centrifug") ? soil.centrifugeFlotation : soil.baermannFunnel, name);
                // Set after Costed, which throws when the record is missing. InField reads it on
                // the way back to the field to unlock the nematode count.
                session_.nematodesExtracted = 1;
            } else if (IsOneOf(task, {"nutrient analysis", "nutrients"})) {
                Referral(name, soil.nutrients, path, 2);
            } else if (IsOneOf(task, {"pesticide residue", "pesticides"})) {
                Referral(name, soil.pesticides, path, 2);
            } else if (task == "baiting") {
                Referral(name, soil.baiting, path, 2);
            } else {
                Fail("the soil's steps are Look, Collect, Insect N, Examine, Centrifugal Flotation, Baermann "
                     "Funnel, Nutrient Analysis, Pesticide Residue and Baiting, not \"" + task + "\"");
            }
        }
    }

    // --- the laboratory ----------------------------------------------------

    void Laboratory()
    {
        if (finished_)
            return;
        if (inLab_)
            return;
        // This also stops a laboratory step typed too early, before the procedure itself is
        // judged.
        if (!AnythingCollected(session_))
            Fail("the laboratory cannot be entered before something is collected");
        // The field's menus are closed on the first entry alone. Closing them again on a later
        // visit would undo the nematode count that InField may have unlocked.
        if (!fieldClosed_) {
            CloseFieldInvestigation(action_.get(), ask_.get());
            fieldClosed_ = true;
        }
        // The initial laboratory information is shown, neither counted nor charged.
        if (InfoItem* initial = FindCommandItem(scenario_, cmd::InitialLabInformation))
            initial->done = 1;
        inLab_ = true;
    }

    void OnBench(const std::string& name, const PlantPart& part)
    {
        // Entering comes first, so with nothing collected at all the message is about the
        // laboratory's door and not about this part.
        Laboratory();
        // Compares addresses, as for insects: the session holds pointers to the parts of this
        // player's copy.
        const bool collected = session_.collectedObjects
                            && std::any_of(session_.collectedObjects->begin(), session_.collectedObjects->end(),
                                           [&](const CollectedObject& held) { return held.plantPart == &part; });
        if (!collected)
            Fail(name + " is not on the laboratory bench: collect it first (\"" + name + " > Collect\")");
    }

    // A procedure's button is enabled when the case has its record.
    void Costed(std::optional<InfoItem>& item, const std::string& name)
    {
        if (!item)
            Fail(name + " is greyed: the case has no record for it");
        // The charge is applied each time the step is taken; whether a repeat costs again is left
        // to ApplyChargingRule.
        Show(*item, Charging::CountAndCharge);
    }

    void Referral(const std::string& name, std::optional<ReferralList>& list, const std::vector<std::string>& path,
                  std::size_t at)
    {
        if (!list)
            Fail(name + " is greyed: the case has no list for it");
        const int entries = list->entries.Count();
        // The count must be the last element: for "Leaves > Nutrients > 2 tests" the position is 2
        // and the path has 3 elements.
        if (path.size() != at + 1)
            Fail("say how many of the list's tests are ordered: \"" + name + " > 2 tests\" orders the first two, "
                 "\"all tests\" every one");
        const std::string& tests = path[at];
        int count = 0;
        if (IsOneOf(tests, {"all tests", "all"})) {
            count = entries;
        } else {
            // "2 tests" splits at the blank into "2" and "tests". A bare "2" has no blank, so its
            // word is empty and it is refused.
            const std::size_t space = tests.find(' ');
            const std::string digits = tests.substr(0, space);
            const std::string word = space == std::string::npos ? "" : tests.substr(space + 1);
            // Two digits at most keep std::stoi in range, and the text is already lower case from
            // Normal.
            if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos
                || !IsOneOf(word, {"test", "tests"}))
                Fail("\"" + tests + "\" is not a number of tests, such as \"2 tests\" or \"all tests\"");
            count = std::stoi(digits);
        }
        // Also refuses "all tests" on an empty list, where the count is 0.
        if (count < 1 || count > entries)
            Fail(name + " offers " + std::to_string(entries) + " tests, not " + std::to_string(count));
        // Selects the first tests in list order, as a trainee would tick them, before the order is
        // placed. Marks from an earlier order on the same list are not cleared here.
        for (int i = 0; i < count; ++i)
            list->entries.At(static_cast<std::size_t>(i)).selected = 1;
        PlaceReferralOrder(*list, session_);
    }

    void PartLab(const std::string& name, PlantPart& part, const std::vector<std::string>& path)
    {
        const std::string& task = path[1];
        const std::string step = name + " > " + Written(1);
        // One of the two pointers is set, or the step fails: an item is a single record shown at
        // once, a list is a referral that needs a number of tests.
        struct Found {
            std::optional<InfoItem>* item = nullptr;
            std::optional<ReferralList>* list = nullptr;
        } found;
        if (task == "microscope")
            found.item = &part.microscope;
        else if (task == "humidity chambers")
            found.item = &part.humidityChambers;
        else if (task == "nematode extraction")
            found.item = &part.nematodeExtraction;
        else if (IsOneOf(task, {"nutrient analysis", "plant nutrient analysis", "nutrients"}))
            found.list = &part.nutrients;
        else if (IsOneOf(task, {"pesticide residue", "pesticides"}))
            found.list = &part.pesticides;
        else if (IsOneOf(task, {"bacterial tests", "bacteria"}))
            found.list = &part.bacteria;
        else if (IsOneOf(task, {"virus testing", "viruses"}))
            found.list = &part.viruses;
        else
            Fail("a plant part's steps are Look, Cut Into, Collect, Insect N, Microscope, Humidity Chambers, "
                 "Nematode Extraction, Nutrient Analysis, Pesticide Residue, Bacterial Tests, Virus Testing and "
                 "Fungus N, not \"" + task + "\"");
        // Checked before OnBench, so a badly worded step is refused without entering the
        // laboratory.
        if (found.item && path.size() != 2)
            Fail("\"" + step + "\" takes nothing after it");
        OnBench(name, part);
        if (found.item)
            Costed(*found.item, step);
        else
            Referral(step, *found.list, path, 2);
    }

    void Fungus(const std::string& name, PlantPart& part, int number, const std::vector<std::string>& path)
    {
        const std::string fungusName = name + " > Fungus " + std::to_string(number);
        // The fungi are seen on agar plates in the laboratory, so the part must be on the bench
        // before its fungi are looked at.
        OnBench(name, part);
        if (!part.fungi)
            Fail(name + " > Agar Plates is greyed: the part has no fungi");
        // The number is at least 1, because Part comes here only when Numbered gave something
        // other than 0.
        if (number > part.fungi->Count())
            Fail(fungusName + ": the agar plates grow " + std::to_string(part.fungi->Count()) + " fungi");
        FungusRecord& fungus = part.fungi->At(static_cast<std::size_t>(number - 1));
        if (path.size() < 3)
            Fail("say what is done with " + fungusName + ", such as \"" + fungusName + " > Examine\"");
        const std::string& task = path[2];
        const std::string step = fungusName + " > " + Written(2);
        if (IsOneOf(task, {"resistance", "resistance testing"})) {
            // The fungus stands between the part and the task, so the number of tests is the
            // fourth element, at position 3.
            Referral(step, fungus.resistance, path, 3);
            return;
        }
        if (path.size() != 3)
            Fail("\"" + step + "\" takes nothing after it");
        if (IsOneOf(task, {"examine", "examine fungus"}))
            Costed(fungus.examine, step);
        else if (task == "pathogenicity")
            Costed(fungus.pathogenicity, step);
        else if (task == "identification")
            Costed(fungus.identification, step);
        else
            Fail("a fungus's steps are Examine, Pathogenicity, Identification and Resistance, not \"" + task + "\"");
    }

    // --- menu items --------------------------------------------------------

    // The information commands whose menu path ends with the step's words.
    std::vector<const OfferedCommand*> Matching(const std::vector<std::string>& path) const
    {
        std::vector<const OfferedCommand*> found;
        for (const OfferedCommand& offered : commands_) {
            std::string_view places = offered.where;
            bool matches = false;
            // Goes through the places joined by "; " in Collect and stops at the first match, so a
            // command on two menus is listed once.
            while (!places.empty() && !matches) {
                const std::size_t end = places.find("; ");
                const std::string_view place = places.substr(0, end);
                places = end == std::string_view::npos ? std::string_view() : places.substr(end + 2);
                const std::vector<std::string> menu = SplitPath(place);
                // A place must start at one of the three menus. This keeps descriptions such as
                // "the debriefing's Optimal Route" from being matched, as those are not items a
                // trainee can choose. A path longer than the place is passed over too, which keeps
                // the comparison below in bounds.
                if (menu.size() < 2 || !IsOneOf(menu[0], {"action", "ask", "lab menu"}) || menu.size() < path.size())
                    continue;
                // Compares from the end, so "Disease Management" alone matches "Ask > Ask Grower
                // about > Disease Management", and writing more of the path narrows the choice.
                matches = std::equal(path.rbegin(), path.rend(), menu.rbegin());
            }
            if (matches)
                found.push_back(&offered);
        }
        return found;
    }

    void Command(const std::vector<std::string>& path)
    {
        const std::vector<const OfferedCommand*> found = Matching(path);
        if (found.empty())
            Fail("no plant part, soil or menu item of the " + std::string(crop_.label) + " case is called that "
                 "(name a part as the Action menu does, or a question, observation or assessment by its menu text)");
        // The same words can end several menu paths. The message lists them all so that the tutor
        // can see which earlier element tells them apart.
        if (found.size() > 1) {
            std::string all;
            for (const OfferedCommand* offered : found)
                all += (all.empty() ? "" : "; ") + offered->where;
            Fail("more than one menu item is called that: write more of its menu path (" + all + ")");
        }
        const int command = found.front()->command;
        const std::string& where = found.front()->where;
        // The case must hold an item for the command. It is looked up in the copy, because Show
        // marks it as done.
        InfoItem* item = FindCommandItem(scenario_, command);
        if (!item)
            Fail(where + " is not on the menus: the case has no commandItem " + std::to_string(command)
                 + " to answer it");
        auto usableIn = [&](const TMenu& menu) { return !IsGreyed(menu, command); };
        // While in the laboratory its own menu goes first, so a command found on both sides is
        // taken without leaving.
        if (inLab_ && usableIn(*lab_)) {
            Show(*item, Charging::CountOnly);
            return;
        }
        // Asks whether the item is on a field menu at all, greyed or not; the messages at the end
        // depend on this.
        const bool fieldMenu = action_->FindByCommand(command) || ask_->FindByCommand(command);
        // Leaving has to come before the test below, since it is what may unlock the nematode
        // count.
        if (inLab_ && fieldMenu)
            InField();
        if (!inLab_ && (usableIn(*action_) || usableIn(*ask_))) {
            // Certain field commands cost money, and those are charged as well as counted.
            Show(*item, IsCostedFieldCommand(command) ? Charging::CountAndCharge : Charging::CountOnly);
            return;
        }
        // An item of the laboratory menu chosen from the field takes the trainee into the
        // laboratory first, which fails when nothing has been collected.
        if (lab_->FindByCommand(command)) {
            Laboratory();
            Show(*item, Charging::CountOnly);
            return;
        }
        // The command is on none of the three menus as they were pruned for this case.
        if (!fieldMenu)
            Fail(where + " is not on the menus: the case has no commandItem " + std::to_string(command)
                 + " to answer it");
        // The nematode count has its own unlocking rule, so it gets its own reason instead of the
        // closed field.
        if (command == cmd::QuantitativeNematodes)
            Fail(where + " is greyed: it is unlocked only on leaving the laboratory after a soil nematode "
                         "extraction was seen there");
        Fail(where + " is greyed: the field's menus close when the trainee enters the laboratory");
    }

    // Declared first because members are initialized in this order and the laboratory menu is
    // built from the copy.
    Scenario scenario_;
    // Held by reference, so the crop must outlive the player.
    const CropType& crop_;
    std::vector<CropPart> parts_;
    std::vector<OfferedCommand> commands_;
    TraineeSession session_;
    std::unique_ptr<TMenu> action_;
    std::unique_ptr<TMenu> ask_;
    std::unique_ptr<TMenu> lab_;
    std::vector<std::string> written_;
    // This one goes back and forth as the trainee moves; the two flags below are set once and stay
    // set.
    bool inLab_ = false;
    bool fieldClosed_ = false;
    bool finished_ = false;
};

}  // namespace

bool PlayedRoute::Playable() const
{
    // A step without an error text was taken. An empty route counts as playable.
    return std::all_of(steps.begin(), steps.end(), [](const PlayedStep& step) { return step.error.empty(); });
}

int PlayedRoute::Obtained() const
{
    return static_cast<int>(std::count_if(clues.begin(), clues.end(), [](const RouteClue& c) { return c.obtained; }));
}

RouteSource ReadRouteNode(const YAML::Node& node, int keyLine, std::vector<Finding>& findings)
{
    RouteSource route;
    // Set before the node's shape is judged, so an empty or malformed route still counts as
    // written.
    route.present = true;
    route.line = keyLine;
    if (node.IsNull())
        return route;  // "route:" with no steps yet
    if (!node.IsSequence()) {
        findings.push_back({Severity::Error, "route",
                            "expected a list of steps, one a line, such as \"  - Leaves > Look\"", keyLine, false});
        return route;
    }
    for (std::size_t i = 0; i < node.size(); ++i) {
        const YAML::Node step = node[i];
        // yaml-cpp counts lines from 0 and findings from 1.
        const int line = step.Mark().line + 1;
        // An unusable step is reported and passed over, so one reading collects the findings for
        // all of them. "- Leaves: Look" is a mapping to YAML and ends up here.
        if (!step.IsScalar() || step.Scalar().empty()) {
            findings.push_back({Severity::Error, "route",
                                "step " + std::to_string(i + 1) + " is not a text: write it as \"Leaves > Look\" "
                                    "(a \": \" in it makes it a mapping; leave colons out)",
                                line, false});
            continue;
        }
        route.steps.push_back({step.Scalar(), line});
    }
    return route;
}

PlayedRoute PlayRoute(const Scenario& scenario, const CropType& crop, const std::vector<RouteStep>& steps)
{
    PlayedRoute played;
    RoutePlayer player(scenario, crop);
    // A failed step does not stop the play: the later ones are still tried and their errors
    // reported in the same run.
    for (const RouteStep& step : steps) {
        const int before = player.Total();
        std::optional<std::string> error = player.Take(step);
        // The cost of a step is what it added to the running total. Wrap16 brings the difference
        // back to 16 bits, so a total that wrapped from 32760 to -32766 still gives 10. An empty
        // error means that the step was taken.
        played.steps.push_back({step, Wrap16(player.Total() - before), error.value_or("")});
    }
    played.total = player.Total();
    // Read from the player's copy after the last step, since that is where the records were
    // marked; the caller's scenario is unchanged.
    played.pointsToNote = CollectPointsToNote(player.Played(), kReportPointSeparator);
    // The real file name is not known here, so the clue names are made with a neutral one;
    // SummaryOfRoute makes them again with the name it is given.
    const std::string fileName = "case." + CropExtension(crop);
    WalkImportantClues(player.Played(), [&](const ImportantClue& clue) {
        // The index is the clue's place in the walk, counting those not obtained, and the text is
        // the one for the outcome reached.
        played.clues.push_back({played.clues.size(), clue.site, ClueSiteName(clue.site, fileName), clue.obtained,
                                clue.obtained ? clue.carriedOut : clue.notCarriedOut});
    });
    return played;
}

RouteSummary SummaryOfRoute(const PlayedRoute& played, const std::string& scenarioFileName)
{
    RouteSummary summary;
    summary.cost = played.total;
    // Keeps the index from the full walk, so if clues 0 and 2 of three were obtained the summary
    // holds 0 and 2, not 0 and 1.
    for (const RouteClue& clue : played.clues)
        if (clue.obtained)
            summary.expected.push_back({clue.index, ClueSiteName(clue.site, scenarioFileName)});
    return summary;
}

}  // namespace quil
