// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system calls by which a file is put in place, replaceable so that a test
// can record their order or make one of them fail as a full or broken disk
// would. Each returns what the system call returns and sets errno.

#include <sys/types.h>

namespace quil {

struct FileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int descriptor, const void* bytes, size_t size);
    int (*fsync)(int descriptor);
    int (*close)(int descriptor);
    int (*rename)(const char* from, const char* to);
    // Fails with EEXIST when the name exists.
    int (*renameNoReplace)(const char* from, const char* to);
    int (*unlink)(const char* path);
};

// The calls in use: the system's, unless a test has put others in their place.
FileCalls& ActiveFileCalls();
// The system's own.
FileCalls SystemFileCalls();

}  // namespace quil
