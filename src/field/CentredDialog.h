#pragma once
// A modal dialog that centres itself on the screen when it is set up.

#include "platform/Dialog.h"

namespace quil {

class CentredDialog : public TDialog {
public:
    using TDialog::TDialog;

protected:
    void SetupWindow() override
    {
        CentreOnScreen();
        TDialog::SetupWindow();
    }
};

}  // namespace quil
