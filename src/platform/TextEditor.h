// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The multi-line editor that fills a text window: its text, whether the
// trainee changed it, and the edit commands on its selection.

#include <string>

namespace quil {

class TTextEditor {
public:
    virtual ~TTextEditor() = default;

    // UTF-8 with "\r\n" line breaks, as every text of the core.
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // Set by every edit; cleared by SetText and by the owner once it saved.
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;

    virtual void Undo() = 0;
    virtual void Cut() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    virtual void DeleteSelection() = 0;
    virtual void ClearAll() = 0;
};

}  // namespace quil
