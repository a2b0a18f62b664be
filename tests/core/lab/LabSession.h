// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A loaded scenario with things collected and the way into the laboratory,
// for tests of the lab bench and the dialogs it opens.

#include "session/Collected.h"
#include "lab/LabBench.h"
#include "support/FieldSession.h"

namespace quil::test {

inline ReferralList Referrals(std::initializer_list<std::pair<const char*, const char*>> tests,
                              const std::string& costPerTest, const std::string& header = "Results:")
{
    ReferralList list;
    for (const auto& [name, response] : tests) {
        ReferralEntry entry;
        entry.name = name;
        entry.response = response;
        list.entries.Add(std::move(entry));
    }
    list.costPerTest = costPerTest;
    list.header = header;
    return list;
}

class LabSession : public FieldSession {
protected:
    void SetUp() override { StartSignedIn(); }

    // Puts a plant part on the collected list, as collecting it would.
    void CollectPart(const std::string& name, int part)
    {
        auto& objects = window->session->collectedObjects;
        if (!objects)
            objects = std::make_unique<BoundedList<CollectedObject>>(kCollectedObjectsCapacity);
        objects->Add({name, FindPart(*window->scenario, part)});
    }

    void CollectInsect(const std::string& name, InsectRecord& insect, int number)
    {
        auto& insects = window->session->collectedInsects;
        if (!insects)
            insects = std::make_unique<BoundedList<CollectedInsect>>(kCollectedInsectsCapacity);
        insects->Add({name, &insect, static_cast<std::int16_t>(number)});
    }

    void ExpectPreliminaryDiagnosis(bool confirm = true)
    {
        platform.ExpectDialog(kDiagnosisDialog, "Preliminary Diagnosis", [=](ScriptedDialog& d) {
            if (confirm)
                d.Type(kDiagnosisEdit, "Scab").Press(IDOK_CONTROL);
            else
                d.Press(IDCANCEL_CONTROL);
        });
    }

    // Goes into the laboratory, confirming the preliminary diagnosis.
    void EnterLab()
    {
        ExpectPreliminaryDiagnosis();
        Choose(cmd::GoLab);
        platform.ExpectScriptDone();
        ASSERT_NE(Bench(), nullptr);
    }

    LabBench* Bench() const { return dynamic_cast<LabBench*>(window->labWindow); }

    // Clicks a bench row; the script holds what the click opens.
    void Select(int list, const std::string& row)
    {
        ScriptedDialog(platform, *Bench()).ClickText(list, row);
        platform.FlushDeletedWindows();
    }

    // The cost question answered Yes, then the costed finding.
    void ExpectCostedFinding(const std::string& caption, const std::string& text, const std::string& cost)
    {
        platform.ExpectDialog(kCostConfirmationDialog, "Cost of Procedure", [=](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(kConfirmedCost), cost);
            d.Press(IDYES_CONTROL);
        });
        ExpectFreeFinding(caption, text);
    }

    // A costed finding that asks nothing first: its cost is free.
    void ExpectFreeFinding(const std::string& caption, const std::string& text)
    {
        platform.ExpectDialog(kCostedInformationDialog, caption, [=](ScriptedDialog& d) {
            EXPECT_EQ(d.Text(kFindingText), text);
            d.Press(IDOK_CONTROL);
        });
    }

    void ExpectCostDeclined()
    {
        platform.ExpectDialog(kCostConfirmationDialog, "Cost of Procedure",
                              [](ScriptedDialog& d) { d.Press(IDNO_CONTROL); });
    }

    void ExpectNoInformation(const std::string& caption)
    {
        platform.ExpectMessage("No information entered", caption).WithIcon(TIcon::Exclamation);
    }
};

}  // namespace quil::test
