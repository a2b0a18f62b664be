// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QWindow>

#include "platform/DialogTemplate.h"
#include "platform/qt/DialogLayout.h"
#include "platform/qt/QtText.h"

namespace quil {

namespace {

// Our radio buttons are not auto-exclusive (the control model keeps each
// group), and Qt reads a checkable button that is not as a check box.
class RadioButtonInterface : public QAccessibleWidget {
public:
    explicit RadioButtonInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::RadioButton) {}

    // The cast holds because Factory creates this interface for a QRadioButton only.
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

    // An accessible name set explicitly, such as one from NameControlsByLabels, wins over the
    // button's caption.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return WithoutMnemonics(Button()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Button()->isChecked();
        return s;
    }

    // Press is put in front of the base class's actions, and a disabled button does not get it.
    // doAction takes both press and toggle, so either name leads to the same click.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        // click() emits clicked as a mouse click would, and does nothing on a disabled button.
        // Setting the checked state directly would emit toggled but not clicked.
        if (name == pressAction() || name == toggleAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

// A window's client area: a picture where the window describes one (set by
// DescribePicture), else the plain area behind the window's controls.
class ClientAreaInterface : public QAccessibleWidget {
public:
    explicit ClientAreaInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    // Worked out at each query, so a description that DescribePicture sets or empties later
    // changes the role without a new interface.
    QAccessible::Role role() const override
    {
        return widget()->accessibleDescription().isEmpty() ? QAccessible::Client : QAccessible::Graphic;
    }
};

// A message box is an alert: its caption the name, its message the words.
class AlertInterface : public QAccessibleWidget {
public:
    explicit AlertInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::AlertMessage) {}

    // Falls back to the message only while no description was set on the box itself.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return static_cast<QMessageBox*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The program as a screen reader sees it: its windows on the screen. A
// window that is closed but not yet deleted (a dialog gone in a nested loop)
// is not one of them.
QObjectList ShownWindows()
{
    // Rebuilt at each call, so an index is good only as long as no window opens or closes. The
    // list holds the objects behind the accessible roots, which indexOfChild compares with a
    // child's own object.
    QObjectList windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || window->type() == Qt::Popup || window->type() == Qt::Desktop)
            continue;
        // A window may have no accessible root, or a root without an object; neither can be
        // listed.
        if (QAccessibleInterface* root = window->accessibleRoot(); root && root->object())
            windows.append(root->object());
    }
    return windows;
}

// Stands for the application object and keeps no state: count, index and child each ask
// ShownWindows afresh. That is why child() checks its index again, as the list may have shrunk
// since childCount was called.
class ApplicationInterface : public QAccessibleObject {
public:
    ApplicationInterface() : QAccessibleObject(qApp) {}

    QWindow* window() const override { return nullptr; }
    int childCount() const override { return static_cast<int>(ShownWindows().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() ? static_cast<int>(ShownWindows().indexOf(child->object())) : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (QWindow* window = QGuiApplication::focusWindow())
            return window->accessibleRoot();
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int index) const override
    {
        const QObjectList windows = ShownWindows();
        return index >= 0 && index < windows.size() ? QAccessible::queryAccessibleInterface(windows.at(index))
                                                    : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return QGuiApplication::applicationName();
        case QAccessible::Description: return QGuiApplication::applicationFilePath();
        default: return {};
        }
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }
};

// Qt calls this with an object's class name and then with those of its base classes until some
// factory answers, so each test is for one exact name. Null leaves the object to Qt's own
// interfaces. The check box and radio button subclasses in ControlWidgets.cpp declare no Q_OBJECT
// and so arrive under their Qt base's name.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (object == qApp && className == QLatin1String(qApp->metaObject()->className()))
        return new ApplicationInterface;
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("quil::TopLevelWidget"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("quil::ClientArea"))
        return new ClientAreaInterface(widget);
    // An auto-exclusive radio button is left to Qt, which already reads it as one.
    if (className == QLatin1String("QRadioButton") && !static_cast<QRadioButton*>(widget)->autoExclusive())
        return new RadioButtonInterface(widget);
    if (className == QLatin1String("QMessageBox"))
        return new AlertInterface(widget);
    return nullptr;
}

