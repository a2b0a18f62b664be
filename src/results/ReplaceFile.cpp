#include "results/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quil {

namespace {

// Leftovers of a crashed run occupy a few names; beyond that something is wrong.
constexpr int kTemporaryNameAttempts = 100;

// Created exclusively, so two writers never share a temporary file.
std::FILE* CreateTemporaryBeside(const std::string& fileName, std::string& temporaryName)
{
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporaryName = fileName + ".part" + std::to_string(attempt);
        errno = 0;
        if (std::FILE* file = std::fopen(temporaryName.c_str(), "wbx"))
            return file;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

// A full disk may show only when the buffer is flushed or the file closed.
bool WriteAndClose(std::FILE* file, std::string_view bytes)
{
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

bool Replace(const std::string& fileName, std::string_view bytes, bool readOnly)
{
    namespace fs = std::filesystem;
    std::string temporaryName;
    std::FILE* file = CreateTemporaryBeside(fileName, temporaryName);
    if (file == nullptr)
        return false;

    std::error_code ignored;
    if (!WriteAndClose(file, bytes)) {
        fs::remove(temporaryName, ignored);
        return false;
    }
    // A mark that cannot be set does not make the written file a failure.
    if (readOnly)
        fs::permissions(temporaryName, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, ignored);

    // Renaming replaces the old file without opening it, so its read-only mark
    // never needs lifting.
    std::error_code renameError;
    fs::rename(temporaryName, fileName, renameError);
    if (renameError) {
        fs::remove(temporaryName, ignored);
        return false;
    }
    return true;
}

}  // namespace

bool ReplaceWithReadOnlyFile(const std::string& fileName, std::string_view bytes)
{
    return Replace(fileName, bytes, true);
}

bool ReplaceFileAtomically(const std::string& fileName, std::string_view bytes)
{
    return Replace(fileName, bytes, false);
}

}  // namespace quil
