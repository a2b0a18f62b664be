// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Dialog units to pixels. A dialog unit is a quarter of the font's average
// character width across and an eighth of its height down, so templates
// follow the font. Where a control's own text would not fit its box at that
// scale, the whole dialog grows evenly (within a limit), keeping its layout.

#include <QRect>

#include <vector>

class QFontMetrics;
class QWidget;

namespace quil {

struct TControlTemplate;

// Pixels per dialog unit.
struct DialogScale {
    double x = 1;
    double y = 1;
};

DialogScale BaseScale(const QFontMetrics& metrics);
QRect ToPixels(const DialogScale& scale, int x, int y, int width, int height);

// A label whose box is at least two lines high wraps its text.
bool WrapsText(const TControlTemplate& definition);

struct PlacedControl {
    const TControlTemplate* definition;
    QWidget* widget;
};

DialogScale FitScale(const DialogScale& base, const std::vector<PlacedControl>& controls);

// A button text as shown: "&" marks a mnemonic, "&&" stands for "&".
QString WithoutMnemonics(const QString& text);
// True when the text marks a mnemonic: "&" before any character but "&".
bool HasMnemonic(const QString& text);

}  // namespace quil
