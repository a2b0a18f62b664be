// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs quil-scenario in a fresh folder and keeps what it printed.

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "files/FileBytes.h"
#include "scenario/ScenarioFile.h"
#include "support/TempFolder.h"

namespace quil::test {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class ScenarioToolTest : public testing::Test {
protected:
    std::string Read(const std::string& path) const { return ReadFileBytes(path, kScenarioReadLimit).value_or(""); }

    ToolRun Run(const std::string& arguments) const
    {
        std::string command = "cd '" + folder_.Folder().string() + "' && '" QUIL_TOOL_PATH "' " + arguments + " >'"
            + folder_.Path("stdout") + "' 2>'" + folder_.Path("stderr") + "'";
        int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(folder_.Path("stdout")), Read(folder_.Path("stderr"))};
    }

    // Compiles the YAML and reads the result back.
    std::unique_ptr<Scenario> Compiled(const std::string& yaml)
    {
        folder_.Write("source.yaml", yaml);
        ToolRun run = Run("compile source.yaml out.app");
        EXPECT_EQ(run.status, 0) << run.err;
        std::unique_ptr<Scenario> scenario = CreateScenario();
        EXPECT_EQ(ReadScenario(*scenario, folder_.Path("out.app")), kReadDone);
        return scenario;
    }

    TempFolder folder_;
};

// The header of a bitmap with the given compression (0 none, 1 RLE8, 2 RLE4, 4 JPEG).
inline std::string BitmapHeader(char compression)
{
    std::string bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    bytes[14] = 40;
    bytes[30] = compression;
    return bytes;
}

}  // namespace quil::test
