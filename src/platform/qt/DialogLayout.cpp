// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/DialogLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/DialogTemplate.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Translation.h"

namespace quil {

namespace {

// No dialog grows by more than this to fit its texts.
constexpr double kMaxGrowth = 1.5;
// At 16 units a label wraps, at 15 it stays on one line.
constexpr int kLinesToWrap = 16;  // dialog units: two lines of text

// What a control's own text needs, in pixels; 0 where it asks nothing.
QSize TextNeed(const TControlTemplate& definition, const QWidget& widget, const QRect& box)
{
    // Measured in the widget's own font, so the font has to be set on the widget before its dialog
    // is scaled.
    const QFontMetrics metrics = widget.fontMetrics();
    const QStyle& style = *widget.style();
    // A label is measured as written, "&" included, so a label that keeps it
    // (one with no control after it) still fits.
    const QString literal = Translated(context::kDialog, definition.text);
    const QString text = WithoutMnemonics(literal);
    switch (definition.kind) {
    case TControlKind::Static:
        if (literal.isEmpty())
            return {};
        // A wrapped label takes the box's width as given and asks only for the height its lines
        // need there. The cast relies on the widget of a Static control that wraps being a QLabel.
        if (WrapsText(definition))
            return {0, static_cast<const QLabel&>(widget).heightForWidth(box.width())};
        return {metrics.horizontalAdvance(literal) + 2, metrics.height()};
    case TControlKind::PushButton: {
        const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
        return {metrics.horizontalAdvance(text) + 2 * (style.pixelMetric(QStyle::PM_ButtonMargin) + frame),
                metrics.height() + 2 * frame + 2};
    }
    case TControlKind::CheckBox:
    case TControlKind::RadioButton: {
        const bool radio = definition.kind == TControlKind::RadioButton;
        const int indicator =
            style.pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth);
        const int spacing =
            style.pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing);
        return {indicator + spacing + metrics.horizontalAdvance(text) + 2, std::max(metrics.height(), indicator)};
    }
    case TControlKind::Edit:
        // An edit field asks for no width whatever its text. A single-line one asks for the height
        // of a line and its frame, a multi-line one for nothing.
        return {0, definition.multiLine ? 0 : metrics.height() + 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth)};
    case TControlKind::GroupBox:
        return {text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + 16, 0};
    default:
        return {};
    }
}

}  // namespace

// The average is taken over the 52 letters of both cases. If they measure 364 pixels together, a
// letter averages 7 and a unit is 1.75 pixels across; a font 16 pixels high gives 2 pixels down.
DialogScale BaseScale(const QFontMetrics& metrics)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double averageWidth = metrics.horizontalAdvance(alphabet) / 52.0;
    return {averageWidth / 4.0, metrics.height() / 8.0};
}

// Rounds the edges and takes the size from them, so that boxes sharing an edge in units share it
// in pixels. At 1.75 pixels per unit, a box at 1 of width 1 covers 2 to 4, and its neighbour at 2
// of width 1 covers 4 to 5: equal widths may differ by a pixel, but no gap or overlap appears.
QRect ToPixels(const DialogScale& scale, int x, int y, int width, int height)
{
    const int left = static_cast<int>(std::lround(x * scale.x));
    const int top = static_cast<int>(std::lround(y * scale.y));
    const int right = static_cast<int>(std::lround((x + width) * scale.x));
    const int bottom = static_cast<int>(std::lround((y + height) * scale.y));
    return {left, top, right - left, bottom - top};
}

bool WrapsText(const TControlTemplate& definition)
{
    return definition.kind == TControlKind::Static && definition.height >= kLinesToWrap;
}

// The control that is shortest of room sets the growth, separately across and down. A text needing
// 84 pixels in a box of 70 asks for 1.2; one needing 140 asks for 2 and gets 1.5, so it may still
// not fit. Growth starts at 1, so the dialog never shrinks below the base scale.
DialogScale FitScale(const DialogScale& base, const std::vector<PlacedControl>& controls)
{
    double growX = 1;
    double growY = 1;
    for (const PlacedControl& placed : controls) {
        const TControlTemplate& d = *placed.definition;
        const QRect box = ToPixels(base, d.x, d.y, d.width, d.height);
        // Needs are taken against the box at base scale, so a wrapped label's height is the one
        // for its width before any growth.
        const QSize need = TextNeed(d, *placed.widget, box);
        // A box with no width or height is left out, which also keeps the division from meeting
        // zero.
        if (box.width() > 0 && need.width() > box.width())
            growX = std::max(growX, static_cast<double>(need.width()) / box.width());
        if (box.height() > 0 && need.height() > box.height())
            growY = std::max(growY, static_cast<double>(need.height()) / box.height());
    }
    return {base.x * std::min(growX, kMaxGrowth), base.y * std::min(growY, kMaxGrowth)};
}

// Reads in pairs: in "&&&C" the first two make a literal "&" and the third marks C. A "&" at the
// very end has nothing to mark and does not count.
bool HasMnemonic(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QChar('&'))
            continue;
        if (text[i + 1] != QChar('&'))
            return true;
        ++i;  // "&&" is one literal "&"
    }
    return false;
}

QString WithoutMnemonics(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        // Drops the "&" and takes the next character as it is, so "Save && &Quit" becomes "Save &
        // Quit". A "&" at the very end is kept.
        if (text[i] == QChar('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

}  // namespace quil
