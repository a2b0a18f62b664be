// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace quil {

namespace {

constexpr std::size_t kReadChunk = std::size_t{1} << 16;

struct DescriptorCloser {
    int descriptor;
    ~DescriptorCloser() { ::close(descriptor); }
};

}  // namespace

// Without O_NONBLOCK opening a FIFO waits for a writer; the type is then
// checked on what was opened, not on the name.
int OpenRegularFileDescriptor(const std::string& path, std::string* problem)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        if (problem)
            *problem = std::strerror(errno);
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (problem)
            *problem = S_ISREG(status.st_mode) ? std::strerror(errno) : "not a regular file";
        ::close(descriptor);
        return -1;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

std::FILE* OpenRegularFile(const std::string& path)
{
    const int descriptor = OpenRegularFileDescriptor(path);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (file == nullptr)
        ::close(descriptor);
    return file;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit)
{
    const int descriptor = OpenRegularFileDescriptor(path);
    if (descriptor < 0)
        return std::nullopt;
    const DescriptorCloser closer{descriptor};
    // The size is only a hint: a file may grow or shrink while it is read.
    struct stat status {};
    std::size_t expected = 0;
    if (::fstat(descriptor, &status) == 0 && status.st_size > 0)
        expected = std::min<std::uintmax_t>(static_cast<std::uintmax_t>(status.st_size), limit);
    // One byte more than expected finds the end without a second pass; a file
    // that grew meanwhile makes the buffer double.
    std::string bytes(std::min(expected + 1, limit), '\0');
    std::size_t filled = 0;
    while (filled < limit) {
        if (filled == bytes.size())
            bytes.resize(std::min(limit, filled + std::max(filled, kReadChunk)));
        const ssize_t got = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

bool WriteFileBytes(const std::string& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    // Only a regular file is removed: the path may name a device.
    std::error_code error;
    if (!written && std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)))
        std::filesystem::remove(path, error);
    return written;
}

}  // namespace quil
