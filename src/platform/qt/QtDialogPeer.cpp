// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtDialogPeer.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "platform/qt/Accessibility.h"
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/DialogLayout.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtSystem.h"

namespace quil {

namespace {

// The arrow keys within a radio group move the check with the focus, as in
// any native radio group; the group is the control model's.
class RadioArrowKeys : public QObject {
public:
    explicit RadioArrowKeys(std::function<bool(QObject*, int)> move) : move_(std::move(move)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: return move_(watched, -1);
        case Qt::Key_Down:
        case Qt::Key_Right: return move_(watched, 1);
        default: return false;
        }
    }

private:
    std::function<bool(QObject*, int)> move_;
};

// The scrolling keys on a dialog's buttons scroll its read-only text view,
// which takes no focus of its own; the focus stays on the button.
class ViewScrollKeys : public QObject {
public:
    ViewScrollKeys(QPlainTextEdit& view, QObject* parent) : QObject(parent), view_(&view) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !view_)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        QScrollBar* bar = view_->verticalScrollBar();
        switch (key->key()) {
        case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
        case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
        case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
        case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
        case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return true;
        case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return true;
        // The text wraps: nothing to scroll across, and the focus stays.
        case Qt::Key_Left:
        case Qt::Key_Right: return true;
        default: return false;
        }
    }

private:
    QPointer<QPlainTextEdit> view_;
};

}  // namespace

// --- QuilDialog ---

QuilDialog::QuilDialog(QtDialogPeer& peer) : QDialog(nullptr), peer_(&peer) {}

int QuilDialog::RunModal()
{
    if (ended_)
        return result_;
    QPointer<QuilDialog> self(this);
    exec();
    if (!self)
        return IDCANCEL;
    return ended_ ? result_ : IDCANCEL;
}

void QuilDialog::Finish(int result)
{
    ended_ = true;
    result_ = result;
    if (isVisible())
        done(result);
}

void QuilDialog::reject()
{
    // Escape: the dialog's own Cancel decides.
    if (peer_)
        peer_->EscapePressed();
}

void QuilDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    RaiseWindow(*this);
    // A modal dialog takes the keyboard, also when a window beside its owner
    // (the lab bench, the collected items) asked for it a moment before:
    // without it the keys go to a window the dialog blocks.
    if (isModal())
        activateWindow();
}

void QuilDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (peer_)
        peer_->CloseRequested();
}

void QuilDialog::keyPressEvent(QKeyEvent* event)
{
    // A modeless window beside its owner, such as the lab bench: Alt and a
    // letter that nothing here takes opens the owner's menu of that letter,
    // as a click on the owner's menu bar would.
    if (!isModal() && event->modifiers() == Qt::AltModifier && OpenOwnersMenu(*event))
        return;
    QDialog::keyPressEvent(event);
}

bool QuilDialog::OpenOwnersMenu(const QKeyEvent& event)
{
    QWidget* owner = peer_ ? QtPlatform::WidgetOf(peer_->Window().Parent()) : nullptr;
    auto* bar = owner ? owner->findChild<QMenuBar*>() : nullptr;
    if (!bar || !owner->isEnabled() || MenusForAltKey(*bar, event) == 0)
        return false;
    owner->activateWindow();
    QAction* action = OpenMenuForAltKey(*bar, event);
    // Back here once the menu is done, unless what it chose holds the
    // keyboard itself. The chosen command is queued behind the menu's
    // closing: the keyboard comes back only after it has run, so that a
    // dialog it opens keeps the keyboard.
    if (QMenu* menu = action->menu()) {
        QPointer<QuilDialog> self(this);
        QObject::connect(menu, &QMenu::aboutToHide, this, [self] {
            QTimer::singleShot(0, self, [self] {
                QTimer::singleShot(0, self, [self] {
                    if (self && self->isVisible() && !QApplication::activeModalWidget() &&
                        !QApplication::activePopupWidget())
                        self->activateWindow();
                });
            });
        }, Qt::SingleShotConnection);
    }
    return true;
}

bool QuilDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && peer_ &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        peer_->FocusLost(watched);
    return QDialog::eventFilter(watched, event);
}

// --- QtDialogPeer ---

