// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The field's modeless list of what has been collected. It is filled once
// when it opens; later collections add their rows one at a time.

#include <functional>

#include "widgets/CentredDialog.h"
#include "session/TraineeSession.h"

namespace quil {

class CollectedItemsWindow : public CentredDialog {
public:
    // onClosed runs once the window is gone, however it was closed.
    CollectedItemsWindow(TWindow* parent, const TraineeSession& session, std::function<void()> onClosed);

    void AddObjectRow(const std::string& row);

protected:
    void TransferIn() override;
    bool HandleCommand(int commandId) override;
    void EvDestroyed() override;

private:
    const TraineeSession& session_;
    std::function<void()> onClosed_;
};

}  // namespace quil
