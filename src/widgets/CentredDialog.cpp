// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/CentredDialog.h"

namespace quil {

void CentredDialog::SetupWindow()
{
    CentreOnScreen();
    TDialog::SetupWindow();
}

}  // namespace quil
