#include "scenario/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace quil {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

constexpr std::size_t kReadChunk = std::size_t{1} << 16;

}  // namespace

std::FILE* OpenRegularFile(const std::string& path)
{
    // Without O_NONBLOCK opening a FIFO waits for a writer; the type is then
    // checked on what was opened, not on the name.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (file == nullptr)
        ::close(descriptor);
    return file;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit)
{
    FileHandle file(OpenRegularFile(path));
    if (!file)
        return std::nullopt;
    // The size is only a hint: a file may grow or shrink while it is read.
    struct stat status {};
    std::size_t expected = 0;
    if (::fstat(::fileno(file.get()), &status) == 0 && status.st_size > 0)
        expected = std::min<std::uintmax_t>(static_cast<std::uintmax_t>(status.st_size), limit);
    std::string bytes;
    std::size_t filled = 0;
    while (filled < limit) {
        // One byte more than expected finds the end without a second read;
        // beyond that the buffer doubles.
        std::size_t wanted = filled == 0 ? expected + 1 : std::max(filled, kReadChunk);
        wanted = std::min(wanted, limit - filled);
        bytes.resize(filled + wanted);
        std::size_t got = std::fread(bytes.data() + filled, 1, wanted, file.get());
        filled += got;
        if (got < wanted)
            break;
    }
    bytes.resize(filled);
    if (std::ferror(file.get()))
        return std::nullopt;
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
