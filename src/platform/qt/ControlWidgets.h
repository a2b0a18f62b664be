#pragma once
// One widget for each kind of control, and the widget brought in line with
// its control's state (text, enabled, check mark, rows, selection).

#include <QRect>

#include "platform/qt/TextInput.h"

class QWidget;

namespace quil {

struct TControlTemplate;

QWidget* MakeControlWidget(const TControlTemplate& definition, ControlLookup control, QWidget* parent);
void ShowControlState(QWidget& widget, const TControl& control);
// Where the widget goes for its template box: a drop-down list's box holds
// its open list too, an icon keeps its size.
QRect WidgetGeometry(const TControlTemplate& definition, const QRect& box, const QWidget& widget);

}  // namespace quil
