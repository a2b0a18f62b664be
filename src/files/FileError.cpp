// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileError.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace quil {

// Turns an errno value into a short phrase that starts in lower case, so that it can follow other
// words in a message. Common errors have fixed wording; the rest use strerror.
std::string FileErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "permission denied";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EFBIG: return "the file is larger than this disk or account allows";
    case EROFS: return "the disk is read-only";
    case ENOENT: return "the folder does not exist";
    case ENOTDIR: return "a part of the path is not a folder";
    case EISDIR: return "it is a folder";
    case ENAMETOOLONG: return "the name is too long";
    case EIO: return "the disk reported an input/output error";
    case 0: return "unknown reason";
    default: {
        std::string text = std::strerror(error);
        // The system's text is lowered to match the fixed phrases, and the cast is needed because
        // tolower is undefined for negative char values.
        if (!text.empty())
            text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        return text;
    }
    }
}

}  // namespace quil
