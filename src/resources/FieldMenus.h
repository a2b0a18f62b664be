#pragma once
// The field's menu resources: the crop Action menus 1010 to 1028 and the Ask
// menu 1005.

#include <memory>

#include "platform/Menu.h"

namespace quil {

inline constexpr int kAskMenu = 1005;
inline constexpr int kFirstActionMenu = 1010;
inline constexpr int kLastActionMenu = 1028;

std::unique_ptr<TMenu> LoadActionMenu(int id);
std::unique_ptr<TMenu> LoadAskMenu();

// The name an Action menu gives the plant part of that number ("Leaves"), or
// null when the menu has no such part.
const char* ActionMenuPartName(int actionMenu, int partIndex);

}  // namespace quil
