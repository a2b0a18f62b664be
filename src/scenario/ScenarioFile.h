// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading and writing scenario files. The program only reads them; the
// writer serves the authoring tools and the tests.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/Scenario.h"

namespace quil {

inline constexpr std::int16_t kReadCouldNotOpen = 0;
inline constexpr std::int16_t kReadOldVersion = 1;
inline constexpr std::int16_t kReadDone = 2;

inline constexpr std::string_view kVersionTag = "Quillomar2a";

// A scenario file at its largest is about 115 MB; reading stops here so that
// a file that keeps growing cannot make the reader run forever.
inline constexpr std::size_t kScenarioReadLimit = std::size_t{256} << 20;

// Fills a scenario fresh from CreateScenario. Returns kReadCouldNotOpen,
// kReadOldVersion or kReadDone. A damaged file still gives kReadDone with
// what could be read up to the damage. A text longer than the format allows
// (MaximumLength) keeps only its first bytes; cutTexts, when given, gets a
// line for each, naming it ("parts[0].look.text: ...").
std::int16_t ReadScenario(Scenario& scenario, const std::string& path, std::vector<std::string>* cutTexts = nullptr);
std::int16_t ReadScenarioFromBytes(Scenario& scenario, std::string_view bytes,
                                   std::vector<std::string>* cutTexts = nullptr);

// What ReadScenario reads with: an open file, passed through a buffer of
// chunkSize bytes that fits the processor's cache. The file stays open.
inline constexpr std::size_t kScenarioReadChunk = std::size_t{256} << 10;
std::int16_t ReadScenarioInChunks(Scenario& scenario, int descriptor, std::size_t chunkSize,
                                  std::vector<std::string>* cutTexts = nullptr);

// The file's bytes, or nothing when a text cannot be stored so that it reads
// back the same (see StorageProblem) or there are more than 20 parts.
std::optional<std::string> WriteScenarioToBytes(const Scenario& scenario);

// False when the scenario cannot be stored or the file cannot be written
// completely; no partial file is left behind.
bool WriteScenario(const Scenario& scenario, const std::string& path);

}  // namespace quil
