#pragma once
// The laboratory mode of the main window: going in from the field, with the
// preliminary diagnosis as the price of entry, and coming back.

namespace quil {

class QuilWindow;

// "&Go Lab" (command 201).
void EnterLab(QuilWindow& window);
// "Exit Lab" (command 202).
void ExitLab(QuilWindow& window);

}  // namespace quil
