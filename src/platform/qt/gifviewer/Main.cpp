// "gif.exe": shows the GIF picture named by its first argument in a window
// captioned with the rest of its command line.

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/gifviewer/GifViewer.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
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
