// "gif.exe": shows the GIF picture named by its first argument in a window
// captioned with the rest of its command line.

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/gifviewer/GifViewer.h"

int main(int argc, char** argv)
{
    // The file name and caption come from a scenario: Qt gets the program
    // name only, so that no word of them is ever taken as one of its options.
    const QStringList arguments = quil::ArgumentsOf(argc, argv);
    char programName[] = "gif.exe";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 ? argv[0] : programName, nullptr};
    QApplication application(qtArgc, qtArgv);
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
