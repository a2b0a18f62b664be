// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/ResultsReport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "ReportTestSupport.h"
#include "support/FileSizeLimit.h"

namespace quil {
namespace {

namespace fs = std::filesystem;
using test::AddCommandItem;
using test::FileSizeLimit;
using test::LocalTime;

// Saves reports into a real folder and judges the outcome by the returned value, the content and
// permissions of the target, and the names the folder lists. The fixture gives each test its own
// folder and a session with a small scenario. WriteResultsReport may replace an existing file,
// while WriteNewResultsReport must leave alone whatever holds the name and report that. Failures
// are provoked with permission bits, an impossible path or a file size limit, and the folder
// listing then shows that no temporary file stayed behind.
constexpr fs::perms kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// Binary mode hands back the bytes as stored, line ends included. A file that can't be opened
// reads as an empty string.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller goes on.
void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// True only if owner, group and others all lack the write bit: 0444 leaves nothing under the mask,
// 0644 leaves 0200. A missing file gives false, because its unknown permissions have the write
// bits set.
bool IsReadOnly(const fs::path& path)
{
    return (fs::status(path).permissions() & kWriteBits) == fs::perms::none;
}

class ResultsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        folder_ = fs::path(::testing::TempDir()) /
                  ("results-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        AddCommandItem(*scenario_, 625, "Apple scab.");
        session_.traineeName = "Ann Lee";
        session_.scenario = scenario_.get();
    }

    void TearDown() override
    {
        std::error_code ignored;
        // A test that took the folder's write bits may have stopped before giving them back, and
        // without them the entries could not be deleted. The error code overloads keep clean-up
        // from throwing.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Composed from the session as it is now, so a test must finish changing session_ before it
    // writes and compare without further changes.
    std::string Expected() const { return ComposeResultsReport(session_, when_); }

    fs::path folder_;
    // Declared before session_, which points into it, so that it is destroyed after it.
    std::unique_ptr<Scenario> scenario_ = CreateScenario();
    TraineeSession session_;
    // Tuesday, 5 March 2024, 09:07:03. The weekday is passed by hand and not derived, so it has to
    // be changed along with the date.
    std::tm when_ = LocalTime(2024, 3, 5, 2, 9, 7, 3);
};

TEST_F(ResultsFile, NewReportHoldsTheTextAndIsReadOnlyWithNothingElseLeft)
{
    const fs::path file = folder_ / "annlee.qlm";
    ASSERT_TRUE(WriteResultsReport(session_, file.string(), when_));

    EXPECT_EQ(ReadAll(file), Expected());
    EXPECT_TRUE(IsReadOnly(file));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"annlee.qlm"});
}

TEST_F(ResultsFile, ExistingReadOnlyReportIsReplacedAndStaysReadOnly)
{
    const fs::path file = folder_ / "annlee.qlm";
    WriteText(file, "an older and much longer report that must not leave a tail behind the new one");
    // In this state an ordinary user can't open the file for writing, so a plain overwrite would
    // fail here.
    fs::permissions(file, kWriteBits, fs::perm_options::remove);
    session_.totalCost = 40;

    ASSERT_TRUE(WriteResultsReport(session_, file.string(), when_));

    EXPECT_EQ(ReadAll(file), Expected());
    EXPECT_TRUE(IsReadOnly(file));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"annlee.qlm"});
}

TEST_F(ResultsFile, ReadOnlyFolderGivesFalse)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop the superuser from writing";
    // Creating a name needs write permission on the folder, whatever the permissions of the files
    // in it.
    fs::permissions(folder_, kWriteBits, fs::perm_options::remove);

    EXPECT_FALSE(WriteResultsReport(session_, (folder_ / "annlee.qlm").string(), when_));

    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(FolderNames().empty());
}

TEST_F(ResultsFile, NameBelowARegularFileGivesFalse)
{
    // A regular file can't have entries below it, so the target path can't be created by any user,
    // the superuser included.
    WriteText(folder_ / "plain", "not a folder");
    EXPECT_FALSE(WriteResultsReport(session_, (folder_ / "plain" / "annlee.qlm").string(), when_));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"plain"});
}

TEST_F(ResultsFile, WriteFailingPartWayGivesFalseAndKeepsTheOldReport)
{
    const fs::path file = folder_ / "annlee.qlm";
    // Dated a day earlier, and the action count changes below, so the old and the new report can't
    // be mistaken for each other.
    const std::string old = ComposeResultsReport(session_, LocalTime(2024, 3, 4, 1, 8, 0, 0));
    WriteText(file, old);
    session_.actionCount = 12;

    bool written = true;
    {
        // The limit must be smaller than the report for the write to break off. The inner block
        // ends it before the checks run, and the old report was written before it began.
        FileSizeLimit limit(64);
        written = WriteResultsReport(session_, file.string(), when_);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadAll(file), old);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"annlee.qlm"});
}

TEST_F(ResultsFile, WriteFailingPartWayLeavesNoFileWhenThereWasNone)
{
    bool written = true;
    {
        FileSizeLimit limit(64);
        written = WriteResultsReport(session_, (folder_ / "annlee.qlm").string(), when_);
    }

    EXPECT_FALSE(written);
    EXPECT_TRUE(FolderNames().empty());
}

