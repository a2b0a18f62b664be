// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Stepping through the insects on a plant part or in the soil: examining,
// sampling and collecting them one at a time. Ends with 1 when anything was
// collected while it was open, else 0.

#include <string>

#include "widgets/CentredDialog.h"
#include "session/TraineeSession.h"

namespace quil {

// An insect without any laboratory result cannot be collected.
bool CanBeCollected(const InsectRecord& insect);

class ShowInsectsDialog : public CentredDialog {
public:
    // The list holds at least one insect; the collection name is the caption.
    ShowInsectsDialog(TWindow* parent, InsectList& insects, TraineeSession& session, std::string collectionName);

protected:
    void TransferIn() override;
    bool HandleCommand(int commandId) override;
    void Ok() override;
    void Cancel() override;

private:
    InsectRecord& Current() { return insects_.At(index_); }
    int Last() const { return insects_.Count() - 1; }
    void ShowCurrent();
    void ShowFinding(InfoItem* item, const std::string& caption);
    void Collect();
    void Move(int step);

    InsectList& insects_;
    TraineeSession& session_;
    std::string collectionName_;
    int index_ = 0;
    bool collected_ = false;
};

}  // namespace quil