QtDialogPeer::QtDialogPeer(QtPlatform& platform, TDialog& dialog)
    : QtPeer(platform, dialog, new QuilDialog(*this)),
      dialog_(dialog),
      dialogWidget_(static_cast<QuilDialog*>(Widget()))
{
    Realise();
    BuildControls();
    PlaceOnScreen();
}

QtDialogPeer::~QtDialogPeer()
{
    dialogWidget_->Detach();
    for (QWidget* control : controls_) {
        if (auto* line = dynamic_cast<FilteredLineEdit*>(control))
            line->Detach();
        else if (auto* plain = dynamic_cast<FilteredTextEdit*>(control))
            plain->Detach();
        else if (auto* list = dynamic_cast<PickList*>(control))
            list->onRowPressed = list->onSpace = list->onEnter = nullptr;
    }
}

TControl* QtDialogPeer::ControlAt(int index) const
{
    const auto& controls = dialog_.Controls();
    return index >= 0 && index < static_cast<int>(controls.size()) ? controls[index].get() : nullptr;
}

void QtDialogPeer::BuildControls()
{
    const auto& controls = dialog_.Controls();
    std::vector<PlacedControl> placed;
    for (int index = 0; index < static_cast<int>(controls.size()); ++index) {
        const TControlTemplate& definition = controls[index]->Definition();
        QWidget* widget = MakeControlWidget(definition, [this, index] { return ControlAt(index); }, dialogWidget_);
        ShowControlState(*widget, *controls[index]);
        controls_.push_back(widget);
        placed.push_back({&definition, widget});
    }
    GiveLabelsTheirBuddies();
    NameControls();
    const DialogScale scale = FitScale(BaseScale(dialogWidget_->fontMetrics()), placed);
    for (int index = 0; index < static_cast<int>(controls_.size()); ++index) {
        const TControlTemplate& d = *placed[index].definition;
        QWidget* widget = controls_[index];
        widget->setGeometry(WidgetGeometry(d, ToPixels(scale, d.x, d.y, d.width, d.height), *widget));
        if (d.kind == TControlKind::GroupBox)
            widget->lower();  // a frame behind the controls it surrounds
        Connect(index);
    }
    ConnectViewScrolling();
    const TDialogTemplate& definition = dialog_.Template();
    SetClientSize(ToPixels(scale, 0, 0, definition.width, definition.height).size());
}

// A label's mnemonic moves the focus to the control that follows it, as a
// static text's does in the dialog resources; only then does Qt hide its "&".
void QtDialogPeer::GiveLabelsTheirBuddies()
{
    const auto& controls = dialog_.Controls();
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const TControlTemplate& definition = controls[index]->Definition();
        auto* label = qobject_cast<QLabel*>(controls_[index]);
        if (!label || definition.kind != TControlKind::Static || !HasMnemonic(ToQt(definition.text)))
            continue;
        for (std::size_t next = index + 1; next < controls.size(); ++next) {
            const TControlKind kind = controls[next]->Definition().kind;
            if (kind != TControlKind::Static && kind != TControlKind::GroupBox && kind != TControlKind::Icon) {
                label->setBuddy(controls_[next]);
                break;
            }
        }
    }
}

void QtDialogPeer::NameControls()
{
    std::vector<const TControlTemplate*> definitions;
    for (const auto& control : dialog_.Controls())
        definitions.push_back(&control->Definition());
    NameControlsByLabels(definitions, controls_, dialogWidget_->windowTitle());
}

void QtDialogPeer::ConnectViewScrolling()
{
    QPlainTextEdit* view = nullptr;
    for (std::size_t index = 0; index < controls_.size() && !view; ++index) {
        const TControlTemplate& d = ControlAt(static_cast<int>(index))->Definition();
        if (d.kind == TControlKind::Edit && d.readOnlyView && d.multiLine)
            view = qobject_cast<QPlainTextEdit*>(controls_[index]);
    }
    if (!view)
        return;
    auto* keys = new ViewScrollKeys(*view, Guard());
    for (QWidget* widget : controls_)
        if (qobject_cast<QPushButton*>(widget))
            widget->installEventFilter(keys);
}

