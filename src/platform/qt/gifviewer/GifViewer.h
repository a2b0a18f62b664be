// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The GIF viewer's window: one picture at its natural size (scrolled when
// larger than the screen), animated where the file is. Escape or the close
// box closes it.

#include <QMovie>
#include <QScrollArea>

class QLabel;

namespace quil {

class GifViewer : public QScrollArea {
    Q_OBJECT
public:
    GifViewer(const QString& file, const QString& caption);

    // False when the file is not a regular file holding a picture that can be
    // read; a FIFO or device is never opened.
    bool Load();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString file_;
    QMovie movie_;
    QLabel* picture_;
};

// The command line as the viewer reads it, decoded before there is an
// application object: Qt is given the program name only.
QStringList ArgumentsOf(int argc, char** argv);

// The caption from the command line: every argument after the file name,
// joined by blanks, as the caller wrote them.
QString CaptionFromArguments(const QStringList& arguments);

}  // namespace quil
