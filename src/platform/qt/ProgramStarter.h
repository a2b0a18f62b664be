#pragma once
// Starting another program without a shell: the arguments reach it exactly
// as given, none of them is ever interpreted.

#include <QString>

#include <string>
#include <vector>

namespace quil {

// The program's file: a path as given, else the name beside this program,
// else on the search path; empty when it is nowhere.
QString FindProgram(const QString& name);

// Starts arguments[0] with the rest as its arguments, without waiting.
bool StartDetached(const std::vector<std::string>& arguments);

}  // namespace quil
