// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a reviewer checks by hand in every sample case, held by a test: the
// debriefing of each costed important clue agrees with the case's optimal
// route, the case states where and when it is set, regulatory status is
// written in one hedged form, and units use their symbols.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Route.h"
#include "ScenarioSource.h"
#include "debrief/PointsToNote.h"
#include "results/ClueClassing.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"

namespace quil {
namespace {

namespace fs = std::filesystem;

const fs::path kBuildDir = QUIL_SAMPLES_BUILD_DIR;
const fs::path kSourceDir = QUIL_SAMPLES_SOURCE_DIR;

constexpr int kInitialInformation = 628;

// Folded YAML and the dialogs' line ends put any blank between two words.
std::string OneLine(std::string_view text)
{
    std::string line;
    bool blank = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = !line.empty();
            continue;
        }
        if (blank)
            line += ' ';
        blank = false;
        line += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return line;
}

bool HasAny(const std::string& text, std::initializer_list<std::string_view> phrases)
{
    const std::string line = OneLine(text);
    return std::any_of(phrases.begin(), phrases.end(),
                       [&](std::string_view phrase) { return line.find(phrase) != std::string::npos; });
}

// A text that tells the trainee the test was not worth its price.
bool CallsUnneeded(const std::string& text)
{
    return HasAny(text, {"not needed", "unnecessary", "optional", "cost money", "without helping", "wasted",
                         "need not", "was not worth"});
}

// A text that tells the trainee a test was missed.
bool ReproachesSkipping(const std::string& text)
{
    return HasAny(text, {"would have", "should have", "you missed", "you did not", "you should", "failed to"});
}

bool IsCosted(const std::string& cost)
{
    return !cost.empty() && cost != "0";
}

struct Finding {
    std::string where;
    std::string what;
};

std::string Describe(const std::vector<Finding>& findings)
{
    std::ostringstream out;
    for (const Finding& finding : findings)
        out << "\n  " << finding.where << ": " << finding.what;
    return out.str();
}

// Each costed important clue against the route: on the route, no text calls
// the test unneeded; off it, the text for leaving it out does not reproach
// the trainee, and where the case calls the test unneeded, the text for
// ordering it says so too instead of praising it.
using ClueIndices = std::set<std::size_t>;  // positions in the walk of WalkImportantClues

std::vector<Finding> CheckCluesAgainstRoute(const Scenario& scenario, const ClueIndices& route,
                                            const std::string& fileName)
{
    std::map<const std::string*, bool> costed;  // by the address of the record's carried-out text
    ForEachDebriefedRecord(
        scenario, [&](const InfoItem& item) { costed[&item.debriefCarriedOut] = IsCosted(item.cost); },
        [&](const ReferralList& list) { costed[&list.debriefCarriedOut] = IsCosted(list.costPerTest); });

    std::vector<Finding> findings;
    std::size_t index = 0;
    WalkImportantClues(scenario, [&](const ImportantClue& clue) {
        const std::size_t position = index++;
        auto found = costed.find(&clue.carriedOut);
        if (found == costed.end() || !found->second)
            return;
        const std::string where = ClueSiteName(clue.site, fileName);
        if (route.count(position) != 0) {
            if (CallsUnneeded(clue.carriedOut))
                findings.push_back({where, "on the route, but its text for taking it calls it unneeded"});
            if (CallsUnneeded(clue.notCarriedOut))
                findings.push_back({where, "on the route, but its text for leaving it out calls it unneeded"});
            return;
        }
        if (ReproachesSkipping(clue.notCarriedOut))
            findings.push_back({where, "off the route, but its text for leaving it out reproaches the trainee"});
        if (CallsUnneeded(clue.notCarriedOut) && !clue.carriedOut.empty() && !CallsUnneeded(clue.carriedOut))
            findings.push_back({where, "called unneeded, but its text for taking it does not say so"});
    });
    return findings;
}

const InfoItem* CommandItem(const Scenario& scenario, int command)
{
    for (const InfoItem& item : scenario.commandItems)
        if (item.commandId == command)
            return &item;
    return nullptr;
}

// The opening text begins "Setting: PLACE, in SEASON." so that products,
// intervals and legal duties can be exact for it.
std::vector<Finding> CheckSetting(const Scenario& scenario)
{
    static const std::regex kSetting(
        "^Setting: [^.\\r\\n]+, [^\\r\\n]*\\b(January|February|March|April|May|June|July|August|September|"
        "October|November|December|spring|summer|autumn|winter|season)\\b[^\\r\\n]*\\.(\\r?\\n|$)");
    const InfoItem* opening = CommandItem(scenario, kInitialInformation);
    if (opening == nullptr)
        return {{"initial information", "missing"}};
    if (!std::regex_search(opening->text, kSetting))
        return {{"initial information", "does not open with \"Setting: PLACE, in SEASON.\": " +
                                            opening->text.substr(0, 80)}};
    return {};
}

struct TextRule {
    const char* pattern;
    const char* instead;
};

// Spellings a reviewer marks, each with what to write instead.
const std::array kTextRules = {
    TextRule{"\\bum\\b", "µm"},
    TextRule{"\\bug/m[lL]\\b|\\bmcg\\b", "µg/mL"},
    TextRule{"\\bml\\b|\\bmls\\b|millilit", "mL"},
    TextRule{"\\bl/ha\\b|[0-9] l\\b", "L"},
    TextRule{"\\bcm3\\b|\\bcc\\b", "cm³"},
    TextRule{"\\b(J/)?cm2\\b|\\bmm2\\b|\\bm2\\b", "cm², mm², m²"},
    TextRule{"degrees C\\b", "°C"},
    TextRule{"[0-9] x [0-9]", "×"},
    // binomials carry no authority: "Psila rosae (Fabricius), the carrot root fly"
    TextRule{"[A-Z][a-z]+ [a-z]{3,} (\\(?[A-Z][a-z]+\\.?\\)?|L\\.)( \\d{4})?, (the|a|an)\\b",
             "the name without its authority"},
};

// A status is hedged for the setting ("regulated in ...; where notifiable,
// report to ..."), or denied: "notifiable" follows "where" or "not" closely,
// on its line or at the end of the line before, as folded texts break.
bool BareNotifiable(const std::string& previous, const std::string& line)
{
    std::string before = OneLine(previous);
    if (before.size() > 40)
        before.erase(0, before.size() - 40);
    const std::string text = before + ' ' + OneLine(line);
    for (auto at = text.find("notifiable", before.size()); at != std::string::npos;
         at = text.find("notifiable", at + 1)) {
        const std::string before = text.substr(at < 30 ? 0 : at - 30, at < 30 ? at : 30);
        if (before.find("where") == std::string::npos && before.find("not ") == std::string::npos)
            return true;
    }
    return false;
}

// The source, without its comments, line by line against the rules.
std::vector<Finding> CheckTexts(const std::string& source, const std::string& name)
{
    std::vector<std::regex> rules;
    for (const TextRule& rule : kTextRules)
        rules.emplace_back(rule.pattern);
    std::vector<Finding> findings;
    std::istringstream lines(source);
    std::string line;
    std::string previous;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const auto first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#')
            continue;
        for (std::size_t k = 0; k < rules.size(); ++k) {
            std::smatch match;
            if (std::regex_search(line, match, rules[k]))
                findings.push_back({name + ":" + std::to_string(number),
                                    "\"" + match.str() + "\", write " + kTextRules[k].instead});
        }
        if (BareNotifiable(previous, line))
            findings.push_back({name + ":" + std::to_string(number),
                                "\"notifiable\" stated outright, write \"where notifiable\" or \"not notifiable\""});
        previous = line;
    }
    return findings;
}

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Sample {
    fs::path source;
    fs::path compiled;
};

