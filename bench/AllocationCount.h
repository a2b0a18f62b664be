// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes the benchmarks' program holds through operator new: the most at
// once since the last reset, so that a program's peak memory can be set beside
// its floor's.

#include <cstddef>

namespace quil::bench {

// Starts a new peak from what is held now.
void ResetAllocationPeak();
// The most held at once since the reset, beyond what was held at the reset.
std::size_t AllocationPeakSinceReset();

}  // namespace quil::bench
