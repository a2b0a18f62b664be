#include "widgets/CentredDialog.h"

namespace quil {

void CentredDialog::SetupWindow()
{
    CentreOnScreen();
    TDialog::SetupWindow();
}

}  // namespace quil
