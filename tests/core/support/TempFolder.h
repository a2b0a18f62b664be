// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fresh folder for one test's files, removed with everything in it when
// the test ends. It can be made the current directory for the test's length.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace quil::test {

class TempFolder {
public:
    explicit TempFolder(bool makeCurrent = false)
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "quil-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        if (makeCurrent) {
            previous_ = fs::current_path();
            fs::current_path(path_);
        }
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!previous_.empty())
            std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Folder() const { return path_; }
    // The full name of a file in the folder, there or not.
    std::string Path(const std::string& name) const { return (path_ / name).string(); }

    // Writes a file and gives its full name.
    std::string Write(const std::string& name, const std::string& bytes = "data") const
    {
        WriteFile(path_ / name, bytes);
        return Path(name);
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A file's bytes; empty when it cannot be read.
    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace quil::test
