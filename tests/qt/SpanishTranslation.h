// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built Spanish translation installed for one test, and taken out again.

#include <QCoreApplication>
#include <QTranslator>

namespace quil {

class SpanishTranslation {
public:
    SpanishTranslation()
        : loaded_(translator_.load(QStringLiteral("quillomar_es"), QStringLiteral(QUIL_TRANSLATIONS_DIR)))
    {
        if (loaded_)
            QCoreApplication::installTranslator(&translator_);
    }
    ~SpanishTranslation() { QCoreApplication::removeTranslator(&translator_); }
    SpanishTranslation(const SpanishTranslation&) = delete;
    SpanishTranslation& operator=(const SpanishTranslation&) = delete;

    bool Loaded() const { return loaded_; }
    void Remove() { QCoreApplication::removeTranslator(&translator_); }

private:
    QTranslator translator_;
    bool loaded_;
};

}  // namespace quil
