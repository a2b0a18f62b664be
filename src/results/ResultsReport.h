// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results report: one trainee's work on one scenario as plain text, the
// same for the saved result file and the printout.

#include <ctime>
#include <string>

#include "session/TraineeSession.h"
#include "files/ReplaceFile.h"

namespace quil {

// What stands in place of each text of the solution and feedback section
// when the scenario withholds its solution: the file sits in the trainee's
// folder, so it must not hand over what the program refuses to show.
inline constexpr const char* kWithheldText = "Withheld by the author of this case.";

// The solution and feedback section that closes the report, with line feeds.
// A session without a scenario has no solution, feedback or points; one
// whose scenario withholds the solution keeps the headings and the points.
std::string ComposeReportFeedback(const TraineeSession& session);

// The whole report exactly as written, dated with the given local time. Every
// line ends in CR LF once: a CR LF already in a stored text, a lone LF and a
// lone CR are each one line break.
std::string ComposeResultsReport(const TraineeSession& session, const std::tm& localTime);

// Writes the report, dated now, and leaves the file read-only. False when it
// could not be written completely; any previous file of that name is then
// left as it was.
bool WriteResultsReport(const TraineeSession& session, const std::string& fileName);
bool WriteResultsReport(const TraineeSession& session, const std::string& fileName,
                        const std::tm& localTime);

// The same for a name that must not be taken: a file of that name, also one
// that appeared a moment ago, is never replaced (NameTaken).
FilePlacement WriteNewResultsReport(const TraineeSession& session, const std::string& fileName);
FilePlacement WriteNewResultsReport(const TraineeSession& session, const std::string& fileName,
                                    const std::tm& localTime);

}  // namespace quil
