#pragma once
// The laboratory mode of the main window: going in from the field, with the
// preliminary diagnosis as the price of entry, and coming back.

namespace quil {

class CaseHost;

// "&Go Lab" (command 201).
void EnterLab(CaseHost& host);
// "Exit Lab" (command 202).
void ExitLab(CaseHost& host);

}  // namespace quil
