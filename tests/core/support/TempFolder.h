#pragma once
// A fresh folder for one test, removed with everything in it when the test
// ends. Named after the process and the test, so parallel runs never meet.

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include <gtest/gtest.h>

namespace quil::test {

class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::path(testing::TempDir())
                / ("quil-" + std::to_string(getpid()) + "-"
                   + testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Folder() const { return path_; }
    std::string Path(const std::string& name) const { return (path_ / name).string(); }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

private:
    std::filesystem::path path_;
};

}  // namespace quil::test
