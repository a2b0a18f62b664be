// SPDX-FileCopyrightText: 2026 Quillomar contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/QtModules.h"

#include <dlfcn.h>

#include <QCoreApplication>

#include <filesystem>
namespace quil {

void* LoadModuleEntry(const std::vector<std::string>& folders, const char* file, const char* entry,
                      std::string& problem)
{
    namespace fs = std::filesystem;
    for (const std::string& folder : folders) {
        const fs::path path = fs::path(folder) / file;
        std::error_code error;
        if (!path.is_absolute() || !fs::is_regular_file(path, error))
            continue;
        // A path with a slash is opened as it is, never looked for.
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* reason = dlerror();
            problem = "the file " + path.string() + " cannot be loaded" +
                      (reason ? std::string(" (") + reason + ")" : std::string());
            return nullptr;
        }
        // Kept loaded for the rest of the run: what it made may outlive any caller.
        if (void* found = dlsym(library, entry))
            return found;
        problem = "the file " + path.string() + " is not a part of this program";
        return nullptr;
    }
    std::string where;
    for (const std::string& folder : folders)
        where += (where.empty() ? "" : " or ") + folder;
    problem = "the file " + std::string(file) + " is missing from " + (where.empty() ? std::string("the program") : where);
    return nullptr;
}

std::vector<std::string> ProgramModuleFolders()
{
    const std::filesystem::path program(QCoreApplication::applicationDirPath().toStdString());
    // A folder of their own below the helpers': the package's system tools
    // then take them for the private libraries they are, not ones to register.
    return {program.string(), (program / ".." / "lib" / "quillomar" / "modules").lexically_normal().string()};
}

}  // namespace quil
