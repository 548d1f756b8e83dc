#pragma once
// Runs a command line through /bin/sh and gathers what it prints on standard output.

#include <string>

namespace testing_support {

// The command's standard output; *status gets its exit status (-1 when it could not run).
std::string RunShell(const std::string& command, int* status);

}  // namespace testing_support
