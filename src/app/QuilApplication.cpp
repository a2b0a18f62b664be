// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QuilApplication.h"

#include "app/QuilWindow.h"

namespace quil {

int RunQuillomar(const std::string& trialCase)
{
    QuilWindow window;
    window.trialCase = trialCase;
    window.style.visible = false;  // shown maximised once its set-up is done
    if (!window.Create())
        return 1;
    window.Show(TShow::Maximized);
    if (!trialCase.empty())
        window.LoadScenarioFile(trialCase);
    const int exitCode = Platform().RunMessageLoop();
    Platform().FlushDeletedWindows();
    return exitCode;
}

}  // namespace quil
