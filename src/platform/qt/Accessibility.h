// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads of our widgets: each window in its role, a
// picture with the words that describe it, radio buttons as radio buttons
// (the control model, not Qt, keeps their groups exclusive), a message box as
// an alert, and only the windows on the screen as the program's windows.

#include <QString>

#include <vector>

class QMessageBox;
class QWidget;

namespace quil {

struct TControlTemplate;

// Once, after the application object exists.
void InstallAccessibility();

// Each control that has no words of its own takes the nearest label before
// it in the template, as a sighted trainee reads it beside the control,
// without its "&". A label names only the controls up to the next control;
// one with neither (a finding's text, alone in its dialog) takes the
// dialog's caption.
void NameControlsByLabels(const std::vector<const TControlTemplate*>& definitions,
                          const std::vector<QWidget*>& widgets, const QString& caption);

// A picture's name and description for a screen reader; tells it when they
// change.
void DescribePicture(QWidget& widget, const QString& name, const QString& description);

// The message box's icon read as what it means; a box without one has none
// in the tree either.
void DescribeMessageIcon(QMessageBox& box);

// A change of a shown value (a total, a list's rows) told to a screen reader.
void AnnounceValueChange(QWidget& widget);

}  // namespace quil
