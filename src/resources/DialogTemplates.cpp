// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/DialogTemplates.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quil {

namespace {

// Gathers the templates of all groups into one list and looks them up by number. The list is built
// on the first lookup and kept, so a group's dialogs can be found only if AllDialogs calls its
// function.
std::vector<TDialogTemplate> AllDialogs()
{
    std::vector<TDialogTemplate> dialogs;
    AddStartupDialogs(dialogs);
    AddSelectionDialogs(dialogs);
    AddResultsDialogs(dialogs);
    AddFindingDialogs(dialogs);
    AddDiagnosisDialogs(dialogs);
    AddCollectionDialogs(dialogs);
    AddSolutionDialogs(dialogs);
    AddLabDialogs(dialogs);
    AddPrintingDialogs(dialogs);
    return dialogs;
}

// Takes the first match, so a second template with the same number would stay hidden.
template <class Dialogs>
const TDialogTemplate* FindIn(const Dialogs& dialogs, int id)
{
    auto found = std::find_if(dialogs.begin(), dialogs.end(), [id](const auto& d) { return d.id == id; });
    return found == dialogs.end() ? nullptr : &*found;
}

}  // namespace

const TDialogTemplate* FindDialogTemplate(int id)
{
    // Static and unchanged once built, so the pointers and references handed out stay valid.
    static const std::vector<TDialogTemplate> dialogs = AllDialogs();
    return FindIn(dialogs, id);
}

const TDialogTemplate& DialogTemplate(int id)
{
    const TDialogTemplate* found = FindDialogTemplate(id);
    // An unknown number here is a mistake in the program; use FindDialogTemplate where a miss is
    // allowed.
    if (!found)
        throw std::logic_error("no dialog template " + std::to_string(id));
    return *found;
}

}  // namespace quil
