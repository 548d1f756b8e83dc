#include "platform/printing.h"

#include <algorithm>

namespace platform {

int PrintLineHeight(int fontHeight) {
  int height = fontHeight;
  if (height <= 23) height += 2;
  if (height < 26) height += 1;
  return height;
}

int LinesOnPage(int pageHeight, int lineHeight) {
  if (lineHeight <= 0) return 0;
  // Line k (from 0) fills the band from (2 + k) to (3 + k) line heights.
  return std::max(0, pageHeight / lineHeight - 2);
}

namespace {

bool Blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// Whether a sheet may end before line k of the page (its first line at `from`): after a
// blank line that closes a block of two lines or more, so that a heading stays with what
// follows it.
bool BreakBefore(const PrintPage& page, size_t from, size_t k) {
  if (!Blank(page[k - 1])) return false;
  size_t end = k - 1;
  while (end > from && Blank(page[end - 1])) --end;
  size_t start = end;
  while (start > from && !Blank(page[start - 1])) --start;
  return end - start >= 2;
}

}  // namespace

std::vector<PrintPage> SheetsOf(const std::vector<PrintPage>& pages, int linesPerSheet) {
  const size_t room = static_cast<size_t>(std::max(1, linesPerSheet));
  std::vector<PrintPage> sheets;
  for (const PrintPage& page : pages) {
    size_t at = 0;
    do {
      size_t end = std::min(page.size(), at + room);
      if (end < page.size()) {
        // The break: after the last block in the sheet's lower half, or where the sheet ends.
        for (size_t k = end; k > at + room / 2; --k) {
          if (BreakBefore(page, at, k)) {
            end = k;
            break;
          }
        }
      }
      PrintPage sheet(page.begin() + static_cast<std::ptrdiff_t>(at), page.begin() + static_cast<std::ptrdiff_t>(end));
      if (end < page.size())
        while (!sheet.empty() && Blank(sheet.back())) sheet.pop_back();
      sheets.push_back(std::move(sheet));
      at = end;
      while (at < page.size() && Blank(page[at])) ++at;  // a continuation starts with its text
    } while (at < page.size());
  }
  return sheets;
}

std::string PrintFileName(const std::string& title) {
  std::string name = title.empty() ? std::string("Sorvanta") : title;
  std::replace(name.begin(), name.end(), '/', '-');
  return name + ".pdf";
}

int CharacterCount(std::string_view utf8) {
  // A character starts at every byte that is not a continuation byte (10xxxxxx).
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(),
                                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int WidestLine(const PrintRequest& request) {
  int widest = 0;
  for (const PrintPage& page : request.pages)
    for (const std::string& line : page) widest = std::max(widest, CharacterCount(line));
  return widest;
}

std::string CentredPrintLine(const std::string& utf8) {
  // Division rounds toward zero, as the rule's "div" does.
  const int indent = (75 - CharacterCount(utf8)) / 2 + 3;
  return std::string(static_cast<size_t>(std::max(0, indent)), ' ') + utf8;
}

std::vector<int> PageSequence(int pageCount, const PrintChoice& choice) {
  int from = 1, to = pageCount;
  if (choice.fromPage > 0 || choice.toPage > 0) {
    from = std::max(1, choice.fromPage);
    to = std::min(pageCount, choice.toPage > 0 ? choice.toPage : pageCount);
  }
  std::vector<int> pages;
  for (int copy = 0; copy < std::max(1, choice.copies); ++copy)
    for (int page = from; page <= to; ++page) pages.push_back(page);
  return pages;
}

}  // namespace platform
