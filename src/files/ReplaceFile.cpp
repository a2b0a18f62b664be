#include "files/ReplaceFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace quil {

namespace {

namespace fs = std::filesystem;

// Leftovers of a crashed run occupy a few names; beyond that something is wrong.
constexpr int kTemporaryNameAttempts = 100;

constexpr fs::perms kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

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

// The complete file under its temporary name, or false with nothing left.
// Permissions given are set before the first byte is written, so that a
// private file's text is never readable under a wider mode.
bool WriteTemporary(const std::string& fileName, std::string_view bytes, std::string& temporaryName,
                    std::optional<fs::perms> permissions = std::nullopt)
{
    std::FILE* file = CreateTemporaryBeside(fileName, temporaryName);
    if (file == nullptr)
        return false;
    if (permissions)
        ::fchmod(::fileno(file), static_cast<mode_t>(*permissions & fs::perms::mask));
    if (!WriteAndClose(file, bytes)) {
        std::error_code ignored;
        fs::remove(temporaryName, ignored);
        return false;
    }
    return true;
}

void MakeReadOnly(const std::string& name)
{
    // A mark that cannot be set does not make the written report a failure.
    std::error_code ignored;
    fs::permissions(name, kWriteBits, fs::perm_options::remove, ignored);
}

// Renaming replaces the old file without opening it, so a read-only mark on
// it never needs lifting.
bool RenameOver(const std::string& temporaryName, const std::string& fileName)
{
    std::error_code error;
    fs::rename(temporaryName, fileName, error);
    if (error) {
        fs::remove(temporaryName, error);
        return false;
    }
    return true;
}

// Where the file system cannot rename without replacing, a second hard link
// under the target name does the same: it too fails when the name exists.
FilePlacement PlaceWithoutReplacing(const std::string& temporaryName, const std::string& fileName)
{
    int result = ::renameat2(AT_FDCWD, temporaryName.c_str(), AT_FDCWD, fileName.c_str(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
        result = ::link(temporaryName.c_str(), fileName.c_str());
        const int linkError = errno;
        ::unlink(temporaryName.c_str());
        if (result == 0)
            return FilePlacement::Written;
        return linkError == EEXIST ? FilePlacement::NameTaken : FilePlacement::Failed;
    }
    if (result == 0)
        return FilePlacement::Written;
    const int renameError = errno;
    ::unlink(temporaryName.c_str());
    return renameError == EEXIST ? FilePlacement::NameTaken : FilePlacement::Failed;
}

}  // namespace

bool ReplaceWithReadOnlyFile(const std::string& fileName, std::string_view bytes)
{
    std::string temporaryName;
    if (!WriteTemporary(fileName, bytes, temporaryName))
        return false;
    MakeReadOnly(temporaryName);
    return RenameOver(temporaryName, fileName);
}

bool ReplaceFileAtomically(const std::string& fileName, std::string_view bytes)
{
    std::string temporaryName;
    return WriteTemporary(fileName, bytes, temporaryName) && RenameOver(temporaryName, fileName);
}

FilePlacement CreateReadOnlyFile(const std::string& fileName, std::string_view bytes)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(fileName, error)))
        return FilePlacement::NameTaken;
    std::string temporaryName;
    if (!WriteTemporary(fileName, bytes, temporaryName))
        return FilePlacement::Failed;
    MakeReadOnly(temporaryName);
    return PlaceWithoutReplacing(temporaryName, fileName);
}

bool ReplaceFileContents(const std::string& fileName, std::string_view bytes)
{
    std::error_code error;
    std::string target = fileName;
    if (fs::is_symlink(fs::symlink_status(fileName, error))) {
        target = fs::canonical(fileName, error).string();
        if (error)
            return false;
    }
    const fs::file_status status = fs::status(target, error);
    const bool exists = fs::exists(status);
    if (exists && (!fs::is_regular_file(status) || ::access(target.c_str(), W_OK) != 0))
        return false;
    std::string temporaryName;
    if (!WriteTemporary(target, bytes, temporaryName,
                        exists ? std::optional<fs::perms>(status.permissions()) : std::nullopt))
        return false;
    return RenameOver(temporaryName, target);
}

}  // namespace quil
