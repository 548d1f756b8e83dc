// The printouts on Qt's PDF output, read back with pdftotext -layout: the pages and their
// count, a page range, copies, the columns in the fixed-pitch face, and the one-page
// printouts without a dialog once a printer is chosen. The REPORTS dialog's screenshot.

#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/numbers.h"
#include "platform/orbit_library.h"
#include "reports/year_reports.h"
#include "platform/printing.h"
#include "platform/qt/print_module.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/template_dialog.h"
#include "run_folder.h"
#include "shell/reports_dialog.h"

namespace {

std::string Command(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

// The pages of a PDF as pdftotext -layout lays them out (split at form feeds).
std::vector<std::string> PdfPages(const std::string& pdf) {
  const std::string text = Command("pdftotext -layout '" + pdf + "' -");
  std::vector<std::string> pages;
  std::string page;
  for (const char c : text) {
    if (c == '\f') {
      pages.push_back(page);
      page.clear();
    } else {
      page += c;
    }
  }
  return pages;
}

std::vector<std::string> Lines(const std::string& page) {
  std::vector<std::string> lines;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The words of one page as pdftotext -bbox places them, in rows by their top edge.
struct Word {
  double xMin, xMax, yMin;
  std::string text;
};
std::vector<std::vector<Word>> WordsByRow(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  std::istringstream in(Command("pdftotext -bbox -f " + n + " -l " + n + " '" + pdf + "' -"));
  std::vector<std::vector<Word>> rows;
  for (std::string line; std::getline(in, line);) {
    // <word xMin="56.8" yMin="..." xMax="..." yMax="...">text</word>, the figures with a
    // point whatever the locale of this process (sscanf's %lf would take a comma).
    const auto figure = [&line](const std::string& name) -> std::optional<double> {
      const size_t at = line.find(" " + name + "=\"");
      if (at == std::string::npos) return std::nullopt;
      const size_t start = at + name.size() + 3, end = line.find('"', start);
      if (end == std::string::npos) return std::nullopt;
      return calendar::ParseDecimal(std::string_view(line).substr(start, end - start));
    };
    const size_t open = line.find("<word "), textStart = line.find('>', open), textEnd = line.find("</word>");
    const auto xMin = figure("xMin"), yMin = figure("yMin"), xMax = figure("xMax");
    if (open == std::string::npos || textEnd == std::string::npos || textStart > textEnd || !xMin || !yMin || !xMax)
      continue;
    Word w{*xMin, *xMax, *yMin, line.substr(textStart + 1, textEnd - textStart - 1)};
    if (rows.empty() || std::abs(rows.back()[0].yMin - w.yMin) > 0.5) rows.emplace_back();
    rows.back().push_back(w);
  }
  return rows;
}

// A report page laid out in columns, its widest line 86 characters. The rows differ in
// letters of unequal width in a proportional face (W, i, N/A), so that only a fixed pitch
// keeps the later columns under each other.
platform::PrintPage ColumnPage(const std::string& name) {
  platform::PrintPage page = {"", name + " report"};
  const char* days[] = {"Wed", "Fri", "Mon", "Sat", "Thu"};
  for (int row = 1; row <= 5; ++row) {
    char line[128];
    std::snprintf(line, sizeof line, "%s %2d:  %s  %02d:%02d  %02d:%02d  R: %02d:%02d  T: %02d:%02d  S: *****  %3d%%",
                  days[row - 1], row, row % 2 ? " N/A " : "06:11", row + 6, 11, row + 12, 22, row, 33, row + 1, 44,
                  row * 10);
    page.push_back(line);
  }
  page.push_back(std::string(86, '-'));
  return page;
}

class PdfPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pdf = (test::RunFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name()).string() + ".pdf";
    std::filesystem::remove(m_pdf);
    printer = std::make_unique<platform::qt::QtPrinter>(nullptr);
    printer->pdfForTests = m_pdf;
  }
  // The print dialog's answer: a page range (0, 0 for all) and copies.
  void AnswerDialog(int from, int to, int copies, bool accept = true) {
    printer->printDialog = [this, from, to, copies, accept](QPrinter& device, const platform::PrintRequest&) {
      ++dialogsShown;
      if (from > 0) {
        device.setPrintRange(QPrinter::PageRange);
        device.setFromTo(from, to);
      }
      device.setCopyCount(copies);
      return accept;
    };
  }
  platform::PrintRequest Reports() const {
    return {"Sorvanta Reports", {ColumnPage("CAL"), ColumnPage("LUN"), ColumnPage("MAR")}, true};
  }
  std::string m_pdf;
  std::unique_ptr<platform::qt::QtPrinter> printer;
  int dialogsShown = 0;
};

TEST_F(PdfPrinting, TheReportsDocumentHasThreePagesInColumns) {
  AnswerDialog(0, 0, 1);
  const platform::PrintResult result = printer->Print(Reports());
  ASSERT_EQ(result.outcome, platform::PrintOutcome::Printed) << result.reason;
  EXPECT_EQ(dialogsShown, 1) << "a document always asks";
  const auto pages = PdfPages(m_pdf);
  ASSERT_EQ(pages.size(), 3u);
  const char* names[] = {"CAL report", "LUN report", "MAR report"};
  for (size_t p = 0; p < 3; ++p) {
    SCOPED_TRACE(names[p]);
    EXPECT_NE(pages[p].find(names[p]), std::string::npos) << pages[p];
  }
  // The columns stand where the file has them: in every row "R:" and "S:" begin at their
  // character column, counted in the width of one character of the row's first word.
  const platform::PrintPage source = ColumnPage("CAL");
  const auto rows = WordsByRow(m_pdf, 1);
  int checked = 0;
  for (size_t r = 0; r < source.size(); ++r) {
    const std::string& line = source[r];
    if (line.find("R: ") == std::string::npos) continue;
    SCOPED_TRACE(line);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::vector<Word>& words) {
      return !words.empty() && words[0].text == line.substr(0, 3);
    });
    ASSERT_NE(row, rows.end());
    const Word& first = (*row)[0];
    const double character = (first.xMax - first.xMin) / 3.0;
    for (const std::string mark : {"R:", "S:", "T:"}) {
      const auto word = std::find_if(row->begin(), row->end(), [&](const Word& w) { return w.text == mark; });
      ASSERT_NE(word, row->end()) << mark;
      EXPECT_NEAR((word->xMin - first.xMin) / character, static_cast<double>(line.find(mark)), 0.05) << mark;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 5);
  // The widest line fits the page in the fixed-pitch face; the line step follows the font.
  const auto& m = printer->LastMetrics();
  EXPECT_TRUE(m.fixedPitch);
  EXPECT_LE(m.advance * 86, m.pageWidth);
  EXPECT_EQ(m.lineHeight, platform::PrintLineHeight(m.fontHeight));
  std::printf("page %d x %d, %.1f pt, line %d, advance %d\n", m.pageWidth, m.pageHeight, m.pointSize, m.lineHeight,
              m.advance);

