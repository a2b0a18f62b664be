// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A FIFO for tests of code that must never wait on one, and a guard that
// turns such a wait into a failure instead of a test that hangs.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace quil::test {

inline std::string MakeFifo(const std::string& path)
{
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    return path;
}

// Runs work, which touches the FIFOs, and fails when it has not returned
// after a generous while. A reader stuck in open() or read() is then released
// by opening and closing the writing ends, so that it ends.
inline void ExpectNoWaitOn(const std::vector<std::string>& fifos, const std::function<void()>& work)
{
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready) {
        done.get();
        return;
    }
    ADD_FAILURE() << "waited on a FIFO";
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        for (const std::string& path : fifos) {
            const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
    }
    done.get();
}

}  // namespace quil::test