void QtDialogPeer::PlaceOnScreen()
{
    // In the screen's middle when the template says so, else over the owner
    // when it is on the screen; the core may move it again when it is set up.
    const QWidget* owner = QtPlatform::WidgetOf(window_.Parent());
    QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (!dialog_.Template().centredOnScreen && owner && owner->isVisible())
        area = owner->frameGeometry();
    TRect rect = Rect();
    rect.x = area.center().x() - rect.width / 2;
    rect.y = area.center().y() - rect.height / 2;
    Move(rect);
}

void QtDialogPeer::Connect(int index)
{
    QWidget* widget = controls_[index];
    const TControlTemplate& definition = ControlAt(index)->Definition();
    const int id = definition.id;
    QObject* guard = Guard();
    switch (definition.kind) {
    case TControlKind::Edit:
        widget->installEventFilter(dialogWidget_);
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            QObject::connect(line, &QLineEdit::textChanged, guard, [this, index](const QString& text) {
                if (TControl* control = ControlAt(index))
                    control->SetTextFromPlatform(FromQt(text));
            });
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            QObject::connect(plain, &QPlainTextEdit::textChanged, guard, [this, index, plain] {
                if (TControl* control = ControlAt(index))
                    control->SetTextFromPlatform(FromQt(plain->toPlainText()));
            });
        }
        return;
    case TControlKind::ListBox: {
        auto* list = static_cast<PickList*>(widget);
        if (!definition.notify)
            return;
        list->installEventFilter(dialogWidget_);
        auto pick = [this, index](int row, TNotification notification) {
            if (TControl* control = ControlAt(index))
                control->SetSelectionFromPlatform(row);
            Notify(index, notification);
        };
        // The selection, not the current row: tabbing into a list makes a row
        // current without picking it. A press on a row is reported once, by
        // the press, also on the row already selected, as the trainee expects
        // of the row a list opens with.
        QObject::connect(list, &QListWidget::itemSelectionChanged, guard, [list, pick] {
            const QList<QListWidgetItem*> picked = list->selectedItems();
            if (!picked.isEmpty() && !list->Pressing())
                pick(list->row(picked.front()), TNotification::SelectionChange);
        });
        list->onRowPressed = [pick](int row) {
            pick(row, TNotification::SelectionChange);
            pick(row, TNotification::Press);
        };
        list->onSpace = [pick](int row) { pick(row, TNotification::Space); };
        // Enter reports the row, then presses the default button: pressed
        // at once it would act before the core has had the row.
        list->onEnter = [this, index](int row) {
            if (TControl* control = ControlAt(index))
                control->SetSelectionFromPlatform(row);
            QPointer<QPushButton> button;
            for (QPushButton* candidate : dialogWidget_->findChildren<QPushButton*>())
                if (candidate->isDefault())
                    button = candidate;
            Notify(index, TNotification::Enter, button);
        };
        QObject::connect(list, &QListWidget::itemDoubleClicked, guard, [this, index, list](QListWidgetItem* item) {
            if (TControl* control = ControlAt(index))
                control->SetSelectionFromPlatform(list->row(item));
            Notify(index, TNotification::DoubleClick);
        });
        return;
    }
    case TControlKind::ComboBox:
        widget->installEventFilter(dialogWidget_);
        QObject::connect(static_cast<QComboBox*>(widget), &QComboBox::activated, guard, [this, index](int row) {
            if (TControl* control = ControlAt(index))
                control->SetSelectionFromPlatform(row);
            Notify(index, TNotification::SelectionChange);
        });
        return;
    case TControlKind::PushButton:
        QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, guard,
                         [this, id] { Command(id); });
        return;
    case TControlKind::CheckBox:
        QObject::connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked, guard, [this, index, id](bool on) {
            if (TControl* control = ControlAt(index))
                control->SetCheckFromPlatform(on);
            Command(id);
        });
        return;
    case TControlKind::RadioButton:
        if (!radioKeys_)
            radioKeys_ = new RadioArrowKeys([this](QObject* radio, int step) { return MoveInRadioGroup(radio, step); });
        radioKeys_->setParent(guard);  // gone with the peer's routes
        widget->installEventFilter(radioKeys_);
        QObject::connect(static_cast<QRadioButton*>(widget), &QRadioButton::clicked, guard, [this, index, id] {
            // A click always checks a radio button; the model unchecks the
            // others of its group.
            if (TControl* control = ControlAt(index)) {
                control->SetCheckFromPlatform(true);
                ShowControlState(*controls_[index], *control);
            }
            Command(id);
        });
        return;
    default:
        return;
    }
}

