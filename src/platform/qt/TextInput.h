// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Edit widgets whose typing goes through their control: every typed or
// pasted text is offered to TControl::Admit, which filters each character
// (dropping it, or making Enter a line break in a field that keeps the key)
// and holds the control's maximum length. A read-only field only shows its text:
// no caret, no selection, the ordinary arrow pointer.

#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstddef>
#include <functional>

namespace quil {

class TControl;

// Finds the control behind an edit; null once the dialog has gone.
using ControlLookup = std::function<TControl*()>;

// Typing through the control, for either kind of edit widget.
template <class Edit>
class FilteredInput : public Edit {
public:
    FilteredInput(ControlLookup control, QWidget* parent) : Edit(parent), control_(std::move(control)) {}
    // The control is gone: the widget takes no more typing.
    void Detach() { control_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

    // Offers each character to the control and inserts what it lets through.
    void InsertFiltered(const QString& typed, bool paste);
    // Characters the field keeps besides its selection.
    virtual std::size_t KeptLength() const = 0;
    // Puts text in place of the selection.
    virtual void Insert(const QString& text) = 0;
    virtual void PasteFiltered() = 0;

private:
    ControlLookup control_;
};

class FilteredLineEdit : public FilteredInput<QLineEdit> {
public:
    FilteredLineEdit(ControlLookup control, bool readOnly, QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    std::size_t KeptLength() const override;
    void Insert(const QString& text) override;
    void PasteFiltered() override;
};

class FilteredTextEdit : public FilteredInput<QPlainTextEdit> {
public:
    FilteredTextEdit(ControlLookup control, bool readOnly, QWidget* parent);

protected:
    void insertFromMimeData(const QMimeData* source) override;

    std::size_t KeptLength() const override;
    void Insert(const QString& text) override;
    void PasteFiltered() override;
};

}  // namespace quil
