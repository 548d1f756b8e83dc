// The page rules every printer follows: the line step, the lines a page holds, the pages
// a range and copies give, and the centring of one-page printouts.

#include "platform/printing.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintLineHeight, FromTheFontHeight) {
  const struct {
    int font, line;
    const char* note;
  } rows[] = {
      {20, 23, "at most 23: two added, then one while below 26"},
      {23, 26, "23 + 2 reaches 26: nothing more"},
      {24, 25, "above 23: only the one"},
      {25, 26, "25 + 1"},
      {26, 26, "26 and up unchanged"},
      {12, 15, "a small font"},
      {40, 40, "a large font"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(platform::PrintLineHeight(row.font), row.line) << row.font;
  }
}

TEST(LinesOnPage, TheFirstLineStandsTwoLinesDown) {
  EXPECT_EQ(platform::LinesOnPage(100, 10), 8);  // tops at 20..90, the last one ending at 100
  EXPECT_EQ(platform::LinesOnPage(109, 10), 8);  // a line that would reach 110 is not drawn
  EXPECT_EQ(platform::LinesOnPage(25, 10), 0);
  EXPECT_EQ(platform::LinesOnPage(100, 0), 0);
}

TEST(PageSequence, RangeAndCopies) {
  using Pages = std::vector<int>;
  const struct {
    platform::PrintChoice choice;
    Pages pages;
    const char* note;
  } rows[] = {
      {{0, 0, 1}, {1, 2, 3}, "all pages in order"},
      {{2, 2, 1}, {2}, "From 2 To 2: only the second"},
      {{1, 1, 1}, {1}, "From 1 To 1: only the first"},
      {{2, 3, 1}, {2, 3}, "From 2 To 3"},
      {{0, 0, 2}, {1, 2, 3, 1, 2, 3}, "two copies, each from the first page again"},
      {{2, 9, 1}, {2, 3}, "a range past the end stops at the last page"},
      {{4, 5, 1}, {}, "a range outside the document prints nothing"},
      {{0, 0, 0}, {1, 2, 3}, "no copies asked counts one"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(platform::PageSequence(3, row.choice), row.pages);
  }
}

TEST(CentredPrintLine, TheRuleAndLongLines) {
  const struct {
    std::string text;
    int indent;
    const char* note;
  } rows[] = {
      {"", 40, "(75 - 0) div 2 + 3"},
      {std::string(10, 'x'), 35, "(75 - 10) div 2 + 3"},
      {std::string(75, 'x'), 3, "a full line"},
      {std::string(77, 'x'), 2, "past 75 the same centre: -2 div 2 is -1"},
      {std::string(80, 'x'), 1, "the longest slot: -5 div 2 is -2"},
      {std::string(81, 'x'), 0, "the rule reaches the left edge"},
      {std::string(90, 'x'), 0, "longer lines start at the edge, never cut"},
      {"°°°", 39, "a degree sign counts as one character, not two bytes"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    const std::string line = platform::CentredPrintLine(row.text);
    EXPECT_EQ(line, std::string(static_cast<size_t>(row.indent), ' ') + row.text);
  }
}

TEST(WidestLine, CountsCharactersOverAllPages) {
  const platform::PrintRequest request{"t", {{"abc", "°°°°°"}, {}, {"ab"}}, true};
  EXPECT_EQ(platform::WidestLine(request), 5);
}

}  // namespace

namespace {

// A page of blocks: a block of `lines` text lines, then a blank line.
platform::PrintPage Blocks(std::initializer_list<int> sizes) {
  platform::PrintPage page;
  int n = 0;
  for (const int size : sizes) {
    for (int k = 0; k < size; ++k) page.push_back("line " + std::to_string(++n));
    page.push_back("");
  }
  return page;
}

std::vector<size_t> Sizes(const std::vector<platform::PrintPage>& sheets) {
  std::vector<size_t> sizes;
  for (const auto& sheet : sheets) sizes.push_back(sheet.size());
  return sizes;
}

TEST(SheetsOf, APageLongerThanTheSheetContinues) {
  const struct {
    const char* note;
    std::vector<platform::PrintPage> pages;
    int room;
    std::vector<size_t> sheets;
  } rows[] = {
      {"a page that fits stays one sheet", {Blocks({3, 3})}, 10, {8}},
      {"two blocks of five in sheets of eight: one block a sheet", {Blocks({5, 5})}, 8, {5, 6}},
      {"no blank line in the lower half: cut where the sheet ends", {Blocks({20})}, 8, {8, 8, 5}},
      {"a heading stays with its table", {Blocks({6, 1, 4})}, 10, {6, 7}},
      {"every page starts a sheet of its own", {Blocks({2}), Blocks({2})}, 10, {3, 3}},
      {"an empty page keeps its sheet", {{}, Blocks({1})}, 10, {0, 2}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    const auto sheets = platform::SheetsOf(row.pages, row.room);
    EXPECT_EQ(Sizes(sheets), row.sheets);
    // Every text line once, in order.
    std::vector<std::string> in, out;
    for (const auto& page : row.pages)
      for (const auto& line : page)
        if (!line.empty()) in.push_back(line);
    for (const auto& sheet : sheets) {
      EXPECT_LE(sheet.size(), static_cast<size_t>(row.room));
      for (const auto& line : sheet)
        if (!line.empty()) out.push_back(line);
    }
    EXPECT_EQ(in, out);
  }
}

}  // namespace

namespace {

TEST(PrintFileName, TheJobsTitle) {
  EXPECT_EQ(platform::PrintFileName("Sorvanta Reports"), "Sorvanta Reports.pdf");
  EXPECT_EQ(platform::PrintFileName("A/B"), "A-B.pdf") << "no folder out of a title";
  EXPECT_EQ(platform::PrintFileName(""), "Sorvanta.pdf");
}

}  // namespace
