// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes each of its arguments after the first on a line of its own into
// the file named by the first.

#include <fstream>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    std::ofstream out(argv[1]);
    for (int i = 2; i < argc; ++i)
        out << argv[i] << '\n';
    return out ? 0 : 1;
}
