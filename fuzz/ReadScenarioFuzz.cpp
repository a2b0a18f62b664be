// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes must read without a fault, and the same from a file passed
// through a small buffer as from memory. What was read, stored again and read
// back, must give the same file: reading and writing agree on the layout.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scenario/ScenarioFile.h"
#include "scenario/TextDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<quil::Scenario> scenario = quil::CreateScenario();
    const std::int16_t result = quil::ReadScenarioFromBytes(*scenario, bytes);

    // Seven bytes a filling, so that fields fall across the buffer's end.
    const int file = ::memfd_create("scenario", MFD_CLOEXEC);
    if (file < 0 || ::write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::lseek(file, 0, SEEK_SET) != 0)
        std::abort();
    std::unique_ptr<quil::Scenario> chunked = quil::CreateScenario();
    if (quil::ReadScenarioInChunks(*chunked, file, 7) != result || !(*chunked == *scenario))
        std::abort();
    ::close(file);

    if (result != quil::kReadDone)
        return 0;
    if (!quil::IsValidUtf8(quil::DecodeText(scenario->acknowledgements)))
        std::abort();
    // A read text may hold what no file can store (a zero byte in an item text).
    std::optional<std::string> written = quil::WriteScenarioToBytes(*scenario);
    if (!written)
        return 0;
    std::unique_ptr<quil::Scenario> again = quil::CreateScenario();
    if (quil::ReadScenarioFromBytes(*again, *written) != quil::kReadDone)
        std::abort();
    if (quil::WriteScenarioToBytes(*again) != written)
        std::abort();
    return 0;
}
