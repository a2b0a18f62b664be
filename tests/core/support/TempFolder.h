#pragma once
// A fresh folder for one test, made the current directory while the test runs.

#include <filesystem>
#include <fstream>
#include <string>

namespace quil::testing {

class TempFolder {
public:
    TempFolder()
    {
        namespace fs = std::filesystem;
        previous_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "quil-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        fs::current_path(path_);
    }
    ~TempFolder()
    {
        std::error_code error;
        std::filesystem::current_path(previous_, error);
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    static void WriteFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace quil::testing
