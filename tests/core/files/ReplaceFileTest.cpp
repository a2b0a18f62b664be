// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a file: the order of the system calls that makes it survive a power
// cut, failures at each of them, and the temporary files killed saves leave.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/FileCalls.h"
#include "files/FileError.h"
#include "files/ReplaceFile.h"
#include "support/TempFolder.h"

namespace quil {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Records each call with the file it concerns, and fails the one call named
// in failCall with failErrno.
struct Recorder {
    static inline std::vector<std::string> log;
    static inline std::map<int, std::string> names;
    static inline std::string failCall;
    static inline int failErrno = 0;
    static inline FileCalls system;

    static bool Fails(const std::string& call)
    {
        if (call != failCall)
            return false;
        errno = failErrno;
        return true;
    }
    static std::string Short(const std::string& path) { return fs::path(path).filename().string(); }

    static int Open(const char* path, int flags, mode_t mode)
    {
        const bool folder = (flags & O_DIRECTORY) != 0;
        log.push_back(std::string(folder ? "open-folder " : "open ") + Short(path));
        if (Fails(folder ? "open-folder" : "open"))
            return -1;
        const int descriptor = system.open(path, flags, mode);
        names[descriptor] = folder ? "<folder>" : Short(path);
        return descriptor;
    }
    static ssize_t Write(int descriptor, const void* bytes, size_t size)
    {
        log.push_back("write " + names[descriptor]);
        return Fails("write") ? -1 : system.write(descriptor, bytes, size);
    }
    static int Fsync(int descriptor)
    {
        log.push_back("fsync " + names[descriptor]);
        const bool folder = names[descriptor] == "<folder>";
        return Fails(folder ? "fsync-folder" : "fsync") ? -1 : system.fsync(descriptor);
    }
    static int Close(int descriptor)
    {
        log.push_back("close " + names[descriptor]);
        const int result = system.close(descriptor);
        return Fails("close") ? -1 : result;
    }
    static int Rename(const char* from, const char* to)
    {
        log.push_back("rename " + Short(from) + " " + Short(to));
        return Fails("rename") ? -1 : system.rename(from, to);
    }
    static int RenameNoReplace(const char* from, const char* to)
    {
        log.push_back("rename " + Short(from) + " " + Short(to));
        return Fails("rename") ? -1 : system.renameNoReplace(from, to);
    }
    static int Unlink(const char* path)
    {
        log.push_back("unlink " + Short(path));
        return system.unlink(path);
    }
};

class ReplaceFile : public ::testing::Test {
protected:
    ReplaceFile()
    {
        Recorder::log.clear();
        Recorder::names.clear();
        Recorder::failCall.clear();
        Recorder::system = SystemFileCalls();
        ActiveFileCalls() = {Recorder::Open,  Recorder::Write,           Recorder::Fsync, Recorder::Close,
                             Recorder::Rename, Recorder::RenameNoReplace, Recorder::Unlink};
    }
    ~ReplaceFile() override { ActiveFileCalls() = SystemFileCalls(); }

