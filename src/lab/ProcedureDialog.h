// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The base of the laboratory's procedure dialogs: a table of buttons, each
// showing a costed finding or opening a referral, enabled exactly when the
// record holds what the button needs.

#include <string>
#include <vector>

#include "widgets/CentredDialog.h"
#include "field/InformationDisplay.h"
#include "session/TraineeSession.h"

namespace quil {

class ProcedureDialog : public CentredDialog {
public:
    ProcedureDialog(TWindow* parent, int templateId, TraineeSession& session);

protected:
    // A costed finding, shown under caption; missingCaption heads the message
    // when there is none.
    void AddFinding(int button, std::optional<InfoItem>& item, std::string caption, std::string missingCaption);
    // A referral run in the selection dialog selectionTemplate.
    void AddReferral(int button, std::optional<ReferralList>& list, int selectionTemplate,
                     std::string missingCaption);
    void ClearProcedures();
    // Enables every button of the table by what its record holds.
    void EnableProcedures();

    void TransferIn() override;
    bool HandleCommand(int commandId) override;

    // Shows a costed finding; counts and charges it when shown.
    InfoOutcome ShowFinding(InfoItem* item, const std::string& caption, const std::string& missingCaption);
    void ReportNoInformation(const std::string& caption);

    TraineeSession& session_;

private:
    struct Finding {
        int button;
        InfoItem* item;
        std::string caption;
        std::string missingCaption;
    };
    struct Referral {
        int button;
        ReferralList* list;
        int selectionTemplate;
        std::string missingCaption;
    };

    std::vector<Finding> findings_;
    std::vector<Referral> referrals_;
};

}  // namespace quil
