// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets the process take only a little more memory than it holds now, for as
// long as it lives: an allocation beyond that fails. Sanitizers reserve far
// more address space than they use, so there it limits nothing (Active()).

#include <sys/resource.h>

#include <cstddef>
#include <fstream>

namespace quil::test {

class MemoryLimit {
public:
    explicit MemoryLimit(std::size_t moreBytes)
    {
#if defined(__SANITIZE_ADDRESS__)
        (void)moreBytes;
#else
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        if (pages == 0 || getrlimit(RLIMIT_AS, &previous_) != 0)
            return;
        rlimit limited = previous_;
        limited.rlim_cur = static_cast<rlim_t>(pages * 4096 + moreBytes);
        active_ = setrlimit(RLIMIT_AS, &limited) == 0;
#endif
    }
    ~MemoryLimit()
    {
        if (active_)
            setrlimit(RLIMIT_AS, &previous_);
    }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;

    bool Active() const { return active_; }

private:
    rlimit previous_{};
    bool active_ = false;
};

}  // namespace quil::test
