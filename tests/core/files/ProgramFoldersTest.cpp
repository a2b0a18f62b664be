// Where the program finds its data and samples, and the trainee's own folder
// that a start from the desktop menu prepares.

#include "files/ProgramFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace quil {
namespace {

namespace fs = std::filesystem;
using test::FileSizeLimit;
using test::TempFolder;

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(ProgramFolders, AreFoundBesideTheProgramInTheBuildTreeAndInShareWhenInstalled)
{
    TempFolder root;
    const fs::path build = root.Folder() / "build";
    fs::create_directories(build / "data");
    EXPECT_EQ(FindProgramFolders(build).data, build / "data");
    EXPECT_EQ(FindProgramFolders(build).samples, build / "scenarios");

    const fs::path bin = root.Folder() / "usr" / "bin";
    fs::create_directories(bin);
    const fs::path share = root.Folder() / "usr" / "share" / "quillomar";
    EXPECT_EQ(FindProgramFolders(bin).data, share / "data");
    EXPECT_EQ(FindProgramFolders(bin).samples, share / "scenarios");
}

TEST(ProgramFolders, HelperProgramsAreLookedForBesideTheProgramThenInTheLibraryFolder)
{
    const fs::path bin = fs::path("/usr") / "bin";
    EXPECT_EQ(HelperProgramFolders(bin), (std::vector<fs::path>{bin, fs::path("/usr/lib/quillomar")}));
    const fs::path build = fs::path("/home/ann/quillomar/build");
    EXPECT_EQ(HelperProgramFolders(build).front(), build);
}

class TraineeFolder : public ::testing::Test {
protected:
    TraineeFolder()
    {
        fs::create_directories(home);
        fs::create_directories(samples / "not-a-sample");
        TempFolder::WriteFile(samples / "apple-scab.app", "apple v1");
        TempFolder::WriteFile(samples / "leaf.bmp", "picture");
    }

    fs::path Prepare()
    {
        std::string problem;
        const auto folder = PrepareTraineeFolder(home, samples, problem);
        EXPECT_TRUE(folder) << problem;
        EXPECT_TRUE(problem.empty());
        return folder.value_or(fs::path());
    }

