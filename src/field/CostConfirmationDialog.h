// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Cost of Procedure": asks the trainee to accept a cost before a finding is
// shown. Ends with IDYES or IDNO as the button pressed.

#include <string>

#include "widgets/CentredDialog.h"

namespace quil {

class CostConfirmationDialog : public CentredDialog {
public:
    CostConfirmationDialog(TWindow* parent, std::string cost);

protected:
    void TransferIn() override;
    bool HandleCommand(int commandId) override;

private:
    std::string cost_;
};

}  // namespace quil
