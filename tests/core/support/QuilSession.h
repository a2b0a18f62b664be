// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A trainee's session with the program on the scripted platform: the main
// window made and signed in, menu commands chosen by number.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/QuilWindow.h"
#include "scripted/ScriptedPlatform.h"
#include "resources/DialogIds.h"

namespace quil::test {

class QuilSession : public ::testing::Test {
protected:
    QuilSession() { platform.dataDirectory = QUIL_DATA_DIR; }
    ~QuilSession() override
    {
        window.reset();
        platform.FlushDeletedWindows();
    }

    // Expects the sign-in dialog and answers it with a name and a number.
    void ExpectSignIn(const std::string& name = "Ann", const std::string& number = "S123")
    {
        platform.ExpectDialog(kSignInDialog, "Quillomar for Windows", [=](ScriptedDialog& d) {
            d.Type(kTraineeNameEdit, name).Type(kStudentNumberEdit, number).Press(IDOK_CONTROL);
        });
    }

    // Makes the main window; the script must already hold the sign-in.
    void Start()
    {
        window = std::make_unique<QuilWindow>();
        ASSERT_TRUE(window->Create());
        window->Show(TShow::Maximized);
        platform.FlushDeletedWindows();
    }

    void StartSignedIn()
    {
        ExpectSignIn();
        Start();
        platform.Advance(5000);  // start-up pictures gone
    }

    // The main window's menu bar as the trainee sees it: as last drawn, so
    // that a change made without a redraw does not show.
    const TMenu& MenuBar() const
    {
        static const TMenu none;
        const TMenu* drawn = platform.DrawnMenu(*window);
        EXPECT_NE(drawn, nullptr) << "the main window shows no menu bar";
        return drawn ? *drawn : none;
    }
    // The Action menu as drawn (the third popup).
    const TMenu& ActionMenu() const
    {
        static const TMenu none;
        const TMenu* action = MenuBar().PopupAt(2);
        EXPECT_NE(action, nullptr) << "the menu bar shows no Action menu";
        return action ? *action : none;
    }

    // Chooses a command from the menu bar as drawn, as a click would: the
    // command and every popup on the way to it must be open to the trainee.
    void Choose(int command)
    {
        const TMenuItem* item = MenuBar().FindByCommand(command);
        ASSERT_NE(item, nullptr) << "command " << command << " is not on the menu bar";
        ASSERT_FALSE(item->greyed) << "command " << command << " is greyed";
        ASSERT_FALSE(UnderGreyedPopup(MenuBar(), command)) << "command " << command << " is in a greyed popup";
        window->EvCommand(command);
        platform.FlushDeletedWindows();
    }

    // Sends a command that a menu bar not yet built would carry.
    void Send(int command)
    {
        window->EvCommand(command);
        platform.FlushDeletedWindows();
    }

    static bool UnderGreyedPopup(const TMenu& menu, int command)
    {
        for (int i = 0; i < menu.ItemCount(); ++i) {
            const TMenuItem* entry = menu.ItemAt(i);
            if (entry->IsPopup() && entry->popup->FindByCommand(command))
                return entry->greyed || UnderGreyedPopup(*entry->popup, command);
        }
        return false;
    }

    template <class W>
    W* FindWindow() const
    {
        for (TWindow* w : platform.Windows())
            if (auto* found = dynamic_cast<W*>(w))
                return found;
        return nullptr;
    }

    ScriptedPlatform platform;
    std::unique_ptr<QuilWindow> window;
};

}  // namespace quil::test