  // Look at the first page.
  const std::string page = (test::RunFolder() / "reports_page").string();
  Command("pdftoppm -png -r 60 -singlefile '" + m_pdf + "' '" + page + "'");
  const QImage image(QString::fromStdString(page + ".png"));
  EXPECT_FALSE(image.isNull()) << "pdftoppm made no page image";
  EXPECT_TRUE(test::SaveScreenshot(image, "reports_page"));
}

TEST_F(PdfPrinting, RangeAndCopiesFromTheDialog) {
  const struct {
    int from, to, copies;
    std::vector<std::string> pages;
    const char* note;
  } rows[] = {
      {2, 3, 1, {"LUN", "MAR"}, "From 2 To 3: two pages"},
      {2, 2, 1, {"LUN"}, "From 2 To 2: the moon phases only"},
      {0, 0, 2, {"CAL", "LUN", "MAR", "CAL", "LUN", "MAR"}, "two copies, each from the first page"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.note);
    std::filesystem::remove(m_pdf);
    AnswerDialog(row.from, row.to, row.copies);
    ASSERT_EQ(printer->Print(Reports()).outcome, platform::PrintOutcome::Printed);
    const auto pages = PdfPages(m_pdf);
    ASSERT_EQ(pages.size(), row.pages.size());
    for (size_t p = 0; p < pages.size(); ++p)
      EXPECT_NE(pages[p].find(row.pages[p] + " report"), std::string::npos) << "page " << p + 1;
  }
}

TEST_F(PdfPrinting, ACancelledDialogPrintsNothing) {
  AnswerDialog(0, 0, 1, false);
  EXPECT_EQ(printer->Print(Reports()).outcome, platform::PrintOutcome::Cancelled);
  EXPECT_FALSE(std::filesystem::exists(m_pdf));
}

