#include "media/MediaFile.h"

#include <fstream>

namespace quil {

bool MediaFileFound(TWindow* owner, const std::string& fileName)
{
    if (std::ifstream(fileName, std::ios::binary).is_open())
        return true;
    ShowMessage(owner, "Could not find file " + fileName, kMediaErrorCaption);
    return false;
}

}  // namespace quil
