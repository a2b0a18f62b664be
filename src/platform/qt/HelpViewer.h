// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help viewer: one window "Quillomar Help" showing a help file (HTML with
// one section per keyword, each anchored by the keyword's own text) scrolled
// to a keyword.

#include <QPointer>
#include <QString>
#include <QTextBrowser>

namespace quil {

inline constexpr const char* kHelpCaption = QT_TRANSLATE_NOOP("Caption", "Quillomar Help");

class HelpViewer {
public:
    HelpViewer() = default;
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;
    ~HelpViewer();

    // False when the file cannot be read; nothing is shown then.
    bool Show(const QString& path, const QString& keyword);
    void Quit();

    QWidget* Window() const { return window_; }
    QTextBrowser* Browser() const { return browser_; }

private:
    QPointer<QWidget> window_;
    QPointer<QTextBrowser> browser_;
    QString path_;
};

}  // namespace quil
