// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editor's tests share: a file's bytes and the sample sources.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quil {

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::vector<std::filesystem::path> SampleSources()
{
    std::vector<std::filesystem::path> samples;
    for (const auto& entry : std::filesystem::directory_iterator(QUIL_SAMPLES_SOURCE_DIR))
        if (entry.path().extension() == ".yaml")
            samples.push_back(entry.path());
    std::sort(samples.begin(), samples.end());
    return samples;
}

}  // namespace quil