// Every source beside the samples' CMake list, with the case the build
// compiled from it.
std::vector<Sample> Samples()
{
    std::vector<Sample> samples;
    for (const auto& entry : fs::directory_iterator(kSourceDir)) {
        if (entry.path().extension() != ".yaml")
            continue;
        Sample sample{entry.path(), {}};
        for (const auto& built : fs::directory_iterator(kBuildDir))
            if (built.path().stem() == entry.path().stem() && built.path().extension().string().size() == 4)
                sample.compiled = built.path();
        samples.push_back(sample);
    }
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.source < b.source; });
    return samples;
}

std::unique_ptr<Scenario> Read(const fs::path& compiled)
{
    auto scenario = CreateScenario();
    EXPECT_EQ(ReadScenario(*scenario, compiled.string()), kReadDone) << compiled;
    return scenario;
}

TEST(SampleContent, EveryCaseIsCompiledAndRead)
{
    const std::vector<Sample> samples = Samples();
    EXPECT_GE(samples.size(), 19u);
    for (const Sample& sample : samples)
        EXPECT_FALSE(sample.compiled.empty()) << sample.source << " has no compiled case in " << kBuildDir;
}

// The route is the one the source writes, played by the toolkit.
TEST(SampleContent, CostedCluesAgreeWithTheRoute)
{
    for (const Sample& sample : Samples()) {
        if (sample.compiled.empty())
            continue;
        SCOPED_TRACE(sample.source.filename().string());
        const ScenarioSource source = LoadScenarioSource(ReadText(sample.source));
        ASSERT_TRUE(source.parsed && source.crop && source.scenario);
        ASSERT_TRUE(source.route.present) << "the source has no route";
        const PlayedRoute played = PlayRoute(*source.scenario, *source.crop, source.route.steps);
        ASSERT_TRUE(played.Playable());
        ClueIndices obtained;
        for (const RouteClue& clue : played.clues)
            if (clue.obtained)
                obtained.insert(clue.index);
        const auto findings = CheckCluesAgainstRoute(*source.scenario, obtained, sample.compiled.filename().string());
        EXPECT_TRUE(findings.empty()) << Describe(findings);
    }
}