TEST_F(ResultsFile, FolderNameAsTargetGivesFalseAndLeavesItAlone)
{
    // Even an empty folder must be neither removed nor replaced by the report.
    fs::create_directory(folder_ / "annlee.qlm");
    EXPECT_FALSE(WriteResultsReport(session_, (folder_ / "annlee.qlm").string(), when_));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"annlee.qlm"});
    EXPECT_TRUE(fs::is_directory(folder_ / "annlee.qlm"));
}

// Whatever holds the name, a new report leaves it as it was.
TEST_F(ResultsFile, NewReportNeverReplacesWhatHoldsTheName)
{
    const fs::path file = folder_ / "annlee.qlm";
    // The last two kinds catch simple approaches: an existence check that follows the dangling
    // link finds nothing there, and opening a pipe for writing can block until someone reads. An
    // ASSERT inside a lambda leaves only that lambda, not the test.
    const std::function<void()> takers[] = {
        [&] { WriteText(file, "Bob's results"); },
        [&] { fs::create_directory(file); },
        [&] { fs::create_symlink(folder_ / "nowhere", file); },
        [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
    };
    for (const auto& take : takers) {
        take();
        // Looks at the name itself without following a link, so the dangling link counts as a link
        // and not as a missing file.
        const fs::file_type type = fs::symlink_status(file).type();
        EXPECT_EQ(WriteNewResultsReport(session_, file.string(), when_), FilePlacement::NameTaken);
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"annlee.qlm"});
        if (type == fs::file_type::regular) {
            EXPECT_EQ(ReadAll(file), "Bob's results");
        }
        // Frees the name for the next taker and, after the last one, for the successful write
        // below. For a link, only the link is removed.
        fs::remove_all(file);
    }
    ASSERT_EQ(WriteNewResultsReport(session_, file.string(), when_), FilePlacement::Written);
    EXPECT_EQ(ReadAll(file), Expected());
    EXPECT_TRUE(IsReadOnly(file));
}

TEST_F(ResultsFile, NewReportFailingPartWayLeavesNothing)
{
    // Starts as the opposite of the expected result, so the check can't pass on the initial value.
    FilePlacement placed = FilePlacement::Written;
    {
        FileSizeLimit limit(64);
        placed = WriteNewResultsReport(session_, (folder_ / "annlee.qlm").string(), when_);
    }
    EXPECT_EQ(placed, FilePlacement::Failed);
    EXPECT_TRUE(FolderNames().empty());
}

// Trainees saving under one name at the same moment: exactly one file is
// written, it is whole, and every other saver is told the name is taken.
TEST_F(ResultsFile, ConcurrentSaversOfOneNameOneWinsTheOthersAreTold)
{
    constexpr int kSavers = 8;
    constexpr int kRounds = 40;
    std::vector<std::unique_ptr<TraineeSession>> sessions;
    std::vector<std::string> reports;
    for (int saver = 0; saver < kSavers; ++saver) {
        sessions.push_back(std::make_unique<TraineeSession>());
        sessions.back()->scenario = scenario_.get();
        // Distinct names make the reports differ, so the file's content tells which saver wrote
        // it. The scenario is shared by all threads, so composing must only read it.
        sessions.back()->traineeName = "Trainee " + std::to_string(saver);
        reports.push_back(ComposeResultsReport(*sessions.back(), when_));
    }
    for (int round = 0; round < kRounds; ++round) {
        const std::string name = (folder_ / ("r" + std::to_string(round) + ".qlm")).string();
        // Sized before the threads start, so each one stores into its own slot without a lock. The
        // slots are read only after the joins.
        std::vector<FilePlacement> placed(kSavers, FilePlacement::Failed);
        // Holds the threads back until all eight have arrived, so that their saves overlap as much
        // as possible.
        std::latch start(kSavers);
        std::vector<std::thread> savers;
        // The index is captured by value because the loop variable moves on while the thread runs.
        for (int saver = 0; saver < kSavers; ++saver)
            savers.emplace_back([&, saver] {
                start.arrive_and_wait();
                placed[saver] = WriteNewResultsReport(*sessions[saver], name, when_);
            });
        for (std::thread& saver : savers)
            saver.join();
        const auto winner = std::find(placed.begin(), placed.end(), FilePlacement::Written);
        // Must stop the test here, since the winner's position is used as an index below: a winner
        // in slot 3 means the file has to equal reports[3].
        ASSERT_NE(winner, placed.end()) << "round " << round;
        EXPECT_EQ(std::count(placed.begin(), placed.end(), FilePlacement::Written), 1) << "round " << round;
        EXPECT_EQ(std::count(placed.begin(), placed.end(), FilePlacement::NameTaken), kSavers - 1)
            << "round " << round;
        EXPECT_EQ(ReadAll(name), reports[static_cast<std::size_t>(winner - placed.begin())]) << "round " << round;
    }
    // Forty rounds with one winner each leave forty files; a higher count would mean leftovers.
    EXPECT_EQ(FolderNames().size(), static_cast<std::size_t>(kRounds)) << "no temporary file is left";
}

}  // namespace
}  // namespace quil
