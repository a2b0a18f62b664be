// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One widget for each kind of control, and the widget brought in line with
// its control's state (text, enabled, check mark, rows, selection).

#include <QLabel>
#include <QListWidget>
#include <QRect>

#include <functional>

#include "platform/qt/TextInput.h"

class QWidget;

namespace quil {

// A list box that reports a pick from the mouse press itself, also on the row
// already selected: nothing waits for the release, which a dialog opened by
// the pick may take. Space reports the current row.
class PickList : public QListWidget {
public:
    using QListWidget::QListWidget;

    std::function<void(int row)> onRowPressed;
    std::function<void(int row)> onSpace;
    std::function<void(int row)> onEnter;
    // A press is being handled: its selection change is reported as the press.
    bool Pressing() const { return pressing_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressing_ = false;
};

// A folder's path on one line: a long one loses its middle, not its start
// or its end, and is whole in the tooltip and for a screen reader.
class PathLabel : public QLabel {
public:
    using QLabel::QLabel;

    void SetPath(const QString& path);
    const QString& Path() const { return path_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString path_;
};

struct TControlTemplate;

QWidget* MakeControlWidget(const TControlTemplate& definition, ControlLookup control, QWidget* parent);
void ShowControlState(QWidget& widget, const TControl& control);
// Where the widget goes for its template box: a drop-down list's box holds
// its open list too, an icon keeps its size.
QRect WidgetGeometry(const TControlTemplate& definition, const QRect& box, const QWidget& widget);

}  // namespace quil