TEST(SampleContent, EveryCaseStatesItsSetting)
{
    for (const Sample& sample : Samples()) {
        if (sample.compiled.empty())
            continue;
        const auto findings = CheckSetting(*Read(sample.compiled));
        EXPECT_TRUE(findings.empty()) << sample.compiled.filename() << Describe(findings);
    }
}

// The samples' README names each case's setting as the case states it.
TEST(SampleContent, ReadmeGivesEachCasesSetting)
{
    const std::string readme = ReadText(kSourceDir / "README.md");
    for (const Sample& sample : Samples()) {
        if (sample.compiled.empty())
            continue;
        const auto scenario = Read(sample.compiled);
        const InfoItem* opening = CommandItem(*scenario, kInitialInformation);
        ASSERT_NE(opening, nullptr) << sample.compiled;
        const std::string setting = opening->text.substr(0, opening->text.find_first_of("\r\n"));
        const std::size_t entry = readme.find("(`" + sample.compiled.filename().string() + "`");
        ASSERT_NE(entry, std::string::npos) << sample.compiled.filename() << " is not described";
        const std::string paragraph = OneLine(readme.substr(entry, readme.find("\n\n", entry) - entry));
        EXPECT_NE(paragraph.find(OneLine(setting)), std::string::npos)
            << sample.compiled.filename() << ": the README does not give \"" << setting << "\"";
    }
}

TEST(SampleContent, TextsUseTheSymbolsAndTheHedgedStatus)
{
    for (const Sample& sample : Samples()) {
        const auto findings = CheckTexts(ReadText(sample.source), sample.source.filename().string());
        EXPECT_TRUE(findings.empty()) << Describe(findings);
    }
}

// The checks themselves, on the mistakes the review found.

InfoItem Costed(const std::string& cost, const std::string& carriedOut, const std::string& notCarriedOut)
{
    InfoItem item;
    item.cost = cost;
    item.importantClue = 1;
    item.debriefCarriedOut = carriedOut;
    item.debriefNotCarriedOut = notCarriedOut;
    return item;
}

// Leaves with a look (free), a microscope and a humidity chamber (both costed).
std::unique_ptr<Scenario> LeafCase(const InfoItem& microscope, const InfoItem& chamber)
{
    auto scenario = CreateScenario();
    PlantPart leaves;
    leaves.look = Costed("", "You looked.", "You did not look at the leaves.");
    leaves.microscope = microscope;
    leaves.humidityChambers = chamber;
    scenario->parts.Add(std::move(leaves));
    return scenario;
}

ClueIndices RouteTaking(std::initializer_list<std::size_t> clues)
{
    return ClueIndices(clues);
}

TEST(SampleContentChecks, AcceptTextsThatAgreeWithTheRoute)
{
    auto scenario = LeafCase(Costed("12", "The microscope showed the conidia.", "A microscope look would have shown them."),
                             Costed("18", "The chamber was optional: the microscope had shown it.",
                                    "A humidity chamber was optional here."));
    EXPECT_TRUE(CheckCluesAgainstRoute(*scenario, RouteTaking({0, 1}), "x.app").empty());
}

