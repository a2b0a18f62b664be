#include "scenario/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace quil {

namespace {

constexpr std::size_t kReadChunk = std::size_t{1} << 16;

// Without O_NONBLOCK opening a FIFO waits for a writer; the type is then
// checked on what was opened, not on the name.
int OpenRegularDescriptor(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

struct DescriptorCloser {
    int descriptor;
    ~DescriptorCloser() { ::close(descriptor); }
};

}  // namespace

std::FILE* OpenRegularFile(const std::string& path)
{
    const int descriptor = OpenRegularDescriptor(path);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (file == nullptr)
        ::close(descriptor);
    return file;
}

std::optional<FileContents> ReadFileContents(const std::string& path, std::size_t limit)
{
    const int descriptor = OpenRegularDescriptor(path);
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
    std::size_t capacity = std::min(expected + 1, limit);
    FileContents contents{std::unique_ptr<char[]>(new char[capacity]), 0};
    while (contents.size < limit) {
        if (contents.size == capacity) {
            const std::size_t larger = std::min(limit, capacity + std::max(capacity, kReadChunk));
            std::unique_ptr<char[]> grown(new char[larger]);
            std::copy_n(contents.data.get(), contents.size, grown.get());
            contents.data = std::move(grown);
            capacity = larger;
        }
        const ssize_t got = ::read(descriptor, contents.data.get() + contents.size, capacity - contents.size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        contents.size += static_cast<std::size_t>(got);
    }
    return contents;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit)
{
    std::optional<FileContents> contents = ReadFileContents(path, limit);
    if (!contents)
        return std::nullopt;
    return std::string(contents->View());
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
