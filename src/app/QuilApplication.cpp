#include "app/QuilApplication.h"

#include "app/QuilWindow.h"

namespace quil {

int RunQuillomar()
{
    QuilWindow window;
    window.style.visible = false;  // shown maximised once its set-up is done
    if (!window.Create())
        return 1;
    window.Show(TShow::Maximized);
    const int exitCode = Platform().RunMessageLoop();
    Platform().FlushDeletedWindows();
    return exitCode;
}

}  // namespace quil
