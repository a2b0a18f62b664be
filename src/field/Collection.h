#pragma once
// Collecting plant parts and the soil from the Action menu, and the field's
// collected-items window that lists them.

namespace quil {

class QuilWindow;

// "Collect..." of a plant part (commands 592-604).
void CollectPlantPart(QuilWindow& window, int command);
// "Collect..." of the soil (command 605).
void CollectSoil(QuilWindow& window);
// "&Collected Items" (command 205): opens the window unless it is open.
void ShowCollectedItems(QuilWindow& window);
// Closes the window when it is open.
void CloseCollectedItems(QuilWindow& window);

}  // namespace quil