    // Where the entry that begins with prefix is in the log, or -1.
    static long Position(const std::string& prefix)
    {
        const auto found = std::find_if(Recorder::log.begin(), Recorder::log.end(),
                                        [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; });
        return found == Recorder::log.end() ? -1 : found - Recorder::log.begin();
    }

    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> entries;
        for (const auto& entry : fs::directory_iterator(folder_.Folder()))
            entries.push_back(entry.path().filename().string());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    TempFolder folder_;
};

struct Placing {
    const char* name;
    std::function<bool(const std::string&, std::string_view)> place;
    bool replaces;  // false: the target must not exist beforehand
};

const std::vector<Placing>& Placings()
{
    static const std::vector<Placing> placings = {
        {"ReadOnly", ReplaceWithReadOnlyFile, true},
        {"Atomically", ReplaceFileAtomically, true},
        {"Contents", ReplaceFileContents, true},
        {"Create",
         [](const std::string& name, std::string_view bytes) {
             return CreateReadOnlyFile(name, bytes) == FilePlacement::Written;
         },
         false},
    };
    return placings;
}

// The bytes reach the disk under the temporary name before the rename makes
// them the file, and the folder is synced after it: otherwise a power cut can
// leave an empty file under the name.
TEST_F(ReplaceFile, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    for (const Placing& placing : Placings()) {
        SCOPED_TRACE(placing.name);
        Recorder::log.clear();
        const std::string target = folder_.Path(std::string("report-") + placing.name);
        if (placing.replaces)
            folder_.Write(fs::path(target).filename().string(), "old");
        ASSERT_TRUE(placing.place(target, "new bytes"));
        EXPECT_EQ(TempFolder::ReadFile(target), "new bytes");

        const long write = Position("write ");
        const long fileSync = Position("fsync " + fs::path(target).filename().string() + ".part");
        const long close = Position("close " + fs::path(target).filename().string() + ".part");
        const long rename = Position("rename ");
        const long folderSync = Position("fsync <folder>");
        ASSERT_GE(write, 0);
        EXPECT_LT(write, fileSync);
        EXPECT_LT(fileSync, close);
        EXPECT_LT(close, rename);
        EXPECT_LT(rename, folderSync);
        EXPECT_EQ(Recorder::log.at(static_cast<std::size_t>(rename)).substr(
                      Recorder::log.at(static_cast<std::size_t>(rename)).rfind(' ') + 1),
                  fs::path(target).filename().string());
    }
}

struct Fault {
    const char* call;
    int error;
};

// Whichever call fails, the save says so with the system's reason, the old
// file stays whole and no temporary file is left behind.
TEST_F(ReplaceFile, AFailedCallLeavesTheOldFileAndNoTemporary)
{
    const Fault faults[] = {
        {"open", EACCES}, {"write", ENOSPC}, {"fsync", EIO}, {"close", EDQUOT}, {"rename", EACCES}, {"fsync-folder", EIO},
    };
    for (const Placing& placing : Placings()) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(placing.name) + " failing " + fault.call);
            const std::string target = folder_.Path("notes.txt");
            std::error_code ignored;
            fs::remove(target, ignored);
            if (placing.replaces)
                folder_.Write("notes.txt", "old");
            Recorder::failCall = fault.call;
            Recorder::failErrno = fault.error;
            errno = 0;
            EXPECT_FALSE(placing.place(target, "new bytes"));
            EXPECT_EQ(errno, fault.error);
            Recorder::failCall.clear();
            if (std::string(fault.call) == "fsync-folder") {
                // The rename happened; only its durability is in doubt.
                EXPECT_EQ(TempFolder::ReadFile(target), "new bytes");
            } else if (placing.replaces) {
                EXPECT_EQ(TempFolder::ReadFile(target), "old");
            } else {
                EXPECT_FALSE(fs::exists(target));
            }
            const std::vector<std::string> expected = {"notes.txt"};
            EXPECT_EQ(FolderEntries(), fs::exists(target) ? expected : std::vector<std::string>{});
            fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, ignored);
        }
    }
}

// A process that has ended, so that its number names no running save.
long EndedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

void MakeOld(const std::string& path)
{
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(path, past);
}

// Saves killed halfway leave their temporary files; the next save of the name
// removes those whose writer has gone, and none of them can stop it.
TEST_F(ReplaceFile, StaleTemporariesNeverStopASaveAndAreRemovedByTheNext)
{
    const long ended = EndedProcess();
    const long running = static_cast<long>(getppid());
    for (int i = 0; i < 150; ++i) {
        folder_.Write("ann.qlm.part" + std::to_string(i), "stale");  // an earlier version's, recent
        folder_.Write("ann.qlm.part" + std::to_string(ended) + "-" + std::to_string(i), "stale");
    }
    folder_.Write("ann.qlm.part" + std::to_string(running) + "-0", "being written");
    MakeOld(folder_.Write("ann.qlm.part900", "stale"));  // an earlier version's, old
    folder_.Write("ann.qlm.partial", "the user's own");
    folder_.Write("bob.qlm.part" + std::to_string(ended) + "-0", "another name's");

    ASSERT_TRUE(ReplaceWithReadOnlyFile(folder_.Path("ann.qlm"), "report"));
    EXPECT_EQ(TempFolder::ReadFile(folder_.Path("ann.qlm")), "report");

    const std::vector<std::string> entries = FolderEntries();
    auto has = [&](const std::string& name) { return std::find(entries.begin(), entries.end(), name) != entries.end(); };
    for (int i = 0; i < 150; ++i) {
        EXPECT_TRUE(has("ann.qlm.part" + std::to_string(i))) << i;
        EXPECT_FALSE(has("ann.qlm.part" + std::to_string(ended) + "-" + std::to_string(i))) << i;
    }
    EXPECT_TRUE(has("ann.qlm.part" + std::to_string(running) + "-0"));
    EXPECT_FALSE(has("ann.qlm.part900"));
    EXPECT_TRUE(has("ann.qlm.partial"));
    EXPECT_TRUE(has("bob.qlm.part" + std::to_string(ended) + "-0"));
    EXPECT_EQ(entries.size(), 150u + 4u);
}

// A name near the longest a folder holds still gets a temporary file.
TEST_F(ReplaceFile, ALongNameStillSaves)
{
    const std::string name(250, 'n');
    ASSERT_TRUE(ReplaceFileAtomically(folder_.Path(name), "bytes"));
    EXPECT_EQ(TempFolder::ReadFile(folder_.Path(name)), "bytes");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{name});
}

TEST(FileErrorText, GivesTheReasonInPlainWords)
{
    EXPECT_EQ(FileErrorText(EACCES), "permission denied");
    EXPECT_EQ(FileErrorText(ENOSPC), "the disk is full");
    EXPECT_EQ(FileErrorText(EROFS), "the disk is read-only");
    EXPECT_FALSE(FileErrorText(ETIMEDOUT).empty());
}

}  // namespace
}  // namespace quil
