// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A text window's editor on Qt: a plain-text edit that fills the window,
// wrapping long lines at its edge, with a vertical scroll bar only.

#include <QPlainTextEdit>
#include <QPointer>

#include "platform/TextEditor.h"

namespace quil {

class QtWindowPeer;

class QtTextEditor : public TTextEditor {
public:
    explicit QtTextEditor(QtWindowPeer& peer);

    QPlainTextEdit* Widget() const { return edit_; }

    std::string Text() const override;
    void SetText(const std::string& text) override;
    bool IsModified() const override;
    void SetModified(bool modified) override;
    void Undo() override;
    void Cut() override;
    void Copy() override;
    void Paste() override;
    void DeleteSelection() override;
    void ClearAll() override;

private:
    // The window owns the widget and may take it first.
    QPointer<QPlainTextEdit> edit_;
};

}  // namespace quil
