// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text must load as a YAML source and check without a fault, in bounded
// time: anchors and aliases are refused before a tree is built.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ScenarioCheck.h"
#include "ScenarioSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view yaml(reinterpret_cast<const char*>(data), size);
    quil::ScenarioSource source = quil::LoadScenarioSource(yaml);
    if (!source.parsed)
        return 0;
    const quil::CropType* crop = source.crop ? source.crop : quil::FindCropByName("Bananas");
    for (const quil::Finding& finding : quil::CheckScenario(*source.scenario, std::nullopt, crop))
        if (finding.message.empty())
            std::abort();
    for (const quil::Finding& finding : quil::CompileProblems(source))
        if (finding.line < 0)
            std::abort();
    return 0;
}
