// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The laboratory's modeless list of what was collected. A click, Enter or
// Space on an entry opens the procedures for that plant part, the soil or
// that insect; the arrow keys only move between entries.

#include <functional>

#include "widgets/CentredDialog.h"
#include "session/TraineeSession.h"

namespace quil {

class LabBench : public CentredDialog {
public:
    // onClosed runs once the bench is gone, however it was closed.
    LabBench(TWindow* parent, TraineeSession& session, std::function<void()> onClosed);

    void EvNotify(int controlId, TNotification notification) override;
    // A close box that a window manager draws all the same leaves the
    // laboratory, as Exit Lab does.
    void EvClose() override;

protected:
    void TransferIn() override;
    // The bench closes only with the laboratory: Escape leaves it open.
    void Cancel() override {}
    void EvDestroyed() override;

private:
    void OpenObject(const std::string& row);
    void OpenInsect(const std::string& row);
    void RunProcedures(TDialog& procedures);

    TraineeSession& session_;
    std::function<void()> onClosed_;
};

}  // namespace quil
