// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes must read as a result file, or be refused, without a fault; what
// is read is classed against a scenario without a fault. Reports that the
// writer composed from the same scenario must read back, and every clue they
// class must be classed as the trainee's marks had it (a clue may be left
// untold where the remarks let the report read either way, never wrong).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "resources/CommandIds.h"
#include "results/ClueClassing.h"
#include "results/ResultsReport.h"

namespace {

quil::InfoItem ClueItem(const char* carriedOut, const char* notCarriedOut)
{
    quil::InfoItem item;
    item.importantClue = 1;
    item.debriefCarriedOut = carriedOut;
    item.debriefNotCarriedOut = notCarriedOut;
    return item;
}

// Remarks that are empty, equal, or the start of one another, so that only
// a match that backtracks gets them right.
std::unique_ptr<quil::Scenario> Awkward()
{
    auto s = quil::CreateScenario();
    quil::PlantPart& leaves = *quil::FindPart(*s, 0);
    leaves.look = ClueItem("A", "A\n\nB");
    leaves.cutInto = ClueItem("", "B");
    leaves.microscope = ClueItem("B", "");
    leaves.humidityChambers = ClueItem("Same", "Same");
    quil::PlantPart& fruit = *quil::FindPart(*s, 3);
    fruit.look = ClueItem("A\n\nB", "A");
    fruit.cutInto = ClueItem("\r\n", "\r");
    quil::InfoItem route;
    route.commandId = quil::cmd::OptimalRouteItem;
    route.text = "A";
    s->commandItems.Add(std::move(route));
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<quil::Scenario> scenario = Awkward();
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 0x80) == 0) {
        quil::ResultParse parse = quil::ParseResultReport(rest);
        if (parse.report)
            quil::ClassifyClues(*parse.report, *scenario);
        else if (parse.problem.empty())
            std::abort();
        return 0;
    }

    // The low bits mark which clues the trainee obtained; the rest are the
    // trainee's texts, without the blank lines that headings are found by
    // and without zero bytes, which no edit lets a trainee type.
    quil::Scenario& marked = *scenario;
    std::int16_t* marks[] = {&marked.parts.At(0).look->done, &marked.parts.At(0).cutInto->done,
                             &marked.parts.At(0).microscope->done, &marked.parts.At(0).humidityChambers->done,
                             &marked.parts.At(3).look->done, &marked.parts.At(3).cutInto->done};
    for (std::size_t i = 0; i < std::size(marks); ++i)
        *marks[i] = static_cast<std::int16_t>((data[0] >> i) & 1);
    std::string text = quil::LineFeedsOnly(rest);
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    for (std::size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n"))
        text.erase(at, 1);
    quil::TraineeSession session;
    session.scenario = &marked;
    session.scenarioFileName = "a.app";
    session.traineeName = text.substr(0, text.find('\n'));
    session.finalDiagnosis = text;
    session.finalRecommendation = text;
    const std::tm when{0, 0, 9, 1, 0, 124, 1, 0, 0, 0, nullptr};
    quil::ResultParse parse = quil::ParseResultReport(quil::ComposeResultsReport(session, when));
    if (!parse.report || parse.report->finalDiagnosis != text)
        std::abort();
    const quil::ClueClassing classing = quil::ClassifyClues(*parse.report, marked);
    if (!classing.problem.empty() || classing.clues.size() != std::size(marks))
        std::abort();
    for (std::size_t i = 0; i < std::size(marks); ++i) {
        const quil::ClueState state = classing.clues[i].state;
        const quil::ClueState marked = *marks[i] != 0 ? quil::ClueState::Obtained : quil::ClueState::Missed;
        if ((i == 3 && state != quil::ClueState::Untold) || (state != quil::ClueState::Untold && state != marked))
            std::abort();
    }
    return 0;
}
