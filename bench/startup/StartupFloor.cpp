// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The least a program can map to show what the simulator shows at start-up:
// plain Qt widgets for the main window with its menu bar, the full-screen
// backdrop, the start-up picture read from the same file, and the sign-in
// dialog over them.

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <cstdio>

namespace {

class PictureWidget : public QWidget {
public:
    PictureWidget(QImage image, Qt::WindowFlags flags) : QWidget(nullptr, flags), image_(std::move(image)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (image_.isNull())
            painter.fillRect(rect(), QColor(0, 255, 255));
        else
            painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: quil_startup_floor DATA-FOLDER\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    const QString data = QString::fromLocal8Bit(argv[1]);

    QMainWindow main;
    main.setWindowTitle("Quillomar for Windows");
    QMenu* file = main.menuBar()->addMenu("&File");
    file->addAction("&Load Scenario");
    file->addSeparator();
    file->addAction("&Exit");
    QMenu* help = main.menuBar()->addMenu("&Help");
    help->addAction("&Help");
    help->addSeparator();
    help->addAction("&About Quillomar");
    main.showMaximized();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    PictureWidget backdrop(QImage(), Qt::Window | Qt::FramelessWindowHint);
    backdrop.setGeometry(screen);
    backdrop.show();

    // The simulator's rule for which picture fits the screen.
    const bool large = screen.width() > 700 && screen.height() > 500;
    QImageReader reader(data + (large ? "/quil1.rle" : "/quil2.rle"), "bmp");
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "quil_startup_floor: the start-up picture cannot be read: %s\n",
                     qPrintable(reader.errorString()));
        return 1;
    }
    PictureWidget picture(image, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    picture.resize(image.size().boundedTo(screen.size()));
    picture.move(screen.center() - picture.rect().center());
    picture.show();

    QDialog signIn(&main);
    signIn.setWindowTitle("Quillomar for Windows");
    auto* layout = new QGridLayout(&signIn);
    QPixmap icon(32, 32);
    icon.fill(Qt::darkGreen);
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(icon);
    layout->addWidget(iconLabel, 0, 0, 4, 1);
    layout->addWidget(new QLabel("Please enter your name"), 0, 1);
    layout->addWidget(new QLineEdit, 1, 1);
    layout->addWidget(new QLabel("Please enter your student number"), 2, 1);
    layout->addWidget(new QLineEdit, 3, 1);
    layout->addWidget(new QPushButton("OK"), 4, 1);
    // The size the simulator's sign-in takes at the default font.
    signIn.resize(352, 208);
    signIn.move(screen.center() - signIn.rect().center());
    signIn.setModal(true);
    signIn.exec();
    return 0;
}
