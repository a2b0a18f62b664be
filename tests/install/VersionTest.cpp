// The one version of the project reaches every copy of it: the programs'
// --version, the About dialog, the manual pages, the desktop metadata and
// the changelog. A copy written by hand instead of configured shows up as
// soon as the project's version changes.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/DialogTemplate.h"
#include "resources/DialogIds.h"
#include "resources/DialogTemplates.h"

namespace quil {
namespace {

const std::string kProjectVersion = QUIL_PROJECT_VERSION;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// Standard output of a program given one argument, and its exit status. With
// no display and a platform that does not exist, a program that made its
// application object before answering would fail.
std::pair<std::string, int> OutputOf(const std::string& program, const std::string& argument)
{
    std::string out;
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform '" + program + "' " + argument + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {out, -1};
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    return {out, ::pclose(pipe)};
}

TEST(Version, EveryProgramPrintsTheProjectsVersionWithoutAWindow)
{
    for (const std::string program : {QUIL_PROGRAMS}) {
        SCOPED_TRACE(program);
        const auto [out, status] = OutputOf(program, "--version");
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out.substr(out.rfind(' ') + 1), kProjectVersion + "\n");
        const auto [help, helpStatus] = OutputOf(program, "--help");
        EXPECT_EQ(helpStatus, 0);
        EXPECT_EQ(help.rfind("Usage: ", 0), 0u) << help;
        EXPECT_NE(help.find("--version"), std::string::npos) << help;
    }
}

TEST(Version, TheAboutDialogShowsIt)
{
    std::vector<TDialogTemplate> dialogs;
    AddStartupDialogs(dialogs);
    for (const TDialogTemplate& dialog : dialogs) {
        if (dialog.id != kAboutDialog)
            continue;
        bool shown = false;
        for (const TControlTemplate& control : dialog.controls)
            shown = shown || control.text == "Version " + kProjectVersion;
        EXPECT_TRUE(shown);
        return;
    }
    ADD_FAILURE() << "no About dialog";
}

TEST(Version, TheManualPagesMetadataAndChangelogCarryIt)
{
    for (const std::string page : {QUIL_MANUAL_PAGES}) {
        // The title line, after any comment lines.
        const std::string text = "\n" + ReadFile(page);
        const auto title = text.find("\n.TH ");
        ASSERT_NE(title, std::string::npos) << page;
        const std::string heading = FirstLine(text.substr(title + 1));
        EXPECT_NE(heading.find("\"Quillomar " + kProjectVersion + "\""), std::string::npos) << page << ": " << heading;
    }
    for (const std::string metainfo : {QUIL_METAINFO}) {
        const std::string text = ReadFile(metainfo);
        const auto newest = text.find("<release ");
        ASSERT_NE(newest, std::string::npos) << metainfo;
        const std::string expected = "<release version=\"" + kProjectVersion + "\" date=\"";
        EXPECT_EQ(text.compare(newest, expected.size(), expected), 0) << metainfo << ": " << FirstLine(text.substr(newest));
    }
    EXPECT_EQ(FirstLine(ReadFile(QUIL_CHANGELOG)).rfind("quillomar (" + kProjectVersion + ") ", 0), 0u);
}

}  // namespace
}  // namespace quil
