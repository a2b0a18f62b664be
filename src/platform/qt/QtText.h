// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Texts across the boundary: the core holds UTF-8 with "\r\n" line breaks,
// Qt widgets hold QString with "\n".

#include <QString>

#include <string>

namespace quil {

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);
// Length as the core counts it: characters, a line break being two.
std::size_t CoreLength(const QString& text);

}  // namespace quil
