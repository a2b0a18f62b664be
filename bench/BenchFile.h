// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file a benchmark reads, written when the benchmark first asks for it and
// removed when the program ends. It is named after this run, so that runs at
// the same time leave each other's files alone, and it is synced, so that its
// pages can be dropped from the cache for a cold read.

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <system_error>

#include "files/FileBytes.h"

namespace quil::bench {

class BenchFile {
public:
    BenchFile(const char* name, const std::function<std::string()>& make)
        : path_((std::filesystem::temp_directory_path()
                 / ("quil-bench-" + std::to_string(::getpid()) + "-" + name))
                    .string())
    {
        const std::string bytes = make();
        written_ = WriteFileBytes(path_, bytes);
        const int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) {
            written_ = written_ && ::fsync(descriptor) == 0;
            ::close(descriptor);
        }
        if (!written_)
            std::cerr << "cannot write " << path_ << '\n';
    }
    ~BenchFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;

    const std::string& Path() const { return path_; }
    bool Written() const { return written_; }

    // Drops the file's pages from the cache: the next read comes from the disk.
    void DropFromCache() const
    {
        const int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
        ::close(descriptor);
    }

private:
    std::string path_;
    bool written_ = false;
};

}  // namespace quil::bench
