#include "resources/DialogTemplates.h"

#include <algorithm>
#include <deque>

namespace quil {

namespace {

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

// Registered templates; a deque keeps their addresses stable as it grows.
std::deque<TDialogTemplate>& RegisteredDialogs()
{
    static std::deque<TDialogTemplate> registered;
    return registered;
}

template <class Dialogs>
const TDialogTemplate* FindIn(const Dialogs& dialogs, int id)
{
    auto found = std::find_if(dialogs.begin(), dialogs.end(), [id](const auto& d) { return d.id == id; });
    return found == dialogs.end() ? nullptr : &*found;
}

}  // namespace

const TDialogTemplate* FindDialogTemplate(int id)
{
    static const std::vector<TDialogTemplate> dialogs = AllDialogs();
    const TDialogTemplate* found = FindIn(dialogs, id);
    return found ? found : FindIn(RegisteredDialogs(), id);
}

bool RegisterDialogTemplate(TDialogTemplate definition)
{
    if (FindDialogTemplate(definition.id))
        return false;
    RegisteredDialogs().push_back(std::move(definition));
    return true;
}

}  // namespace quil
