#include "app/ScenarioPictureWindow.h"

namespace quil {

void ScenarioPictureWindow::EvLeftButtonDown(int, int)
{
    CloseWindow();
}

}  // namespace quil