bool NamedByOwnWords(TControlKind kind)
{
    return kind == TControlKind::PushButton || kind == TControlKind::RadioButton || kind == TControlKind::CheckBox;
}

}  // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

// The two lists run in parallel, widget i realising definition i, and the shorter one ends the
// walk. For a static "Age", an edit and a second edit, the first edit is named "Age"; the label is
// then used up, so the second gets the caption.
void NameControlsByLabels(const std::vector<const TControlTemplate*>& definitions,
                          const std::vector<QWidget*>& widgets, const QString& caption)
{
    QString label;
    QLabel* labelWidget = nullptr;
    for (std::size_t index = 0; index < definitions.size() && index < widgets.size(); ++index) {
        const TControlTemplate& definition = *definitions[index];
        QWidget& widget = *widgets[index];
        switch (definition.kind) {
        case TControlKind::Static: {
            // The text on the widget comes first, since it may be translated or replaced by the
            // core; the template's text serves when the widget is no QLabel.
            const auto* shown = qobject_cast<QLabel*>(&widget);
            const QString text = shown ? shown->text() : ToQt(definition.text);
            // A blank static leaves the pending label in place, while of two labels in a row the
            // later one wins.
            if (!text.trimmed().isEmpty()) {
                label = WithoutMnemonics(text).simplified();
                labelWidget = const_cast<QLabel*>(shown);
            }
            continue;
        }
        // A group box neither takes the pending label nor uses it up, and the same goes for an
        // icon.
        case TControlKind::GroupBox:
            continue;
        case TControlKind::Icon:
            // The program's icon, shown in a dialog.
            widget.setAccessibleName(QCoreApplication::translate("Accessibility", "Quillomar"));
            widget.setAccessibleDescription(QCoreApplication::translate("Accessibility", "The Quillomar icon"));
            continue;
        default:
            break;
        }
        // A button whose template text is empty has no words of its own and is named like an edit.
        const bool ownWords = NamedByOwnWords(definition.kind) && !WithoutMnemonics(ToQt(definition.text)).isEmpty();
        const QString name = label.isEmpty() ? caption : label;
        if (!ownWords && widget.accessibleName() != name)
            widget.setAccessibleName(name);
        // On this desktop a drop-down list is read by its current row; its
        // label comes through the label's link to it.
        if (definition.kind == TControlKind::ComboBox && labelWidget && !labelWidget->buddy())
            labelWidget->setBuddy(&widget);
        // Cleared even after a button that kept its own words, so a label never reaches past the
        // next control.
        label.clear();
        labelWidget = nullptr;
    }
}

// An empty description turns a client area back into a plain one, because ClientAreaInterface
// takes its role from it.
void DescribePicture(QWidget& widget, const QString& name, const QString& description)
{
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
    if (widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}

void DescribeMessageIcon(QMessageBox& box)
{
    // This is the object name Qt gives the icon's label inside a message box. Were it not found,
    // the box would simply keep its icon unnamed.
    auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!icon)
        return;
    QString meaning;
    switch (box.icon()) {
    case QMessageBox::Warning: meaning = QCoreApplication::translate("Accessibility", "Warning"); break;
    case QMessageBox::Question: meaning = QCoreApplication::translate("Accessibility", "Question"); break;
    case QMessageBox::Critical: meaning = QCoreApplication::translate("Accessibility", "Error"); break;
    case QMessageBox::Information: meaning = QCoreApplication::translate("Accessibility", "Information"); break;
    // Hiding the label takes it out of what a screen reader walks through, and there is no meaning
    // to set.
    case QMessageBox::NoIcon: icon->hide(); return;
    }
    icon->setAccessibleName(meaning);
    icon->setAccessibleDescription(meaning);
}

void AnnounceValueChange(QWidget& widget)
{
    // Spares the work of building an interface and its events while no assistive tool is
    // listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    if (!face)
        return;
    // The widget's accessible name is sent as the new value, and the name change after it covers
    // readers that follow names rather than values. Both events may live on the stack, as
    // updateAccessibility is done with them when it returns.
    QAccessibleValueChangeEvent change(&widget, face->text(QAccessible::Name));
    QAccessible::updateAccessibility(&change);
    QAccessibleEvent text(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&text);
}

}  // namespace quil
