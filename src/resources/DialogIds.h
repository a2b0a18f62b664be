#pragma once
// Numbers of dialog resources and of the controls that code addresses.

namespace quil {

inline constexpr int IDOK_CONTROL = 1;
inline constexpr int IDCANCEL_CONTROL = 2;
inline constexpr int kHelpButton = 998;

inline constexpr int kRunningTotalDialog = 3;
inline constexpr int kSignInDialog = 402;
inline constexpr int kAboutDialog = 415;

// Sign-in.
inline constexpr int kTraineeNameEdit = 155;
inline constexpr int kStudentNumberEdit = 156;
// Running totals.
inline constexpr int kActionsStatic = 324;
inline constexpr int kCostStatic = 325;

}  // namespace quil
