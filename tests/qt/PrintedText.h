// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a printed PDF says, next to what the printout should say: both as
// lines of words, so that the PDF's spacing and page breaks do not count.

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "session/TraineeSession.h"
#include "platform/qt/QtPrinting.h"
#include "results/ResultsPrintout.h"
#include "results/ResultsReport.h"

namespace quil::testing {

// Blanks collapsed and trimmed; empty lines dropped.
inline std::vector<std::string> WordLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string joined;
        for (std::string word; words >> word;)
            joined += (joined.empty() ? "" : " ") + word;
        if (!joined.empty())
            lines.push_back(joined);
    }
    return lines;
}

// The PDF's text by pdftotext; none when the tool is missing or fails.
inline std::optional<std::vector<std::string>> PdfWordLines(const QString& pdf)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        return std::nullopt;
    QProcess tool;
    tool.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return std::nullopt;
    return WordLines(tool.readAllStandardOutput().toStdString());
}

// The printout of the session's report on that printer, as PrintResults
// breaks it.
inline std::vector<std::string> PrintoutWordLines(const TraineeSession& session, QPrinter& printer)
{
    QtPrintContext context(printer);
    const TFontMetrics metrics = context.SelectFont(ResultsPrintFont());
    ResultsPrintout printout(kPrintoutTitle);
    std::istringstream report(ComposeResultsReport(session, std::tm{}));
    printout.FillLines(report, LineWidthInCharacters(PrintableWidthTwips(context), metrics));
    std::string text;
    for (const auto& line : printout.lines)
        text += line + "\n";
    return WordLines(text);
}

// The date line is the only one that differs from one run to the next.
inline std::vector<std::string> WithoutDateLine(std::vector<std::string> lines)
{
    if (lines.size() > 1)
        lines.erase(lines.begin() + 1);
    return lines;
}

inline TraineeSession SampleSession()
{
    TraineeSession session;
    session.traineeName = "Zo\xc3\xab Baptiste";
    session.studentNumber = "S1234";
    session.scenarioFileName = "scab.app";
    session.actionCount = 17;
    session.totalCost = 240;
    session.finalDiagnosis = "Apple scab, Venturia inaequalis, on leaves and fruit;";
    for (int i = 0; i < 12; ++i)
        session.finalDiagnosis += " lesions olive-green to black";  // broken across printed lines
    return session;
}

}  // namespace quil::testing