bool QtDialogPeer::MoveInRadioGroup(QObject* radio, int step)
{
    auto from = std::find(controls_.begin(), controls_.end(), radio);
    TControl* control = from != controls_.end() ? ControlAt(static_cast<int>(from - controls_.begin())) : nullptr;
    if (!control)
        return false;
    const std::vector<TControl*> group = control->RadioGroup();
    const auto size = static_cast<int>(group.size());
    const int at = static_cast<int>(std::find(group.begin(), group.end(), control) - group.begin());
    for (int i = 1; i < size; ++i) {
        TControl* next = group[static_cast<std::size_t>(((at + step * i) % size + size) % size)];
        QAbstractButton* button = nullptr;
        for (std::size_t index = 0; index < controls_.size(); ++index)
            if (ControlAt(static_cast<int>(index)) == next)
                button = qobject_cast<QAbstractButton*>(controls_[index]);
        if (next->IsEnabled() && button) {
            button->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            button->click();
            break;
        }
    }
    return true;
}

void QtDialogPeer::Command(int controlId)
{
    Deliver([controlId](TWindow& window) { window.EvCommand(controlId); });
}

void QtDialogPeer::Notify(int index, TNotification notification, QPointer<QPushButton> thenPress)
{
    const int id = ControlAt(index) ? ControlAt(index)->Id() : -1;
    // After the widget has finished with the event: the handler may refill
    // the very list that reported it.
    QMetaObject::invokeMethod(
        Guard(),
        [this, id, notification, thenPress] {
            Deliver([id, notification](TWindow& window) {
                static_cast<TDialog&>(window).EvNotify(id, notification);
            });
            // The handler may have closed the dialog: a hidden button is left.
            if (thenPress && thenPress->isVisible() && thenPress->isEnabled())
                thenPress->click();
        },
        Qt::QueuedConnection);
}

void QtDialogPeer::FocusLost(QObject* widget)
{
    auto found = std::find(controls_.begin(), controls_.end(), widget);
    if (found != controls_.end())
        Notify(static_cast<int>(found - controls_.begin()), TNotification::FocusLost);
}

void QtDialogPeer::EscapePressed()
{
    Command(IDCANCEL);
}

void QtDialogPeer::CloseRequested()
{
    Deliver([](TWindow& window) { window.EvClose(); });
}

void QtDialogPeer::SetCaption(const std::string& caption)
{
    QtPeer::SetCaption(caption);
    NameControls();  // a control without a label is named by the caption
}

TRect QtDialogPeer::ClientRect() const
{
    return {0, 0, dialogWidget_->width(), dialogWidget_->height()};
}

void QtDialogPeer::ControlChanged(int controlId)
{
    const auto& controls = dialog_.Controls();
    bool relabel = false;
    for (std::size_t index = 0; index < controls.size() && index < controls_.size(); ++index) {
        if (controls[index]->Id() != controlId)
            continue;
        ShowControlState(*controls_[index], *controls[index]);
        const TControlKind kind = controls[index]->Kind();
        relabel = relabel || kind == TControlKind::Static;
        // A total or a list of collected items that changes is told, so that
        // the trainee hears the cost rise.
        if (kind == TControlKind::Static || kind == TControlKind::ListBox)
            AnnounceValueChange(*controls_[index]);
    }
    if (relabel)
        NameControls();
}

QWidget* QtDialogPeer::ControlWidgetById(int controlId) const
{
    const auto& controls = dialog_.Controls();
    for (std::size_t index = 0; index < controls.size() && index < controls_.size(); ++index)
        if (controls[index]->Id() == controlId)
            return controls_[index];
    return nullptr;
}

void QtDialogPeer::EndModal(int result)
{
    dialogWidget_->Finish(result);
}

}  // namespace quil
