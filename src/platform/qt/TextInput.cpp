// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/TextInput.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "platform/Dialog.h"
#include "platform/qt/QtText.h"

namespace quil {

namespace {

// A key that types text, as opposed to a shortcut or a control key
// (Tab, Backspace, Escape, Enter).
bool IsTyping(const QKeyEvent& event)
{
    // Shift is not in the mask, so capitals still count as typing.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool IsEnter(const QKeyEvent& event)
{
    // Key_Return is the main key, Key_Enter the one on the keypad.
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

// --- FilteredInput ---

template <class Edit>
void FilteredInput<Edit>::InsertFiltered(const QString& typed, bool paste)
{
    // Looked up afresh for every insertion, as the control may have gone since the last one.
    TControl* control = control_ ? control_() : nullptr;
    if (!control || this->isReadOnly())
        return;
    const QString insertion = ToQt(control->Admit(typed.toStdU32String(), KeptLength(), paste));
    if (!insertion.isEmpty())
        Insert(insertion);
}

template <class Edit>
void FilteredInput<Edit>::keyPressEvent(QKeyEvent* event)
{
    TControl* control = control_ ? control_() : nullptr;
    if (!control || this->isReadOnly()) {
        Edit::keyPressEvent(event);
        return;
    }
    if (IsEnter(*event)) {
        if (!control->TakesEnterKey()) {
            // Enter belongs to the dialog's default button.
            event->ignore();
            return;
        }
        // The control is offered Enter as a carriage return, and may turn it into something else
        // or drop it.
        InsertFiltered(QStringLiteral("\r"), false);
    } else if (event->matches(QKeySequence::Paste)) {
        // Caught before the base class sees it, whose own paste in a line edit would insert the
        // clipboard without asking the control.
        PasteFiltered();
    } else if (IsTyping(*event)) {
        InsertFiltered(event->text(), false);
    } else {
        // Arrows, deletion, copy and the like keep the widget's own behaviour. Returning here
        // leaves the event accepted or ignored as the base class decided.
        Edit::keyPressEvent(event);
        return;
    }
    event->accept();
}

template <class Edit>
void FilteredInput<Edit>::inputMethodEvent(QInputMethodEvent* event)
{
    // The text being composed shows as usual; what is committed is typing.
    const QString committed = event->commitString();
    // The copy carries no commit string: the base class would otherwise insert the committed text
    // unfiltered, and it would then arrive a second time below.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    Edit::inputMethodEvent(&composing);
    if (!committed.isEmpty())
        InsertFiltered(committed, false);
}

// The template's members are defined in this source file only, so both kinds of edit are
// instantiated here for the linker to find.
template class FilteredInput<QLineEdit>;
template class FilteredInput<QPlainTextEdit>;

// --- FilteredLineEdit ---

FilteredLineEdit::FilteredLineEdit(ControlLookup control, bool readOnly, QWidget* parent)
    : FilteredInput(std::move(control), parent)
{
    // QLineEdit inserts dropped text by itself, past the control. The text edit can take drops
    // because they reach insertFromMimeData.
    setAcceptDrops(false);
    if (readOnly) {
        setReadOnly(true);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
    }
}

std::size_t FilteredLineEdit::KeptLength() const
{
    // The selection is about to be replaced, so it does not count against the maximum length: with
    // "apple" in the field and "pp" selected, 3 characters are kept.
    return CoreLength(text()) - CoreLength(selectedText());
}

void FilteredLineEdit::Insert(const QString& text)
{
    // QLineEdit::insert deletes the selection first, as KeptLength assumes.
    insert(text);
}

void FilteredLineEdit::PasteFiltered()
{
    InsertFiltered(QGuiApplication::clipboard()->text(), true);
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // Qt gives its Paste action this object name. Its own connection has to go, or one click would
    // paste twice, once unfiltered. A read-only field's menu has no such action, hence the check.
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, &FilteredLineEdit::PasteFiltered);
    }
    // popup() returns at once, so the menu must outlive this call and delete itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void FilteredLineEdit::mousePressEvent(QMouseEvent* event)
{
    // An ignored press passes on to the parent widget, and the field sets no caret and starts no
    // selection.
    if (isReadOnly())
        event->ignore();
    else
        QLineEdit::mousePressEvent(event);
}

void FilteredLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isReadOnly())
        event->ignore();
    else
        QLineEdit::mouseDoubleClickEvent(event);
}

void FilteredLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (isReadOnly())
        event->ignore();
    else
        QLineEdit::mouseMoveEvent(event);
}

// --- FilteredTextEdit ---

FilteredTextEdit::FilteredTextEdit(ControlLookup control, bool readOnly, QWidget* parent)
    : FilteredInput(std::move(control), parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (readOnly) {
        setReadOnly(true);
        // Must follow setReadOnly, which sets interaction flags of its own that still let the
        // mouse select text.
        setTextInteractionFlags(Qt::NoTextInteraction);
        setFocusPolicy(Qt::NoFocus);
        // The text is shown in the viewport, so the pointer is set there and not on the edit
        // itself.
        viewport()->setCursor(Qt::ArrowCursor);
    }
}

std::size_t FilteredTextEdit::KeptLength() const
{
    return CoreLength(toPlainText()) - CoreLength(textCursor().selectedText());
}

void FilteredTextEdit::Insert(const QString& text)
{
    // Inserts through the text cursor and not through insertFromMimeData, so filtered text does
    // not come round to the filter again.
    insertPlainText(text);
    ensureCursorVisible();
}

void FilteredTextEdit::PasteFiltered()
{
    // QPlainTextEdit::paste hands the clipboard to insertFromMimeData, where the filtering
    // happens. The standard context menu's Paste takes the same way, so it needs no rewiring here.
    paste();
}

void FilteredTextEdit::insertFromMimeData(const QMimeData* source)
{
    // Pastes and drops alike.
    if (source->hasText())
        InsertFiltered(source->text(), true);
}

}  // namespace quil