    TempFolder root;
    fs::path home = root.Folder() / "home";
    fs::path samples = root.Folder() / "share" / "scenarios";
    fs::path mine = home / "Quillomar";
};

TEST_F(TraineeFolder, IsMadeOnTheFirstStartWithTheBundledSamples)
{
    EXPECT_EQ(Prepare(), mine);
    EXPECT_EQ(Names(mine), (std::set<std::string>{".quillomar-samples", "apple-scab.app", "leaf.bmp"}));
    EXPECT_EQ(TempFolder::ReadFile(mine / "apple-scab.app"), "apple v1");
}

TEST_F(TraineeFolder, KeepsTheTraineesFilesAndAddsOnlyNewSamples)
{
    Prepare();
    TempFolder::WriteFile(mine / "apple-scab.app", "the trainee's own edit");
    TempFolder::WriteFile(mine / "ann.qlm", "a result");
    fs::remove(mine / "leaf.bmp");
    // A newer bundle: a changed sample, a new one, and one the trainee already has a file for.
    TempFolder::WriteFile(samples / "apple-scab.app", "apple v2");
    TempFolder::WriteFile(samples / "potato.pot", "potato");
    TempFolder::WriteFile(samples / "ann.qlm", "a bundled file of the same name");

    EXPECT_EQ(Prepare(), mine);
    EXPECT_EQ(TempFolder::ReadFile(mine / "apple-scab.app"), "the trainee's own edit");
    EXPECT_EQ(TempFolder::ReadFile(mine / "ann.qlm"), "a result");
    EXPECT_EQ(TempFolder::ReadFile(mine / "potato.pot"), "potato");
    EXPECT_FALSE(fs::exists(mine / "leaf.bmp")) << "a sample the trainee deleted stays deleted";
    EXPECT_FALSE(fs::exists(mine / "not-a-sample"));

    // Once the trainee's file is gone, the bundled one was given already.
    fs::remove(mine / "ann.qlm");
    Prepare();
    EXPECT_FALSE(fs::exists(mine / "ann.qlm"));
}

// An upgrade brings revised samples: a sample's copy the trainee left as it
// was given is replaced by the revision; one they changed or deleted stays
// as they left it, and so does a file of their own that took a sample's name.
TEST_F(TraineeFolder, ARevisedSampleReplacesOnlyACopyTheTraineeLeftAsItWas)
{
    TempFolder::WriteFile(samples / "pear.tre", "pear v1");
    TempFolder::WriteFile(samples / "potato.pot", "potato v1");
    fs::create_directories(mine);
    TempFolder::WriteFile(mine / "mine.oth", "the trainee's own case");
    TempFolder::WriteFile(samples / "mine.oth", "bundled v1");
    Prepare();
    TempFolder::WriteFile(mine / "pear.tre", "pear v1, with the trainee's notes");
    fs::remove(mine / "potato.pot");

    for (const char* name : {"apple-scab.app", "leaf.bmp", "pear.tre", "potato.pot", "mine.oth"})
        TempFolder::WriteFile(samples / name, std::string(name) + " v2");
    TempFolder::WriteFile(samples / "leaf.bmp", "picture");  // unchanged in the revision
    Prepare();

    EXPECT_EQ(TempFolder::ReadFile(mine / "apple-scab.app"), "apple-scab.app v2") << "untouched: replaced";
    EXPECT_EQ(TempFolder::ReadFile(mine / "leaf.bmp"), "picture");
    EXPECT_EQ(TempFolder::ReadFile(mine / "pear.tre"), "pear v1, with the trainee's notes") << "changed: kept";
    EXPECT_FALSE(fs::exists(mine / "potato.pot")) << "deleted: stays deleted";
    EXPECT_EQ(TempFolder::ReadFile(mine / "mine.oth"), "the trainee's own case");

    // A third revision still finds the second copy untouched.
    TempFolder::WriteFile(samples / "apple-scab.app", "apple v3");
    Prepare();
    EXPECT_EQ(TempFolder::ReadFile(mine / "apple-scab.app"), "apple v3");
    EXPECT_EQ(TempFolder::ReadFile(mine / "pear.tre"), "pear v1, with the trainee's notes");
    EXPECT_FALSE(fs::exists(mine / "potato.pot"));
}

// The record of an earlier version holds names only: those samples stay
// given (a deleted one is not brought back) and, not knowing what was given,
// a copy that differs from the bundle is kept; one that equals it is known
// from then on and takes the next revision.
TEST_F(TraineeFolder, ARecordOfNamesOnlyIsStillRead)
{
    TempFolder::WriteFile(samples / "potato.pot", "potato v2");
    TempFolder::WriteFile(samples / "pear.tre", "pear v2");
    fs::create_directories(mine);
    TempFolder::WriteFile(mine / ".quillomar-samples", "apple-scab.app\nleaf.bmp\npotato.pot\n");
    TempFolder::WriteFile(mine / "apple-scab.app", "apple v1");
    TempFolder::WriteFile(mine / "leaf.bmp", "picture");

    Prepare();
    EXPECT_EQ(TempFolder::ReadFile(mine / "apple-scab.app"), "apple v1");
    EXPECT_FALSE(fs::exists(mine / "potato.pot")) << "deleted under the old record: stays deleted";
    EXPECT_EQ(TempFolder::ReadFile(mine / "pear.tre"), "pear v2") << "new: given";

    TempFolder::WriteFile(samples / "leaf.bmp", "picture v2");
    TempFolder::WriteFile(samples / "pear.tre", "pear v3");
    Prepare();
    EXPECT_EQ(TempFolder::ReadFile(mine / "leaf.bmp"), "picture v2");
    EXPECT_EQ(TempFolder::ReadFile(mine / "pear.tre"), "pear v3");
    EXPECT_EQ(TempFolder::ReadFile(mine / "apple-scab.app"), "apple v1");
}

TEST_F(TraineeFolder, ARevisionCutShortByAFullDiskLeavesTheCopyGivenBefore)
{
    Prepare();
    TempFolder::WriteFile(samples / "apple-scab.app", std::string(4096, 'y'));
    {
        FileSizeLimit limit(1024);
        Prepare();
    }
    EXPECT_EQ(TempFolder::ReadFile(mine / "apple-scab.app"), "apple v1");
    EXPECT_EQ(Names(mine), (std::set<std::string>{".quillomar-samples", "apple-scab.app", "leaf.bmp"}));
    Prepare();
    EXPECT_EQ(TempFolder::ReadFile(mine / "apple-scab.app"), std::string(4096, 'y'));
}

TEST_F(TraineeFolder, ASampleCutShortByAFullDiskIsNotLeftAndComesOnTheNextStart)
{
    TempFolder::WriteFile(samples / "big.app", std::string(4096, 'x'));
    {
        FileSizeLimit limit(1024);
        Prepare();
    }
    EXPECT_FALSE(fs::exists(mine / "big.app"));
    EXPECT_EQ(Names(mine), (std::set<std::string>{".quillomar-samples", "apple-scab.app", "leaf.bmp"}));
    Prepare();
    EXPECT_EQ(TempFolder::ReadFile(mine / "big.app"), std::string(4096, 'x'));
}

TEST_F(TraineeFolder, ThatCannotBeMadeIsNamed)
{
    TempFolder::WriteFile(mine, "a file where the folder should be");
    std::string problem;
    EXPECT_FALSE(PrepareTraineeFolder(home, samples, problem));
    EXPECT_NE(problem.find(mine.string()), std::string::npos) << problem;
    EXPECT_EQ(TempFolder::ReadFile(mine), "a file where the folder should be");

    // Without bundled samples the folder is still made.
    fs::remove(mine);
    EXPECT_TRUE(PrepareTraineeFolder(home, root.Folder() / "missing", problem));
    EXPECT_TRUE(fs::is_directory(mine));
}

}  // namespace
}  // namespace quil
