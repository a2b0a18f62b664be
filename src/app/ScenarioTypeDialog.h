// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Picks one of the nineteen crop types; its transfer buffer is the main
// window's typeSelection.

#include <array>
#include <cstdint>

#include "scenario/CropTypes.h"
#include "widgets/CentredDialog.h"

namespace quil {

class ScenarioTypeDialog : public CentredDialog {
public:
    ScenarioTypeDialog(TWindow* parent, std::array<std::int16_t, kCropTypes>& typeSelection);

protected:
    void TransferIn() override;
    void TransferOut() override;

private:
    TControl* ButtonAt(int order);
    std::array<std::int16_t, kCropTypes>& typeSelection_;
};

}  // namespace quil
