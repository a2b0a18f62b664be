// "gif.exe": shows the GIF picture named by its first argument in a window
// captioned with the rest of its command line.

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstring>

#include "base/Version.h"
#include "platform/qt/QuilIcon.h"
#include "platform/qt/gifviewer/GifViewer.h"

namespace {

constexpr const char* kUsage =
    "Usage: gif.exe FILE [CAPTION...]\n"
    "\n"
    "Shows the GIF picture FILE, animated where it is, in a window captioned with\n"
    "the rest of the command line (the file's name when there is none). Escape or\n"
    "the close box closes it. Quillomar starts it for a scenario's GIF pictures.\n"
    "\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";

}  // namespace

int main(int argc, char** argv)
{
    // Only in the file's place, so that a caption's words stay a caption.
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("gif.exe (Quillomar) %s\n", quil::kVersion);
        return 0;
    }
    // The file name and caption come from a scenario: Qt gets the program
    // name only, so that no word of them is ever taken as one of its options.
    const QStringList arguments = quil::ArgumentsOf(argc, argv);
    char programName[] = "gif.exe";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setWindowIcon(quil::QuilIcon());
    if (arguments.size() < 2) {
        QMessageBox::warning(nullptr, QStringLiteral("GIF Viewer"),
                             QStringLiteral("No picture file was named.\nUse: gif.exe file caption"));
        return 2;
    }
    const QString file = arguments.at(1);
    QString caption = quil::CaptionFromArguments(arguments);
    if (caption.isEmpty())
        caption = file;
    quil::GifViewer viewer(file, caption);
    if (!viewer.Load()) {
        QMessageBox::warning(nullptr, caption, QStringLiteral("The picture file %1 cannot be read.").arg(file));
        return 1;
    }
    viewer.show();
    return application.exec();
}
