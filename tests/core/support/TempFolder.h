#pragma once
// A fresh folder for one test's files, removed with everything in it when
// the test ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quil::testing {

class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::path(::testing::TempDir()) /
                ("quil-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes a file and gives its full name.
    std::string File(const std::string& name, const std::string& contents = "data")
    {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << contents;
        return file.string();
    }
    // The full name of a file that is not there.
    std::string Missing(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace quil::testing