TEST(SampleContentChecks, FindTextsThatDisagreeWithTheRoute)
{
    struct Row {
        const char* name;
        InfoItem chamber;
        std::initializer_list<std::size_t> route;
        const char* expected;
    };
    const Row rows[] = {
        {"a skipped optional test reproached", Costed("18", "It sporulated.", "A humidity chamber would have shown it."),
         {1}, "reproaches"},
        {"an unneeded test praised", Costed("18", "Your chamber proved it.", "The chamber was not needed here."), {1},
         "does not say so"},
        {"a route test called unneeded", Costed("18", "The chamber was not needed.", "A chamber shows it."), {1, 2},
         "calls it unneeded"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto scenario = LeafCase(Costed("12", "The microscope showed it.", "A microscope look shows it."), row.chamber);
        const auto findings = CheckCluesAgainstRoute(*scenario, RouteTaking(row.route), "x.app");
        ASSERT_EQ(findings.size(), 1u) << Describe(findings);
        EXPECT_EQ(findings[0].where, "Leaves: Humidity chambers");
        EXPECT_NE(findings[0].what.find(row.expected), std::string::npos) << findings[0].what;
    }
}

TEST(SampleContentChecks, FreeCluesMayReproach)
{
    // A look costs nothing, so "you did not look" is fair even off the route.
    auto scenario = LeafCase(Costed("12", "Seen.", "Shows it."), Costed("18", "Seen.", "Shows it."));
    EXPECT_TRUE(CheckCluesAgainstRoute(*scenario, RouteTaking({}), "x.app").empty());
}

TEST(SampleContentChecks, SettingNeedsAPlaceAndASeason)
{
    struct Row {
        const char* opening;
        bool stated;
    };
    const Row rows[] = {
        {"Setting: Norfolk, England, in October.\r\n\r\nYou are an adviser.", true},
        {"Setting: north-eastern Thailand, in May, at the start of the rainy season.\nThe grower...", true},
        {"Setting: Norfolk, England.\r\n\r\nIn October you are an adviser.", false},  // no season in the line
        {"You are an adviser in Norfolk, in October.", false},
        {"Setting: in October.", false},  // no place
    };
    for (const Row& row : rows) {
        auto scenario = CreateScenario();
        InfoItem opening;
        opening.commandId = kInitialInformation;
        opening.text = row.opening;
        scenario->commandItems.Add(std::move(opening));
        EXPECT_EQ(CheckSetting(*scenario).empty(), row.stated) << row.opening;
    }
    EXPECT_FALSE(CheckSetting(*CreateScenario()).empty());
}

TEST(SampleContentChecks, TextRulesCatchTheReviewedSpellings)
{
    const char* const marked[] = {
        "      text: about 12-22 × 6-9 um.",
        "      text: about 12-22 x 6-9 µm.",
        "      text: no growth at 100 ug/mL streptomycin",
        "      text: From 100 ml of soil",
        "      text: 300 l/ha of water",
        "      text: juveniles per 100 cm3 of soil",
        "      text: up to 2,400 J/cm2 a day",
        "      text: at 20 degrees C",
        "      text: the notifiable tomato brown rugose fruit virus",
        "      text: Fire blight is a notifiable disease.",
        "      text: Psila rosae (Fabricius), the carrot root fly",
        "      text: Tetranychus urticae Koch, the two-spotted spider mite",
        "      text: because the disease is\n      notifiable, report it",
    };
    for (const char* line : marked)
        EXPECT_EQ(CheckTexts(line, "x.yaml").size(), 1u) << line;

    const char* const fine[] = {
        "      text: about 12-22 × 6-9 µm, 100 µg/mL, 100 mL, 300 L/ha, 100 cm³, 2,400 J/cm², 20 °C",
        "      text: where notifiable, report to the authority; white rot is not notifiable here",
        "      text: carrot root fly is not a notifiable pest; where it is notifiable, report it",
        "      text: Athelia rolfsii (Sclerotium rolfsii) and Calonectria (Cylindrocladium) sp.",
        "      text: Ralstonia solanacearum (Moko) and sap beetles (Nitidulidae)",
        "      text: and where tropical race 4 is\n      notifiable, as in Queensland",
        "# a comment may say 20 degrees C",
    };
    for (const char* line : fine)
        EXPECT_TRUE(CheckTexts(line, "x.yaml").empty()) << line << Describe(CheckTexts(line, "x.yaml"));
}

}  // namespace
}  // namespace quil
