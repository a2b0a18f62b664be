#pragma once
// A QMenuBar built from a menu tree: popups, command items (also at the top
// level), separators, greyed and checked items, "&" mnemonics.

#include <functional>

class QMenuBar;
class QObject;

namespace quil {

class TMenu;

// Each chosen command is handed to onCommand once the menu has closed, on
// the context's thread, as long as the context lives.
QMenuBar* BuildMenuBar(const TMenu& menu, QObject* context, std::function<void(int)> onCommand);

}  // namespace quil