TEST_F(PdfPrinting, OnePagePrintoutsPrintAtOnceOnTheChosenPrinter) {
  AnswerDialog(0, 0, 1);
  const std::vector<std::string> lines = {"           Sorvanta Astronomical Snapshot",
                                          "           " + std::string(59, '-'), "",
                                          platform::CentredPrintLine("Julian Date: 2450894.0417"),
                                          platform::CentredPrintLine("Altitude at Transit: 42°")};
  ASSERT_EQ(printer->Print({"Astronomical Snapshot", {lines}, false}).outcome, platform::PrintOutcome::Printed);
  EXPECT_EQ(dialogsShown, 0);
  const auto pages = PdfPages(m_pdf);
  ASSERT_EQ(pages.size(), 1u);
  const auto text = Lines(pages[0]);
  ASSERT_GE(text.size(), 4u) << pages[0];
  EXPECT_NE(pages[0].find("Sorvanta Astronomical Snapshot"), std::string::npos);
  EXPECT_NE(pages[0].find("Altitude at Transit: 42°"), std::string::npos) << "UTF-8 reaches the page";
  // Without a printer (and no test file) the print dialog is where the user goes.
  platform::qt::QtPrinter none(nullptr);
  if (!none.HasPrinter()) {
    int asked = 0;
    none.printDialog = [&asked](QPrinter&, const platform::PrintRequest&) {
      ++asked;
      return false;
    };
    EXPECT_EQ(none.Print({"Calendar Statistics", {lines}, false}).outcome, platform::PrintOutcome::Cancelled);
    EXPECT_EQ(asked, 1);
  }
}

TEST_F(PdfPrinting, AReportTallerThanThePageContinuesOnTheNext) {
  AnswerDialog(0, 0, 1);
  platform::PrintPage tall;
  for (int k = 1; k <= 300; ++k) tall.push_back("line " + std::to_string(k));
  ASSERT_EQ(printer->Print({"Sorvanta Reports", {tall, ColumnPage("LUN")}, true}).outcome,
            platform::PrintOutcome::Printed);
  const auto pages = PdfPages(m_pdf);
  const int shown = platform::LinesOnPage(printer->LastMetrics().pageHeight, printer->LastMetrics().lineHeight);
  ASSERT_GT(shown, 20);
  const size_t sheets = (300 + shown - 1) / shown;
  ASSERT_EQ(pages.size(), sheets + 1);
  EXPECT_NE(pages[0].find("line " + std::to_string(shown) + "\n"), std::string::npos);
  EXPECT_EQ(pages[0].find("line " + std::to_string(shown + 1) + "\n"), std::string::npos);
  EXPECT_NE(pages[1].find("line " + std::to_string(shown + 1) + "\n"), std::string::npos) << "continued";
  EXPECT_NE(pages[sheets - 1].find("line 300\n"), std::string::npos) << "the last line printed";
  EXPECT_NE(pages[sheets].find("LUN report"), std::string::npos) << "the next report on its own sheet";
}

// The year's CAL and LUN reports on A4, as the REPORTS dialog prints them: every line of
// both reaches the paper (the CAL report's last event rows, the LUN report's footer), and
// the dialog is told how many sheets they take.
TEST_F(PdfPrinting, ReportsOnA4KeepEveryLine) {
  std::string error;
  const auto orbit = platform::OrbitLibrary::Load(platform::FindOrbitLibrary(platform::OrbitBuild::Fp), &error);
  ASSERT_TRUE(orbit) << error;
  calendar::Settings settings;
  almanac::Location london;
  almanac::ReadCityRecord({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}, london);
  const reports::ReportPlace place{&settings, &london, "London, England"};
  reports::VectorSink cal, lun;
  reports::CalendarReport(orbit->Api(), place, 2027, {}, cal);
  reports::LunarReport(orbit->Api(), place, 2027, {}, lun);
  size_t sheetsInDialog = 0;
  printer->printDialog = [&](QPrinter& device, const platform::PrintRequest& request) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    sheetsInDialog = request.pages.size();
    return true;
  };
  ASSERT_EQ(printer->Print({"Sorvanta Reports", {cal.lines, lun.lines}, true}).outcome,
            platform::PrintOutcome::Printed);
  const auto pages = PdfPages(m_pdf);
  EXPECT_EQ(pages.size(), sheetsInDialog) << "the dialog's count is what is printed";
  const int shown = platform::LinesOnPage(printer->LastMetrics().pageHeight, printer->LastMetrics().lineHeight);
  std::printf("A4: %d lines a sheet; CAL %zu lines, LUN %zu lines, %zu sheets\n", shown, cal.lines.size(),
              lun.lines.size(), pages.size());
  EXPECT_GT(cal.lines.size() + lun.lines.size(), static_cast<size_t>(2 * shown)) << "the reports overflow A4";
  // Each report's lines in order, by their words (pdftotext's layout widens some gaps).
  const auto words = [](const std::string& line) {
    std::istringstream in(line);
    std::string out;
    for (std::string w; in >> w;) out += (out.empty() ? "" : " ") + w;
    return out;
  };
  std::vector<std::string> printed;
  for (const std::string& page : pages)
    for (const std::string& line : Lines(page))
      if (!words(line).empty()) printed.push_back(words(line));
  size_t at = 0, missing = 0;
  std::string firstMissing;
  for (const auto* report : {&cal.lines, &lun.lines})
    for (std::string line : *report) {
      line = words(line);
      if (line.empty()) continue;
      const auto found = std::find(printed.begin() + static_cast<std::ptrdiff_t>(at), printed.end(), line);
      if (found == printed.end()) {
        if (missing++ == 0) firstMissing = line;
        continue;
      }
      at = static_cast<size_t>(found - printed.begin()) + 1;
    }
  EXPECT_EQ(missing, 0u) << "first missing: " << firstMissing;
  EXPECT_NE(std::find(printed.begin(), printed.end(), words(cal.lines.back())), printed.end()) << "the last event row";

  const std::string image = (test::RunFolder() / "cal_a4").string();
  Command("pdftoppm -png -r 50 -f 1 -l 2 '" + m_pdf + "' '" + image + "'");
  for (const char* n : {"1", "2"}) {
    const QImage sheet(QString::fromStdString(image + "-" + n + ".png"));
    EXPECT_FALSE(sheet.isNull()) << "pdftoppm made no page image";
    test::SaveScreenshot(sheet, std::string("cal_a4_sheet") + n);
  }
}

