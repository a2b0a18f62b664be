#include "field/RunningTotalDialog.h"

#include <string>

#include "resources/DialogIds.h"

namespace quil {

RunningTotalDialog::RunningTotalDialog(TWindow* parent, const TraineeSession& session)
    : TDialog(parent, kRunningTotalDialog), session_(session)
{
}

void RunningTotalDialog::TransferIn()
{
    Control(kCostStatic)->SetText(std::to_string(session_.totalCost));
    Control(kActionsStatic)->SetText(std::to_string(session_.actionCount));
}

}  // namespace quil
