#pragma once
// Starting another program without a shell: the arguments reach it exactly
// as given, none of them is ever interpreted.

#include <QString>

#include <string>
#include <vector>

namespace quil {

// The program's file: a path as given, else the name among this program's
// helpers (beside it, or in the library folder of an installation), else on
// the search path; empty when it is nowhere.
QString FindProgram(const QString& name);
// The same for a program whose own folder is programDirectory.
QString FindProgramFrom(const QString& name, const QString& programDirectory);

// Starts arguments[0] with the rest as its arguments, without waiting.
bool StartDetached(const std::vector<std::string>& arguments);

}  // namespace quil
