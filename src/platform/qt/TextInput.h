#pragma once
// Edit widgets whose typing goes through their control: every typed or
// pasted character is offered to TControl::FilterChar, which may drop it or
// replace it (Enter becomes a line break in a field that keeps the key), and
// the control's maximum length holds. A read-only field only shows its text:
// no caret, no selection, the ordinary arrow pointer.

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace quil {

class TControl;

// Finds the control behind an edit; null once the dialog has gone.
using ControlLookup = std::function<TControl*()>;

class FilteredLineEdit : public QLineEdit {
    Q_OBJECT
public:
    FilteredLineEdit(ControlLookup control, bool readOnly, QWidget* parent);
    void Detach() { control_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void InsertFiltered(const QString& typed, bool paste);
    void PasteFiltered();

    ControlLookup control_;
};

class FilteredTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    FilteredTextEdit(ControlLookup control, bool readOnly, QWidget* parent);
    void Detach() { control_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void InsertFiltered(const QString& typed, bool paste);

    ControlLookup control_;
};

}  // namespace quil
