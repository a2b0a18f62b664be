// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtTextEditor.h"

#include <QTextCursor>

#include "platform/qt/QtText.h"
#include "platform/qt/QtWindowPeer.h"

namespace quil {

// Puts a plain-text edit in place of the window's client area and forwards the core's editing
// calls to it. The edit is held through a QPointer that clears itself when the widget is
// destroyed, so later calls test it first and then do nothing or return an empty or false result.
// Text passes through ToQt and FromQt, which change the line breaks.
QtTextEditor::QtTextEditor(QtWindowPeer& peer) : edit_(new QPlainTextEdit)
{
    edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    peer.ReplaceClientArea(edit_);
    edit_->setFocus();
}

std::string QtTextEditor::Text() const
{
    return edit_ ? FromQt(edit_->toPlainText()) : std::string();
}

void QtTextEditor::SetText(const std::string& text)
{
    if (!edit_)
        return;
    edit_->setPlainText(ToQt(text));
    // Freshly set text counts as unmodified, so IsModified reports only what changes afterwards.
    edit_->document()->setModified(false);
}

bool QtTextEditor::IsModified() const
{
    return edit_ && edit_->document()->isModified();
}

void QtTextEditor::SetModified(bool modified)
{
    if (edit_)
        edit_->document()->setModified(modified);
}

void QtTextEditor::Undo()
{
    if (edit_)
        edit_->undo();
}

void QtTextEditor::Cut()
{
    if (edit_)
        edit_->cut();
}

void QtTextEditor::Copy()
{
    if (edit_)
        edit_->copy();
}

void QtTextEditor::Paste()
{
    if (edit_)
        edit_->paste();
}

void QtTextEditor::DeleteSelection()
{
    if (edit_)
        edit_->textCursor().removeSelectedText();
}

void QtTextEditor::ClearAll()
{
    if (!edit_)
        return;
    // Through the cursor, so that Undo brings the text back.
    QTextCursor cursor(edit_->document());
    // Removing a selection is an edit on the undo stack, whereas setPlainText would drop the undo
    // history.
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

}  // namespace quil
