// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Numbers of dialog resources and of the controls that code addresses.

#include <cstddef>

namespace quil {

inline constexpr int IDOK_CONTROL = 1;
inline constexpr int IDCANCEL_CONTROL = 2;
inline constexpr int kHelpButton = 998;

inline constexpr int kAbortDialog = 1;
inline constexpr int kPrinterSetupDialog = 2;
inline constexpr int kRunningTotalDialog = 3;
inline constexpr int kSignInDialog = 402;
inline constexpr int kScenarioTypeDialog = 405;
inline constexpr int kAboutDialog = 415;
inline constexpr int kScenarioListDialog = 422;
inline constexpr int kDiagnosisDialog = 423;
inline constexpr int kScenarioCreditsDialog = 454;
inline constexpr int kResultsNameDialog = 7643;
inline constexpr int kCostedInformationDialog = 416;
inline constexpr int kInformationDialog = 421;
inline constexpr int kCostConfirmationDialog = 450;
inline constexpr int kItemCollectedDialog = 417;
inline constexpr int kCollectedItemsDialog = 418;
inline constexpr int kShowInsectsDialog = 3444;
inline constexpr int kFeedbackDialog = 426;
inline constexpr int kLabBenchDialog = 419;
inline constexpr int kFungiDialog = 456;
inline constexpr int kInsectProceduresDialog = 457;
inline constexpr int kPlantProceduresDialog = 458;
inline constexpr int kSoilProceduresDialog = 459;
inline constexpr int kNematodeMethodsDialog = 461;
inline constexpr int kNutrientsReferralDialog = 444;
inline constexpr int kFungicideReferralDialog = 445;
inline constexpr int kBacteriaReferralDialog = 446;
inline constexpr int kVirusReferralDialog = 447;
inline constexpr int kBaitingReferralDialog = 448;
inline constexpr int kInsecticideReferralDialog = 449;
inline constexpr int kPesticideReferralDialog = 462;
inline constexpr int kReferralResultsDialog = 463;

// Sign-in.
inline constexpr int kTraineeNameEdit = 155;
inline constexpr int kStudentNumberEdit = 156;
// Scenario type: decorative frames.
inline constexpr int kTypeFrameLeft = 188;
inline constexpr int kTypeFrameRight = 189;
inline constexpr int kTypeFrameButtons = 190;
// Scenario list.
inline constexpr int kScenarioList = 102;
inline constexpr int kSelectedScenarioEdit = 194;
inline constexpr int kDirectoryList = 4092;
inline constexpr int kCurrentDirectoryStatic = 4094;
// Scenario credits.
inline constexpr int kAuthorView = 234;
inline constexpr int kAcknowledgementsView = 3434;
// Diagnosis.
inline constexpr int kDiagnosisEdit = 151;
inline constexpr int kJustificationEdit = 152;
inline constexpr int kRecommendationEdit = 153;
inline constexpr int kDiagnosisTextLength = 2500;  // characters of each diagnosis text
// Results file name.
inline constexpr int kResultsNameEdit = 194;
// Running totals.
inline constexpr int kActionsStatic = 324;
inline constexpr int kCostStatic = 325;
// Findings and their costs.
inline constexpr int kFindingText = 401;
inline constexpr int kFindingCost = 310;
inline constexpr int kShowPictureButton = 313;
inline constexpr int kShowVideoButton = 311;
inline constexpr int kConfirmedCost = 4522;
inline constexpr int IDYES_CONTROL = 6;
inline constexpr int IDNO_CONTROL = 7;
inline constexpr int kFindingTextLength = 2500;  // characters shown of a finding
inline constexpr int kCostTextLength = 5;
// Collected items.
inline constexpr int kCollectedObjectsList = 195;
inline constexpr int kCollectedInsectsList = 196;
inline constexpr int kCloseCollectedButton = 651;
// Insect inspection.
inline constexpr int kExamineInsectButton = 318;
inline constexpr int kSampleInsectButton = 319;
inline constexpr int kCollectInsectButton = 320;
inline constexpr int kNextInsectButton = 308;
inline constexpr int kPreviousInsectButton = 309;
inline constexpr int kInsectNumberStatic = 2988;
// Debriefing windows.
inline constexpr int kFeedbackText = 401;
// Plant part and insect procedures.
inline constexpr int kMicroscopeButton = 562;
inline constexpr int kAgarPlatesButton = 563;
inline constexpr int kInsectRearingButton = 563;
inline constexpr int kHumidityChambersButton = 564;
inline constexpr int kNematodeExtractionButton = 565;
inline constexpr int kInsectResistanceButton = 501;
inline constexpr int kPestIdentificationButton = 502;
inline constexpr int kNutrientAnalysisButton = 501;
inline constexpr int kVirusTestingButton = 502;
inline constexpr int kPesticideResidueButton = 503;
inline constexpr int kBacterialTestsButton = 504;
// Fungi from the agar plates.
inline constexpr int kExamineFungusButton = 567;
inline constexpr int kPathogenicityButton = 318;
inline constexpr int kFungusIdentificationButton = 319;
inline constexpr int kFungusResistanceButton = 501;
inline constexpr int kNextFungusButton = 308;
inline constexpr int kPreviousFungusButton = 309;
inline constexpr int kFungusNumberStatic = 2988;
// Soil procedures and the nematode extraction methods.
inline constexpr int kSoilNematodeButton = 562;
inline constexpr int kSoilExamineButton = 563;
inline constexpr int kSoilNutrientsButton = 501;
inline constexpr int kSoilPesticidesButton = 502;
inline constexpr int kBaitingButton = 503;
inline constexpr int kCentrifugeFlotationButton = 1333;
inline constexpr int kBaermannFunnelButton = 1022;
// Referrals.
inline constexpr int kReferralList = 2112;
inline constexpr int kReferralPrice = 4341;
inline constexpr int kTestForAllButton = 222;
inline constexpr int kReferralResultsView = 2322;
inline constexpr int kReferralPriceLength = 6;
// The characters of a test's name that the referral list shows on one line;
// a longer name wraps onto the next.
inline constexpr std::size_t kReferralNameShown = 90;
// A view that shows its text uncut: every result of an order is shown.
inline constexpr int kWholeText = 0;
// Printing: the abort dialog's formatted texts and the printer list.
inline constexpr int kAbortTitleText = 101;
inline constexpr int kAbortDeviceText = 102;
inline constexpr int kAbortPortText = 103;
inline constexpr int kPrinterList = 100;
inline constexpr int kPrinterSetupButton = 101;
inline constexpr int kPrinterEntryLength = 79;

}  // namespace quil
