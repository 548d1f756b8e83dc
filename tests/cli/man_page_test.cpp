// The manual page made from a --help text: its sections, and the text kept literally.

#include <gtest/gtest.h>

#include "cli/almanac.h"
#include "cli/man_page.h"

namespace {

// The page starts as one string from a small help text and is checked in fragments. Searching
// backwards from position 0 can match there or nowhere, so the result 0 proves that the page
// begins with the .TH line. The find calls accept a section at any position, so the order of the
// sections is not tested here.
TEST(ManPage, SectionsFromTheHelpText) {
  const std::string page = cli::ManPage(
      "usage: tool THING [OPTIONS]\n\nWhat it does.\n\nCommands:\n  go    goes\n\nOptions:\n  --fast   quickly\n",
      "2026-12-24", "1.2.3");
  EXPECT_EQ(page.rfind(".TH SORVANTA\\-CLI 1 \"2026-12-24\" \"sorvanta 1.2.3\"", 0), 0u);
  EXPECT_NE(page.find(".SH SYNOPSIS\ntool THING [OPTIONS]\n"), std::string::npos);
  EXPECT_NE(page.find(".SH DESCRIPTION\n.PP\nWhat it does.\n"), std::string::npos);
  // The blank line before "Options:" stays inside the .nf block, while OPTIONS ends the input and
  // has none.
  EXPECT_NE(page.find(".SH COMMANDS\n.nf\n  go    goes\n\n.fi\n"), std::string::npos);
  EXPECT_NE(page.find(".SH OPTIONS\n.nf\n  \\-\\-fast   quickly\n.fi\n"), std::string::npos);
}

TEST(ManPage, LinesAreKeptLiterally) {
  struct Row {
    const char* line;
    const char* roff;
    const char* note;
  };
  const Row rows[] = {
      {"--city NAME", "\\-\\-city NAME", "minus signs, not hyphens"},
      {".hidden", "\\&.hidden", "a leading dot is not a request"},
      {"'quoted", "\\&'quoted", "nor a leading apostrophe"},
      {"a\\b", "a\\eb", "a backslash is printed"},
      {"Exit status: 0 done", "Exit status: 0 done", "a colon inside a line is no heading"},
  };
  // Each line is searched with a newline on both sides, so a stray escape or a heading macro
  // around it fails the row.
  for (const Row& row : rows) {
    const std::string page = cli::ManPage(std::string("usage: x\n\n") + row.line + "\n", "d", "v");
    EXPECT_NE(page.find("\n" + std::string(row.roff) + "\n"), std::string::npos) << row.note;
  }
}

TEST(ManPage, TheProgramsHelpTextHasItsCommandsSection) {
  const std::string page = cli::ManPage(cli::HelpText(), "d", "v");
  EXPECT_NE(page.find(".SH SYNOPSIS\nsorvanta\\-cli COMMAND [ARGUMENTS] [OPTIONS]\n"), std::string::npos);
  EXPECT_NE(page.find(".SH COMMANDS\n.nf\n"), std::string::npos);
  // Expected fragments carry the escaped minus, as in YYYY\-MM.
  for (const char* command : {"  day [DATE|YYYY\\-MM|YYYY [LAST]]", "  astro [DATE|YYYY\\-MM|YYYY [LAST]]", "  events YEAR", "\\-\\-twilight",
                              "  ics YEAR [YEAR2]", "\\-\\-include LIST"})
    EXPECT_NE(page.find(command), std::string::npos) << command;
}

}  // namespace