// Without a printer each job is offered a file of its own name, not the file the last
// job was printed to.
TEST_F(PdfPrinting, AFileJobIsOfferedItsOwnNameNotTheLastOnes) {
  platform::qt::QtPrinter none(nullptr);
  const bool systemPrinter = none.HasPrinter();  // a machine's default printer needs no file
  std::vector<std::string> offered;
  none.printDialog = [&](QPrinter& device, const platform::PrintRequest&) {
    offered.push_back(device.outputFileName().toStdString());
    device.setOutputFormat(QPrinter::PdfFormat);  // the user picks printing to a file, and where
    device.setOutputFileName(QString::fromStdString(m_pdf));
    return true;
  };
  ASSERT_EQ(none.Print(Reports()).outcome, platform::PrintOutcome::Printed);
  ASSERT_TRUE(std::filesystem::exists(m_pdf));
  ASSERT_EQ(none.Print({"Calendar Statistics", {ColumnPage("STAT")}, false}).outcome,
            platform::PrintOutcome::Printed);
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_NE(offered[1], m_pdf) << "the last job's file";
  EXPECT_EQ(std::filesystem::path(offered[1]).filename(), "Calendar Statistics.pdf");
  if (!systemPrinter) {
    EXPECT_EQ(std::filesystem::path(offered[0]).filename(), "Sorvanta Reports.pdf");
  }
}

// The program reaches the printouts only through the module in its own library folder;
// in the build tree that is beside this test program.
TEST(PrintModule, LoadsFromTheProgramsFolderAndAnswers) {
  const platform::qt::PrintModule* module = platform::qt::LoadPrintModule();
  ASSERT_NE(module, nullptr) << kPrintModuleFile << " not loaded";
  EXPECT_EQ(platform::qt::LoadPrintModule(), module) << "loaded once";
  std::string name = "junk";
  module->defaultPrinterName(&name);
  EXPECT_EQ(name, QPrinterInfo::defaultPrinterName().toStdString());
  const std::unique_ptr<platform::Printer> printer(module->newPrinter(nullptr, "en"));
  EXPECT_NE(printer, nullptr);
}

TEST(ReportsDialogUi, Screenshot) {
  platform::qt::TemplateDialog dialog(nullptr, shell::ReportsTemplate());
  calendar::Settings settings;
  almanac::Location london;
  london.LatitudeText = "[51°30'N]";
  london.LongitudeText = "[000°10'W]";
  london.TimeZoneText = "+00.0";
  shell::ReportsDialog logic(dialog, shell::ReportOptions{}, true, nullptr);
  logic.SetUp(shell::ReportsDialogTexts(settings, london, "London, England", 1998));
  EXPECT_EQ(dialog.Text(shell::reports_ids::kYear), "1998 AD");
  EXPECT_TRUE(dialog.IsChecked(shell::reports_ids::kUtf8));
  dialog.SetChecked(shell::reports_ids::kUtf8, false);
  EXPECT_FALSE(logic.ChosenUtf8());
  EXPECT_TRUE(dialog.IsChecked(shell::reports_ids::kToDisk));
  EXPECT_FALSE(dialog.IsChecked(shell::reports_ids::kToPrinter));
  dialog.SetChecked(shell::reports_ids::kToPrinter, true);
  EXPECT_FALSE(dialog.IsChecked(shell::reports_ids::kToDisk)) << "the two outputs exclude each other";
  EXPECT_FALSE(logic.Chosen().ReportsToDisk);
  test::SaveScreenshot(dialog.grab(), "reports_dialog");
}

}  // namespace
