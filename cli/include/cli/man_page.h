#pragma once
// The manual page of sorvanta-cli, made from its --help text at build time so that the
// two never tell different stories.

#include <string>
#include <string_view>

namespace cli {

// The help text as a roff manual page (section 1): the usage line as the synopsis, the
// paragraph after it as the description, every heading line ("Commands:") as a
// section, and everything else kept line for line in fixed layout.
std::string ManPage(std::string_view helpText, std::string_view date, std::string_view version);

}  // namespace cli
