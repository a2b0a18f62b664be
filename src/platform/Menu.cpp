// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Menu.h"

namespace quil {

namespace {

// Keeps a menu as a tree in which each item owns its popup, and offers copying, building, lookup
// and changes on it. Copying recurses between CopyItem and the TMenu copy constructor until every
// nested popup has its own duplicate. Searches by command descend into popups, while positions and
// reduced texts concern one level only. Greying and checking change just this data; a window shows
// it after DrawMenuBar.
TMenuItem CopyItem(const TMenuItem& item)
{
    TMenuItem copy{item.text, item.command, item.greyed, item.checked, item.separator, nullptr};
    if (item.popup)
        copy.popup = std::make_unique<TMenu>(*item.popup);
    return copy;
}

}  // namespace

TMenu::TMenu(const TMenu& other)
{
    for (const auto& item : other.items_)
        items_.push_back(CopyItem(item));
}

TMenu& TMenu::operator=(const TMenu& other)
{
    if (this != &other) {
        // The copy is complete before the old items go, so a failed allocation leaves this menu as
        // it was. The move assignment then takes over the items without coming back here.
        TMenu copy(other);
        *this = std::move(copy);
    }
    return *this;
}

TMenu& TMenu::AppendItem(std::string text, int command, bool greyed)
{
    // Adding may move the items in memory, so pointers from ItemAt or FindByCommand must not be
    // kept across it.
    items_.push_back(TMenuItem{std::move(text), command, greyed, false, false, nullptr});
    return *this;
}

TMenu& TMenu::AppendSeparator()
{
    items_.push_back(TMenuItem{{}, 0, false, false, true, nullptr});
    return *this;
}

TMenu& TMenu::AppendPopup(std::string title, std::unique_ptr<TMenu> popup)
{
    items_.push_back(TMenuItem{std::move(title), 0, false, false, false, std::move(popup)});
    return *this;
}

void TMenu::InsertPopup(int position, std::string title, std::unique_ptr<TMenu> popup)
{
    // A position out of range means the end: with 3 items, both -1 and 7 become 3.
    if (position < 0 || position > ItemCount())
        position = ItemCount();
    items_.insert(items_.begin() + position,
                  TMenuItem{std::move(title), 0, false, false, false, std::move(popup)});
}

TMenuItem* TMenu::ItemAt(int position)
{
    return position >= 0 && position < ItemCount() ? &items_[position] : nullptr;
}

const TMenuItem* TMenu::ItemAt(int position) const
{
    return position >= 0 && position < ItemCount() ? &items_[position] : nullptr;
}

TMenu* TMenu::PopupAt(int position)
{
    TMenuItem* item = ItemAt(position);
    return item ? item->popup.get() : nullptr;
}

const TMenu* TMenu::PopupAt(int position) const
{
    const TMenuItem* item = ItemAt(position);
    return item ? item->popup.get() : nullptr;
}

int TMenu::CommandAt(int position) const
{
    const TMenuItem* item = ItemAt(position);
    return item && !item->IsPopup() ? item->command : 0;
}

TMenuItem* TMenu::FindByCommand(int command)
{
    // The cast only restores the access this non-const overload already had, so one search serves
    // both.
    return const_cast<TMenuItem*>(static_cast<const TMenu*>(this)->FindByCommand(command));
}

const TMenuItem* TMenu::FindByCommand(int command) const
{
    // Depth first in menu order: a match inside an earlier popup wins over a later item on this
    // level.
    for (const auto& item : items_) {
        if (item.IsPopup()) {
            if (const TMenuItem* found = item.popup->FindByCommand(command))
                return found;
        } else if (!item.separator && item.command == command) {
            return &item;
        }
    }
    return nullptr;
}

bool TMenu::DeleteByCommand(int command)
{
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->IsPopup()) {
            if (it->popup->DeleteByCommand(command))
                return true;
        } else if (it->command == command) {
            // Erasing invalidates the iterator, so the loop must end here; only the first match
            // goes, and a popup left empty stays.
            items_.erase(it);
            return true;
        }
    }
    return false;
}

bool TMenu::DeleteByPosition(int position)
{
    if (!ItemAt(position))
        return false;
    items_.erase(items_.begin() + position);
    return true;
}

bool TMenu::GreyByCommand(int command, bool greyed)
{
    TMenuItem* item = FindByCommand(command);
    if (!item)
        return false;
    item->greyed = greyed;
    return true;
}

bool TMenu::CheckByCommand(int command, bool checked)
{
    TMenuItem* item = FindByCommand(command);
    if (!item)
        return false;
    item->checked = checked;
    return true;
}

int TMenu::FindByReducedText(const std::string& text) const
{
    // Both sides are reduced, so "Notepad" finds "&Notepad". Digits drop out too, so texts
    // differing only in digits count as equal and the first one is returned.
    const std::string wanted = ReduceMenuText(text);
    for (int i = 0; i < ItemCount(); ++i)
        if (!items_[i].separator && ReduceMenuText(items_[i].text) == wanted)
            return i;
    return -1;
}

int TMenu::FindPopupHolding(int command) const
{
    for (int i = 0; i < ItemCount(); ++i) {
        const TMenuItem& item = items_[i];
        if (!item.IsPopup())
            continue;
        // Looks at direct items only; a command in a nested popup does not count.
        for (int j = 0; j < item.popup->ItemCount(); ++j)
            if (item.popup->CommandAt(j) == command && !item.popup->ItemAt(j)->separator)
                return i;
    }
    return -1;
}

std::string ReduceMenuText(const std::string& text)
{
    std::string reduced;
    // Unsigned, so the bytes of non-ASCII UTF-8 characters lie above the letter ranges and are
    // dropped.
    for (unsigned char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '/')
            reduced.push_back(static_cast<char>(c));
    return reduced;
}

}  // namespace quil
