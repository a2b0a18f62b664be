// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileError.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

namespace quil {

namespace {

struct Reason {
    int error;
    const char* text;
};

constexpr Reason kReasons[] = {
    {EACCES, "permission denied"},
    {EPERM, "permission denied"},
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk is full"},
    {EFBIG, "the file is larger than this disk or account allows"},
    {EROFS, "the disk is read-only"},
    {ENOENT, "the folder does not exist"},
    {ENOTDIR, "a part of the path is not a folder"},
    {EISDIR, "it is a folder"},
    {ENAMETOOLONG, "the name is too long"},
    {EIO, "the disk reported an input/output error"},
    {0, "unknown reason"},
};

}  // namespace

std::string FileErrorText(int error)
{
    for (const Reason& reason : kReasons)
        if (reason.error == error)
            return reason.text;
    std::string text = std::strerror(error);
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::vector<std::string> FileErrorTexts()
{
    std::vector<std::string> texts;
    for (const Reason& reason : kReasons)
        if (texts.empty() || texts.back() != reason.text)
            texts.emplace_back(reason.text);
    return texts;
}

}  // namespace quil
