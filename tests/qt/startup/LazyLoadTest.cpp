// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program maps neither printing nor video until first used, and each of
// their libraries once it is. A process of its own: the other Qt tests link
// the printing code.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <fstream>
#include <string>
#include <vector>

#include "platform/Printing.h"
#include "platform/qt/MediaCommand.h"
#include "platform/qt/QtModules.h"
#include "platform/qt/QtPlatform.h"

namespace quil::testing {
namespace {

std::string Mapped()
{
    std::ifstream maps("/proc/self/maps");
    return std::string(std::istreambuf_iterator<char>(maps), {});
}

struct Library {
    const char* name;
    bool printing;  // mapped once printing was used
    bool media;     // mapped once a clip was
    bool maybe = false;  // then mapped only where the system has it
};

const Library kLibraries[] = {
    {kPrintingModuleFile, true, false},
    {"libQt6PrintSupport", true, false},
    {"libcups", true, false, true},
    {kMediaModuleFile, false, true},
    {"libQt6Multimedia", false, true},
};

void ExpectMapped(bool afterPrinting, bool afterMedia, const char* when)
{
    const std::string maps = Mapped();
    for (const Library& library : kLibraries) {
        const bool expected = (afterPrinting && library.printing) || (afterMedia && library.media);
        if (expected && library.maybe)
            continue;
        EXPECT_EQ(maps.find(library.name) != std::string::npos, expected) << library.name << " " << when;
    }
}

TEST(LazyLoad, PrintingAndVideoAreMappedOnlyOnceUsed)
{
    QtPlatform platform(QUIL_TEST_DATA_DIR, {QUIL_MODULE_DIR});
    QMainWindow window;
    window.menuBar()->addMenu("&File");
    window.show();
    QApplication::processEvents();
    ExpectMapped(false, false, "at start");

    const std::vector<TInstalledPrinter> printers = platform.InstalledPrinters();
    EXPECT_EQ(platform.PrintingUnavailable(), "");
    auto driver = platform.LoadPdfPrintDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->PrintsToFile());
    ExpectMapped(true, false, "once printing was used");

    EXPECT_EQ(platform.SendMediaCommand("close video", nullptr), kMediaNotOpen);
    ExpectMapped(true, true, "once a media command was sent");
}

}  // namespace
}  // namespace quil::testing

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quil::SelectMediaBackend();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
