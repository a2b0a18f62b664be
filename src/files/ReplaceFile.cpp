// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/ReplaceFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <charconv>
#include <climits>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "files/FileCalls.h"

namespace quil {

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

constexpr std::string_view kPartMark = ".part";

// Leftovers of an earlier version's "<name>.part<n>" are taken for stale once
// no save could still be writing them.
constexpr auto kOldStyleStaleAge = std::chrono::hours(1);

int OpenCall(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

int RenameNoReplaceCall(const char* from, const char* to)
{
    int result = ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
        // Where the file system cannot rename without replacing, a second
        // hard link under the target name does the same: it too fails when
        // the name exists.
        result = ::link(from, to);
        if (result == 0)
            ::unlink(from);
    }
    return result;
}

// Keeps errno of the failure being reported across the clean-up after it.
class KeepErrno {
public:
    KeepErrno() : saved_(errno) {}
    ~KeepErrno() { errno = saved_; }

private:
    int saved_;
};

struct Names {
    std::string folder;  // "." for a bare name
    std::string base;    // the target's own name in its folder
};

Names Split(const std::string& fileName)
{
    const fs::path path(fileName);
    Names names{path.parent_path().string(), path.filename().string()};
    if (names.folder.empty())
        names.folder = ".";
    return names;
}

// "<name>.part<pid>-<attempt>": no two processes, nor two saves of one
// process, share one. A long name is shortened so that the suffix fits.
std::string TemporaryBaseName(const std::string& base, long pid, unsigned long attempt)
{
    const std::string suffix =
        std::string(kPartMark) + std::to_string(pid) + "-" + std::to_string(attempt);
    const std::size_t room = NAME_MAX > suffix.size() ? NAME_MAX - suffix.size() : 0;
    return base.substr(0, room) + suffix;
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool ProcessIsGone(long pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A leftover of ours under the target's name: the temporary file of a save
// that was killed before it could remove it. Its writer is no longer running
// (or, for an earlier version's name, it is an hour old), and it belongs to
// this user.
bool IsStaleTemporary(const Names& names, std::string_view entry, const std::string& shortBase)
{
    if (entry.substr(0, shortBase.size() + kPartMark.size()) != shortBase + std::string(kPartMark))
        return false;
    const std::string_view tail = entry.substr(shortBase.size() + kPartMark.size());
    const std::size_t dash = tail.find('-');
    const bool current = dash != std::string_view::npos && AllDigits(tail.substr(0, dash))
                         && AllDigits(tail.substr(dash + 1));
    const bool oldStyle = shortBase == names.base && AllDigits(tail);
    if (!current && !oldStyle)
        return false;
    const std::string path = names.folder + "/" + std::string(entry);
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    if (current) {
        long pid = 0;
        std::from_chars(tail.data(), tail.data() + dash, pid);
        return ProcessIsGone(pid);
    }
    const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(status.st_mtime);
    return age > kOldStyleStaleAge;
}

// Before a save places a new temporary file, those its killed predecessors
// left are removed, so that they never pile up.
void RemoveStaleTemporaries(const Names& names)
{
    const std::string sample = TemporaryBaseName(names.base, 0, 0);
    const std::string shortBase = sample.substr(0, sample.size() - (kPartMark.size() + 3));
    DIR* folder = ::opendir(names.folder.c_str());
    if (folder == nullptr)
        return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(folder))
        if (IsStaleTemporary(names, entry->d_name, shortBase))
            stale.emplace_back(entry->d_name);
    ::closedir(folder);
    for (const std::string& entry : stale)
        ActiveFileCalls().unlink((names.folder + "/" + entry).c_str());
}

// Created exclusively, so two writers never share a temporary file. A name of
// this process that exists is a leftover of an earlier process with the same
// number: it is removed and the name taken.
int CreateTemporaryBeside(const std::string& fileName, std::string& temporaryName)
{
    static std::atomic<unsigned long> attempts{0};
    const Names names = Split(fileName);
    RemoveStaleTemporaries(names);
    for (int tries = 0; tries < 2; ++tries) {
        temporaryName =
            names.folder + "/" + TemporaryBaseName(names.base, static_cast<long>(::getpid()), attempts++);
        errno = 0;
        const int descriptor =
            ActiveFileCalls().open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
        ActiveFileCalls().unlink(temporaryName.c_str());
    }
    return -1;
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ActiveFileCalls().write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// On the disk before it is named: a power cut after the rename must find the
// bytes, not an empty file. A full disk may show only here or at the close.
bool WriteSyncAndClose(int descriptor, std::string_view bytes)
{
    bool done = WriteAll(descriptor, bytes) && ActiveFileCalls().fsync(descriptor) == 0;
    std::optional<KeepErrno> keep;
    if (!done)
        keep.emplace();
    if (ActiveFileCalls().close(descriptor) != 0 && done)
        done = false;
    return done;
}

// The complete file on the disk under its temporary name, or false with
// nothing left. Permissions given are set before the first byte is written,
// so that a private file's text is never readable under a wider mode.
bool WriteTemporary(const std::string& fileName, std::string_view bytes, std::string& temporaryName,
                    std::optional<fs::perms> permissions = std::nullopt)
{
    const int descriptor = CreateTemporaryBeside(fileName, temporaryName);
    if (descriptor < 0)
        return false;
    if (permissions)
        ::fchmod(descriptor, static_cast<mode_t>(*permissions & fs::perms::mask));
    if (!WriteSyncAndClose(descriptor, bytes)) {
        KeepErrno keep;
        ActiveFileCalls().unlink(temporaryName.c_str());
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

// The new name itself on the disk: without it a power cut can bring back the
// folder as it was before the rename. A file system that cannot sync a folder
// does not make the save a failure.
bool SyncFolderOf(const std::string& fileName)
{
    const std::string folder = Split(fileName).folder;
    const int descriptor = ActiveFileCalls().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor < 0)
        return true;
    bool synced = ActiveFileCalls().fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
    KeepErrno keep;
    ActiveFileCalls().close(descriptor);
    return synced;
}

// Renaming replaces the old file without opening it, so a read-only mark on
// it never needs lifting.
bool RenameOver(const std::string& temporaryName, const std::string& fileName)
{
    if (ActiveFileCalls().rename(temporaryName.c_str(), fileName.c_str()) != 0) {
        KeepErrno keep;
        ActiveFileCalls().unlink(temporaryName.c_str());
        return false;
    }
    return SyncFolderOf(fileName);
}

FilePlacement PlaceWithoutReplacing(const std::string& temporaryName, const std::string& fileName)
{
    if (ActiveFileCalls().renameNoReplace(temporaryName.c_str(), fileName.c_str()) != 0) {
        KeepErrno keep;
        const bool taken = errno == EEXIST;
        ActiveFileCalls().unlink(temporaryName.c_str());
        return taken ? FilePlacement::NameTaken : FilePlacement::Failed;
    }
    return SyncFolderOf(fileName) ? FilePlacement::Written : FilePlacement::Failed;
}

}  // namespace

FileCalls SystemFileCalls()
{
    return {OpenCall, ::write, ::fsync, ::close, ::rename, RenameNoReplaceCall, ::unlink};
}

FileCalls& ActiveFileCalls()
{
    static FileCalls calls = SystemFileCalls();
    return calls;
}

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
    if (fs::exists(fs::symlink_status(fileName, error))) {
        errno = EEXIST;
        return FilePlacement::NameTaken;
    }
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
        if (error) {
            errno = error.value();
            return false;
        }
    }
    const fs::file_status status = fs::status(target, error);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status)) {
        errno = fs::is_directory(status) ? EISDIR : EINVAL;
        return false;
    }
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return false;
    std::string temporaryName;
    if (!WriteTemporary(target, bytes, temporaryName,
                        exists ? std::optional<fs::perms>(status.permissions()) : std::nullopt))
        return false;
    return RenameOver(temporaryName, target);
}

}  // namespace quil
