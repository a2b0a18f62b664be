// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the program puts together at run time, as patterns: the code
// composes them from these, the translations list them, and the Qt layer
// translates a shown text by the pattern it was composed from. A part in a
// context is itself a text of the program there; one without (a file name,
// a number) is shown as it is.

#include <span>

#include "base/TextPattern.h"

namespace quil {

namespace composed {
// The plant part or the soil as the trainee collects it ("Leaves", "Soil").
inline constexpr const char* kPart = "Part";
// A reason a file could not be written (FileErrorText).
inline constexpr const char* kReason = "Reason";

// The field's findings, captioned with the action menu's popup ("Examine Leaves").
inline constexpr TextPattern kLookClosely{"Caption", "%1 Closely", {"Caption"}};
inline constexpr TextPattern kCutInto{"Caption", "%1 - Cut Into", {"Caption"}};
inline constexpr TextPattern kInsects{"Caption", "%1 - Insect", {kPart}};

// The lab's findings, captioned with the collected row ("Leaves", "Leaves - Insect1").
inline constexpr TextPattern kInTheLab{"Caption", "%1 - In the Lab", {"Caption"}};
inline constexpr TextPattern kMicroscope{"Caption", "%1 - Microscope", {kPart}};
inline constexpr TextPattern kHumidityChambers{"Caption", "%1 - Humidity Chambers", {kPart}};
inline constexpr TextPattern kNematodeExtraction{"Caption", "%1 - Nematode Extraction", {kPart}};
inline constexpr TextPattern kNematodeMethod{"Caption", "%1 - Nematode Extraction - %2", {kPart, "Caption"}};
// The soil's two nematode extractions, as their findings' captions and the
// captions of the message that a case has none name them.
inline constexpr const char* kCentrifugeFlotation = "Centrifuge Floatation";
inline constexpr const char* kBaermannFunnel = "Modified Baermann Funnel";
inline constexpr const char* kBaermannFunnelShort = "Baermann Funnel";
inline constexpr TextPattern kInsectRearing{"Caption", "%1 - Insect Rearing", {kPart}};
inline constexpr TextPattern kPestIdentification{"Caption", "%1 - Pest Identification", {kPart}};
inline constexpr TextPattern kSoilExamine{"Caption", "%1 - Examine", {kPart}};
// A collected insect's row, which the lab's captions start with: its
// collection and its number.
inline constexpr TextPattern kInsectRow{kPart, "%1 - Insect%2", {kPart, nullptr}};
// The same row as the caption of the question whether to collect it.
inline constexpr TextPattern kInsectRowCaption{"Caption", "%1 - Insect%2", {kPart, nullptr}};

inline constexpr TextPattern kFileNotFound{"Message", "Could not find file %1"};
inline constexpr TextPattern kVideoNotOpened{"Message", "Could not open video file  %1"};
inline constexpr TextPattern kVideoNotPlayed{"Message", "Could not play video file  %1"};
inline constexpr TextPattern kFileNotSaved{"Message", "Could not save file %1: %2.", {nullptr, kReason}};
// The results' own sentence, then the file's name and the system's reason.
inline constexpr TextPattern kResultsNotSaved{"Message", "Could not save file.\n%1: %2.", {nullptr, kReason}};
inline constexpr TextPattern kNoCropType{"Message", "%1 is not a scenario file of any crop type."};
inline constexpr TextPattern kOldVersion{"Message",
                                         "%1 is an old file version of Quillomar.  It must be converted."};
inline constexpr TextPattern kFolderNotEntered{"Message", "The folder %1 cannot be entered."};
inline constexpr TextPattern kResultsSavedIn{"Message", "%1 Results are saved in %2.", {"Message", nullptr}};
inline constexpr TextPattern kNotPrinted{"Message", "\"%1\" was not printed: %2.", {nullptr, kReason}};
// The file's name and the system's reason.
inline constexpr TextPattern kPrintFileFailed{"Message", "Failure to Print.  Retry.\n\n%1."};
// Why a printout failed, by the printer's status.
inline constexpr const char* kPrintReasons[] = {"cancelled by the program", "cancelled by the user",
                                                "out of disk space", "out of memory", "general error"};

// The debriefing windows' own lines among the case's texts.
inline constexpr const char* kDebriefing = "Debriefing";
inline constexpr TextPattern kSolutionHeading{kDebriefing, "The Solution is:"};
inline constexpr TextPattern kNoSolution{kDebriefing, "Solution not entered!"};
inline constexpr TextPattern kOneAction{kDebriefing, "You performed  %1  action."};
inline constexpr TextPattern kActions{kDebriefing, "You performed  %1  actions."};
inline constexpr TextPattern kTotalCosts{kDebriefing, "Your total costs were: $ %1"};
inline constexpr TextPattern kGeneralFeedbackHeading{kDebriefing, "General Feedback:"};
inline constexpr TextPattern kNoInformation{kDebriefing, "No information entered."};
}  // namespace composed

// Every pattern above, the more particular before the ones they would
// also match ("Leaves - Insect1 - Microscope" before "%1 - Insect%2").
std::span<const TextPattern* const> ComposedTexts();

}  // namespace quil
