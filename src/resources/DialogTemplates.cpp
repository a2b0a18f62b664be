#include "resources/DialogTemplates.h"

#include <algorithm>

namespace quil {

namespace {

std::vector<TDialogTemplate> AllDialogs()
{
    std::vector<TDialogTemplate> dialogs;
    AddStartupDialogs(dialogs);
    AddSelectionDialogs(dialogs);
    AddResultsDialogs(dialogs);
    AddFindingDialogs(dialogs);
    return dialogs;
}

}  // namespace

const TDialogTemplate* FindDialogTemplate(int id)
{
    static const std::vector<TDialogTemplate> dialogs = AllDialogs();
    auto found = std::find_if(dialogs.begin(), dialogs.end(), [id](const auto& d) { return d.id == id; });
    return found == dialogs.end() ? nullptr : &*found;
}

}  // namespace quil
