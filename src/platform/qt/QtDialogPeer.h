// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A dialog on Qt: a QDialog laid out from the dialog's template, one widget
// per control. The controls hold the state; the widgets show it and hand the
// trainee's input back: typing through the control's filter, clicks as
// commands, list picks and lost focus as notifications. Escape is Cancel and
// the close box goes to the core's EvClose; only the core ends a dialog.

#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include <vector>

#include "platform/Dialog.h"
#include "platform/qt/QtPeer.h"

namespace quil {

class QtDialogPeer;

class QuilDialog : public QDialog {
    Q_OBJECT
public:
    explicit QuilDialog(QtDialogPeer& peer);
    void Detach() { peer_ = nullptr; }

    // Runs the nested loop unless the dialog was ended already; returns the
    // result it was ended with (Cancel when it went otherwise).
    int RunModal();
    void Finish(int result);

protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool OpenOwnersMenu(const QKeyEvent& event);

    QtDialogPeer* peer_;
    bool ended_ = false;
    int result_ = IDCANCEL;
};

class QtDialogPeer : public QtPeer {
public:
    QtDialogPeer(QtPlatform& platform, TDialog& dialog);
    ~QtDialogPeer() override;

    TRect ClientRect() const override;
    void SetCaption(const std::string& caption) override;
    void MenuChanged() override {}
    void ContentsChanged() override {}
    void ControlChanged(int controlId) override;
    void EndModal(int result) override;

    QuilDialog& DialogWidget() const { return *dialogWidget_; }
    // The widget of a control, by its place in the template.
    QWidget* ControlWidget(int index) const { return controls_.at(index); }
    // The first widget of the control with that number; null when none.
    QWidget* ControlWidgetById(int controlId) const;

    // From the widget.
    void EscapePressed();
    void CloseRequested();
    void FocusLost(QObject* widget);
    // An arrow key on a radio button: checks the next one of its group.
    bool MoveInRadioGroup(QObject* radio, int step);

protected:
    bool ShowsItself() const override { return dialog_.IsModal(); }

private:
    void BuildControls();
    void GiveLabelsTheirBuddies();
    void NameControls();
    void Connect(int index);
    void ConnectViewScrolling();
    // thenPress, when given, is pressed once the core has had the notification.
    void Notify(int index, TNotification notification, QPointer<QPushButton> thenPress = {});
    void Command(int controlId);
    void PlaceOnScreen();
    TControl* ControlAt(int index) const;

    TDialog& dialog_;
    QuilDialog* dialogWidget_;
    std::vector<QWidget*> controls_;
    QObject* radioKeys_ = nullptr;  // a child of the guard
};

}  // namespace quil
