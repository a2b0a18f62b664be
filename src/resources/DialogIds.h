#pragma once
// Numbers of dialog resources and of the controls that code addresses.

namespace quil {

inline constexpr int IDOK_CONTROL = 1;
inline constexpr int IDCANCEL_CONTROL = 2;
inline constexpr int kHelpButton = 998;

inline constexpr int kRunningTotalDialog = 3;
inline constexpr int kSignInDialog = 402;
inline constexpr int kAboutDialog = 415;
inline constexpr int kCostedInformationDialog = 416;
inline constexpr int kInformationDialog = 421;
inline constexpr int kCostConfirmationDialog = 450;

// Sign-in.
inline constexpr int kTraineeNameEdit = 155;
inline constexpr int kStudentNumberEdit = 156;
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

}  // namespace quil
