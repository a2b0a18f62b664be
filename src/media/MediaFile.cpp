// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/MediaFile.h"

#include <cstdio>

#include "files/FileBytes.h"
#include "resources/ComposedTexts.h"

namespace quil {

bool MediaFileFound(TWindow* owner, const std::string& fileName)
{
    // A FIFO or device could block whatever reads it next, so it counts as missing.
    if (std::FILE* file = OpenRegularFile(fileName)) {
        std::fclose(file);
        return true;
    }
    ShowMessage(owner, Compose(composed::kFileNotFound, {fileName}), kMediaErrorCaption);
    return false;
}

}  // namespace quil
