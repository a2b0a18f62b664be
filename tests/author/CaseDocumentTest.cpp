// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

namespace quil {
namespace {
}  // namespace
}  // namespace quil
