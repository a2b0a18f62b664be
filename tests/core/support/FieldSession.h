// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A signed-in session with a scenario loaded from a file the test wrote, for
// tests of what the trainee does in the field.

#include <string>

#include "resources/CommandIds.h"
#include "scenario/ScenarioFile.h"
#include "support/QuilSession.h"
#include "support/TempFolder.h"

namespace quil::test {

inline constexpr int kApplesType = 170;
inline constexpr int kBananasType = 188;

inline InfoItem Item(const std::string& text, int commandId = 0, const std::string& cost = "")
{
    InfoItem item;
    item.text = text;
    item.commandId = static_cast<std::int16_t>(commandId);
    item.cost = cost;
    return item;
}

class FieldSession : public QuilSession {
protected:
    // Writes the scenario under the crop type's file extension and loads it;
    // the scenario has no initial information.
    void Load(Scenario& scenario, int cropType = kApplesType, const std::string& fileName = "f.app")
    {
        scenario.phrase = "Field";
        ASSERT_TRUE(WriteScenario(scenario, folder.Path(fileName)));
        platform.ExpectDialog(kScenarioTypeDialog, std::nullopt,
                              [=](ScriptedDialog& d) { d.Check(cropType).Press(IDOK_CONTROL); });
        platform.ExpectDialog(kScenarioListDialog, std::nullopt,
                              [](ScriptedDialog& d) { d.SelectText(kScenarioList, "Field").Press(IDOK_CONTROL); });
        platform.ExpectMessage("No information entered.", "Initial Scenario Information");
        Choose(cmd::LoadScenario);
        platform.ExpectScriptDone();
    }

    void ExpectFinding(const std::string& caption, const std::string& text)
    {
        platform.ExpectDialog(kInformationDialog, caption, [=](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(kFindingText), text);
            d.Press(IDOK_CONTROL);
        });
    }

    const TraineeSession& Session() const { return *window->session; }

    TempFolder folder{true};
};

}  // namespace quil::test
