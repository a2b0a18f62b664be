#pragma once
// What the trainee does in the field: looking at plant parts, cutting into
// them, examining the soil, and the findings that answer menu commands.

namespace quil {

class QuilWindow;

// The main window's default command procedure for ids 484-631.
void PerformFieldAction(QuilWindow& window, int command);
// The information-item action: the finding that answers a menu command,
// titled by that command's menu text.
void ShowInformationItem(QuilWindow& window, int command);
// Look on the soil (command 525).
void ExamineSoil(QuilWindow& window);

}  // namespace quil
