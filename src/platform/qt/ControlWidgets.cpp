// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/ControlWidgets.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "platform/Dialog.h"
#include "platform/qt/DialogLayout.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Translation.h"
#include "platform/qt/QuilIcon.h"

namespace quil {

namespace {

QLabel* MakeLabel(const TControlTemplate& definition, QWidget* parent)
{
    auto* label = definition.path ? new PathLabel(parent) : new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment((definition.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(WrapsText(definition) && !definition.path);
    return label;
}

QLabel* MakeIcon(QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(QuilIconPixmap(kIconSize, parent->devicePixelRatioF()));
    return icon;
}

QWidget* MakeEdit(const TControlTemplate& definition, ControlLookup control, QWidget* parent)
{
    const bool readOnly = definition.readOnly || definition.readOnlyView;
    if (!definition.multiLine)
        return new FilteredLineEdit(std::move(control), readOnly, parent);
    auto* edit = new FilteredTextEdit(std::move(control), readOnly, parent);
    // The style's one-pixel frame loses lines at a fractional scale (1.5);
    // a border of the widget's own keeps all four at every scale.
    edit->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid palette(dark); }"
                                       "QPlainTextEdit:focus { border: 1px solid palette(highlight); }"));
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
}

QPushButton* MakePushButton(const TControlTemplate& definition, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setAutoDefault(true);
    button->setDefault(definition.defaultButton);
    return button;
}

// Check boxes and radio buttons take a click anywhere in their box, not
// only on the mark and the text.
template <class Button>
class WholeBoxButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& at) const override { return this->rect().contains(at); }
};

QRadioButton* MakeRadioButton(QWidget* parent)
{
    auto* radio = new WholeBoxButton<QRadioButton>(parent);
    // The control model keeps each group's buttons exclusive.
    radio->setAutoExclusive(false);
    return radio;
}

// Fills a list or drop-down list anew only when its rows differ from the
// control's, so that a refresh keeps the trainee's scroll position.
template <class Widget, class TextAt>
void ShowRowTexts(Widget& widget, const TControl& control, TextAt textAt)
{
    QStringList rows;
    const char* context = control.Definition().rowsContext;
    for (const auto& row : control.Rows())
        rows << (context ? Translated(context, row) : ToQt(row));
    QStringList shown;
    for (int i = 0; i < widget.count(); ++i)
        shown << textAt(i);
    if (rows != shown) {
        widget.clear();
        widget.addItems(rows);
    }
}

void ShowRows(QListWidget& list, const TControl& control)
{
    ShowRowTexts(list, control, [&list](int row) { return list.item(row)->text(); });
    if (control.Selection() < 0) {
        list.clearSelection();
        list.setCurrentRow(-1);
    } else {
        list.setCurrentRow(control.Selection());
    }
}

void ShowRows(QComboBox& combo, const TControl& control)
{
    ShowRowTexts(combo, control, [&combo](int row) { return combo.itemText(row); });
    combo.setCurrentIndex(control.Selection());
}

}  // namespace

void PickList::mousePressEvent(QMouseEvent* event)
{
    pressing_ = true;
    QListWidget::mousePressEvent(event);
    pressing_ = false;
    QListWidgetItem* item = itemAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && item && item->isSelected() && onRowPressed)
        onRowPressed(row(item));
}

void PickList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && onSpace && currentRow() >= 0) {
        // Selected too, as the row under the cursor, and reported once, as
        // Space: a bench would otherwise open the row twice.
        pressing_ = true;
        setCurrentRow(currentRow());
        pressing_ = false;
        onSpace(currentRow());
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && onEnter && currentRow() >= 0) {
        // Reported like Space; the handler presses the dialog's default
        // button, if any, after the row has been reported.
        pressing_ = true;
        setCurrentRow(currentRow());
        pressing_ = false;
        onEnter(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void PathLabel::SetPath(const QString& path)
{
    path_ = path;
    setToolTip(path);
    setAccessibleName(path);
    Elide();
}

void PathLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void PathLabel::Elide()
{
    setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, std::max(1, contentsRect().width())));
}

namespace {

// A list view asks its rows' size without a width, so they would never
// wrap: measured against the list's width instead.
class WrappingRows : public QStyledItemDelegate {
public:
    explicit WrappingRows(QListView& list) : QStyledItemDelegate(&list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem row(option);
        row.rect = QRect(0, 0, list_.viewport()->width(), 1 << 16);
        return QStyledItemDelegate::sizeHint(row, index).boundedTo(QSize(row.rect.width(), row.rect.height()));
    }

private:
    QListView& list_;
};

}  // namespace

// A row wider than the list wraps instead of losing its end, where a mark
// such as a referral's "*" stands.
static QWidget* MakeList(QWidget* parent)
{
    auto* list = new PickList(parent);
    // As for the multi-line edits: every frame line at a fractional scale.
    list->setStyleSheet(QStringLiteral("QListWidget { border: 1px solid palette(dark); }"
                                       "QListWidget:focus { border: 1px solid palette(highlight); }"));
    list->setItemDelegate(new WrappingRows(*list));
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    return list;
}

QWidget* MakeControlWidget(const TControlTemplate& definition, ControlLookup control, QWidget* parent)
{
    switch (definition.kind) {
    case TControlKind::Static: return MakeLabel(definition, parent);
    case TControlKind::Edit: return MakeEdit(definition, std::move(control), parent);
    case TControlKind::ListBox: return MakeList(parent);
    case TControlKind::ComboBox: return new QComboBox(parent);
    case TControlKind::PushButton: return MakePushButton(definition, parent);
    case TControlKind::RadioButton: return MakeRadioButton(parent);
    case TControlKind::CheckBox: return new WholeBoxButton<QCheckBox>(parent);
    case TControlKind::GroupBox: return new QGroupBox(parent);
    case TControlKind::Icon: return MakeIcon(parent);
    }
    return new QWidget(parent);
}

// Each line on its own: the program's lines translated, a case's as written.
static QString TranslatedLines(const char* context, const std::string& text)
{
    QStringList lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines << Translated(context, line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines.join(QLatin1Char('\n'));
}

void ShowControlState(QWidget& widget, const TControl& control)
{
    const QSignalBlocker blocker(widget);
    widget.setEnabled(control.IsEnabled());
    // The template's own words are shown translated; words the core put in
    // later (a case's, a total) as they are.
    const bool ownWords = control.Text() == control.Definition().text;
    const char* linesContext = control.Definition().linesContext;
    const QString text = ownWords && control.Kind() != TControlKind::Edit ? Translated(context::kDialog, control.Text())
                         : linesContext                                    ? TranslatedLines(linesContext, control.Text())
                                                                           : ToQt(control.Text());
    if (auto* path = dynamic_cast<PathLabel*>(&widget)) {
        path->SetPath(text);
    } else if (auto* label = qobject_cast<QLabel*>(&widget); label && control.Kind() == TControlKind::Static) {
        label->setText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        if (line->text() != text)
            line->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&widget)) {
        if (plain->toPlainText() != text)
            plain->setPlainText(text);
    } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
        ShowRows(*list, control);
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        ShowRows(*combo, control);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
        button->setChecked(control.IsChecked());
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(text);
    }
}

QRect WidgetGeometry(const TControlTemplate& definition, const QRect& box, const QWidget& widget)
{
    switch (definition.kind) {
    case TControlKind::ComboBox:
        return {box.topLeft(), QSize(box.width(), std::min(box.height(), widget.sizeHint().height()))};
    case TControlKind::Icon: return {box.topLeft(), QSize(kIconSize, kIconSize)};
    default: return box;
    }
}

}  // namespace quil
