// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Printing and video when their libraries are missing or broken: the trainee
// gets the program's plain messages, never a crash or a print that seems to
// have worked.

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "PrintedText.h"
#include "QtTestSupport.h"
#include "media/VideoPlayback.h"
#include "platform/qt/QtModules.h"
#include "results/PrintResults.h"
#include "results/Printer.h"

namespace quil::testing {
namespace {

// Module folders: one without the libraries, one whose files are not libraries.
struct BrokenModules {
    QTemporaryDir folder;
    explicit BrokenModules(bool garbage)
    {
        if (!garbage)
            return;
        for (const char* name : {kPrintingModuleFile, kMediaModuleFile}) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::WriteOnly))
                file.write("not a library\n");
        }
    }
};

class MissingModules : public QtPlatformTest, public ::testing::WithParamInterface<bool> {
protected:
    MissingModules() : MissingModules(std::make_unique<BrokenModules>(GetParam())) {}

    // Where the print file is written while a job runs.
    QTemporaryDir work;
    QString previousFolder = QDir::currentPath();
    std::unique_ptr<BrokenModules> modules;

    ~MissingModules() override { QDir::setCurrent(previousFolder); }

    QString ModuleFolder() const { return modules->folder.path(); }

    // The text of the message box the call shows.
    QStringList MessagesOf(const std::function<void()>& call)
    {
        QStringList messages;
        auto answer = [&messages](QMessageBox& box) {
            messages << box.windowTitle() + ": " + box.text();
            box.accept();
        };
        // A second box would be unanswered, which fails the test.
        WhenModal<QMessageBox>(answer);
        call();
        Settle();
        return messages;
    }

private:
    explicit MissingModules(std::unique_ptr<BrokenModules> broken)
        : QtPlatformTest(broken->folder.path().toStdString()), modules(std::move(broken))
    {
        QDir::setCurrent(work.path());
    }
};

TEST_P(MissingModules, PrintingTellsTheTraineeThatItFailed)
{
    EXPECT_TRUE(platform.InstalledPrinters().empty());
    Printer printer;
    EXPECT_EQ(printer.Name(), PdfFilePrinter());
    EXPECT_LT(printer.errorState, 0);
    // No PDF file's name is asked for a job that cannot run.
    EXPECT_FALSE(printer.PrintsToFile());

    const QStringList messages = MessagesOf([&] { PrintResults(nullptr, SampleSession(), printer, "ann"); });
    ASSERT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();
    const QString& message = messages.front();
    EXPECT_TRUE(message.startsWith("Printer Error: Failure to Print.  Retry.\n\nPrinting is not available: "))
        << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam() ? ModuleFolder() + "/" + kPrintingModuleFile + " cannot be loaded"
                                            : QString(kPrintingModuleFile) + " is missing from " + ModuleFolder()))
        << message.toStdString();
    // The job's print file is gone as after any job.
    EXPECT_TRUE(QDir(work.path()).isEmpty());
}

TEST_P(MissingModules, AClipGivesTheMediaErrorEachTime)
{
    const std::string clip = QUIL_TEST_DATA_DIR "/clip.avi";
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QStringList messages = MessagesOf([&] { PlayVideo(nullptr, clip); });
        EXPECT_EQ(messages, QStringList{QString::fromStdString("Error: Could not open video file  " + clip)});
    }
    EXPECT_NE(platform.SendMediaCommand("play video from 0 wait", nullptr), 0);
    EXPECT_NE(platform.SendMediaCommand("close video", nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(MissingOrBroken, MissingModules, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "NotALibrary" : "Missing";
                         });

}  // namespace
}  // namespace quil::testing
