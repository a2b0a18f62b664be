// Starting another program: found beside this one, among its installed
// helpers or on the search path, and every argument reaching it exactly as
// given, with no shell between.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "QtTestSupport.h"
#include "platform/qt/ProgramStarter.h"

namespace quil::testing {
namespace {

using ProgramStartTest = QtPlatformTest;

std::vector<std::string> ReadLines(const QString& path)
{
    QFile file(path);
    std::vector<std::string> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    return lines;
}

TEST_F(ProgramStartTest, ArgumentsArriveExactlyAndNothingIsRun)
{
    QTemporaryDir folder;
    const QString record = folder.filePath("arguments.txt");
    const std::string sentinel = folder.filePath("ran").toStdString();
    const std::vector<std::string> passed = {
        "leaf spots.gif",
        "Leaf; touch " + sentinel,
        "$(touch " + sentinel + ")",
        "`touch " + sentinel + "`",
        "| touch " + sentinel,
        "*",
        "'quoted' \"twice\"",
    };
    std::vector<std::string> command = {QUIL_RECORDER_NAME, record.toStdString()};
    command.insert(command.end(), passed.begin(), passed.end());

    ASSERT_TRUE(platform.StartProgram(command));
    ASSERT_TRUE(WaitFor([&] { return ReadLines(record).size() == passed.size(); }));
    EXPECT_EQ(ReadLines(record), passed);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(sentinel)));
}

TEST_F(ProgramStartTest, LooksBesideThisProgramFirstThenOnThePath)
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QUIL_RECORDER_NAME);
    EXPECT_EQ(FindProgram(QUIL_RECORDER_NAME), beside);
    EXPECT_FALSE(FindProgram("sh").isEmpty());
    EXPECT_TRUE(FindProgram("no-such-program-anywhere").isEmpty());
}

// Installed, the simulator is in bin and its helpers in lib/quillomar; a
// file there that is no program is passed over.
TEST_F(ProgramStartTest, FindsAnInstalledHelperInTheLibraryFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("usr/bin"));
    ASSERT_TRUE(QDir(root.path()).mkpath("usr/lib/quillomar"));
    const QString bin = root.filePath("usr/bin");
    const QString helper = root.filePath("usr/lib/quillomar/helper-of-ours");
    ASSERT_TRUE(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QUIL_RECORDER_NAME), helper));
    EXPECT_EQ(FindProgramFrom("helper-of-ours", bin), helper);

    QFile(helper).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(FindProgramFrom("helper-of-ours", bin).isEmpty());

    // Beside the program comes first, as in the build tree.
    const QString beside = QDir(bin).filePath("helper-of-ours");
    ASSERT_TRUE(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QUIL_RECORDER_NAME), beside));
    EXPECT_EQ(FindProgramFrom("helper-of-ours", bin), beside);
}

TEST_F(ProgramStartTest, AProgramThatIsNowhereIsNotStarted)
{
    EXPECT_FALSE(platform.StartProgram({"no-such-program-anywhere", "picture.gif"}));
    EXPECT_FALSE(platform.StartProgram({}));
    // A file that is there but is no program.
    EXPECT_FALSE(platform.StartProgram({QUIL_TEST_DATA_DIR "/quil.hlp"}));
}

}  // namespace
}  // namespace quil::testing
