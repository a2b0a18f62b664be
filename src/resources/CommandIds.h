// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Menu command numbers.

namespace quil::cmd {

inline constexpr int LoadScenario = 102;
inline constexpr int Exit = 103;
inline constexpr int AboutQuillomar = 104;
inline constexpr int PrintResults = 108;
inline constexpr int ExitQuillomar = 109;
inline constexpr int OptimalRoute = 111;
inline constexpr int SolutionAndFeedback = 112;
inline constexpr int ShowSolution = 113;
inline constexpr int AnotherScenario = 116;
inline constexpr int Help = 117;
inline constexpr int AboutThisScenario = 120;
inline constexpr int GoLab = 201;
inline constexpr int ExitLab = 202;
inline constexpr int SelectPrinter = 203;
inline constexpr int Notepad = 204;
inline constexpr int CollectedItems = 205;
inline constexpr int FinalDiagnosis = 207;
inline constexpr int LabHelp = 208;
inline constexpr int FeedbackHelp = 209;
inline constexpr int SaveResultsUnderNumber = 210;
inline constexpr int SaveResultsWithName = 211;
inline constexpr int RecommendedAction = 299;
inline constexpr int ClosePicture = 315;
inline constexpr int InitialScenarioInformation = 628;
// Command items that hold the debriefing's texts.
inline constexpr int SolutionItem = 625;
inline constexpr int OptimalRouteItem = 626;
inline constexpr int RecommendedActionItem = 629;
inline constexpr int GeneralFeedbackItem = 630;
inline constexpr int RunningTotals = 4487;

// The notepad's own menu.
inline constexpr int ExitNotepad = 303;
inline constexpr int NotepadHelp = 304;
inline constexpr int EditCut = 24320;
inline constexpr int EditCopy = 24321;
inline constexpr int EditPaste = 24322;
inline constexpr int EditDelete = 24323;
inline constexpr int EditClearAll = 24324;
inline constexpr int EditUndo = 24325;
inline constexpr int FileSave = 24333;
inline constexpr int FileSaveAs = 24334;

// Plant-part commands: the first of each range plus the part's index.
inline constexpr int FirstInsects = 485;
inline constexpr int FirstLook = 512;
inline constexpr int FirstCutInto = 572;
inline constexpr int FirstCollect = 592;
inline constexpr int SoilInsects = 498;
inline constexpr int ExamineSoil = 525;
inline constexpr int CollectSoil = 605;
inline constexpr int QuantitativeNematodes = 614;
inline constexpr int AskNeighbour = 623;
inline constexpr int ResearchWeather = 624;
inline constexpr int InitialLabInformation = 627;
// The grower's answers, heard over the phone from the laboratory too.
inline constexpr int FirstGrowerAnswer = 532;
inline constexpr int LastGrowerAnswer = 551;

// Field actions without handlers of their own go to the field dispatcher.
inline constexpr int FirstFieldAction = 484;
inline constexpr int LastFieldAction = 631;

}  // namespace quil::cmd
