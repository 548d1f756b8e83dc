#pragma once
// Printouts in the program's own terms: a title, pages of plain lines, and whether the
// user picks pages and copies (a document) or it prints at once (a one-page printout).
// The page rules every printer follows are plain code here; the device is behind Printer.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The lines of one page, UTF-8, as they stand in the text files; "" is a blank line.
using PrintPage = std::vector<std::string>;

struct PrintRequest {
  std::string title;  // the print job's name: "Sorvanta Reports"
  std::vector<PrintPage> pages;
  // A document shows the print dialog (page range and copies). A one-page printout
  // prints at once on the chosen printer, or shows the dialog when none is chosen.
  bool document = false;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

struct PrintResult {
  PrintOutcome outcome = PrintOutcome::Printed;
  std::string reason;  // why it failed, for the user
};

class Printer {
 public:
  virtual ~Printer() = default;
  virtual PrintResult Print(const PrintRequest& request) = 0;
  // Printer Setup: choose the printer (and its paper) the printouts use; OK or Cancel.
  virtual void Setup() = 0;
};

// The line step from the printer font's character height h: h + 2 when h is at most 23,
// then + 1 while still below 26 (20 -> 23, 23 -> 26, 24 -> 25, 26 and more unchanged).
int PrintLineHeight(int fontHeight);

// How many lines of a page are drawn: the first line stands at 2 line heights and each
// further one a line height lower; a line that would reach below the page is not drawn.
int LinesOnPage(int pageHeight, int lineHeight);

// The sheets the pages take when a sheet holds linesPerSheet lines: a page that is longer
// continues on the next sheet rather than losing its last lines. It breaks, when it can,
// in the sheet's lower half after the last blank line (blanks only) that closes a block
// of two lines or more, so that a block (a month pair, a table) stays whole and a heading
// goes with its table; the blank lines at a break are dropped.
std::vector<PrintPage> SheetsOf(const std::vector<PrintPage>& pages, int linesPerSheet);

// The file a printout to a file is offered under: its title with ".pdf" ("Sorvanta
// Reports.pdf"); a slash in the title becomes a hyphen.
std::string PrintFileName(const std::string& title);

// The widest line of the request, in characters (code points).
int WidestLine(const PrintRequest& request);

// The characters of a UTF-8 text (code points).
int CharacterCount(std::string_view utf8);

// A line of a one-page printout centred by (75 - length) div 2 + 3 leading blanks. A
// line longer than 75 characters keeps that centre as far as it can and starts at the
// left edge when the rule gives less than nothing (longer than 81 characters).
std::string CentredPrintLine(const std::string& utf8);

// What the user chose in the print dialog: all pages or a range within them, and copies.
struct PrintChoice {
  int fromPage = 0, toPage = 0;  // 1-based; 0 and 0 for all pages
  int copies = 1;
};

// The page numbers (1-based) to draw, in order: each copy runs again from the range's
// first page to its last, a range outside the document gives nothing.
std::vector<int> PageSequence(int pageCount, const PrintChoice& choice);

}  // namespace platform
