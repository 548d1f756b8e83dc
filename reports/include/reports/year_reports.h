#pragma once
// reports/: the three year reports as lines. Uses almanac/ and calendar/ for its input;
// never shell/, dialogs/ or window code (the configure fails if it links them).
//
// The three year reports as plain code: the calendar of the year with its
// events (CAL_yyyy.TXT), the Moon's phases of the year (LUN_yyyy.TXT) and the Sun and
// Moon rise/transit/set table of the shown month and the next (MMM_yyyy.TXT). Each
// generator writes its lines, in order, to a sink: the disk driver's file, a printed
// page or standard output. Nothing here opens a file or draws.

#include <string>
#include <string_view>
#include <vector>

#include "almanac/city_table.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"

namespace reports {

// Where the lines go: a file, a printed document or standard output. Lines are UTF-8
// without line ends; an empty line is a line too (a blank line of the file, one line
// height of the page).
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void Line(std::string_view text) = 0;
};

class VectorSink final : public LineSink {
 public:
  std::vector<std::string> lines;
  void Line(std::string_view t) override { lines.emplace_back(t); }
};

// The REPORTS dialog's two check boxes: "Indent Report" and "Show Azimuths".
struct ReportOptions {
  bool indent = false;
  bool azimuths = false;
};

// The place and rules a report is made for. The settings give DstCountry, DstMode,
// DstNotAutomatic, JulianCalendar, Clock24Hour, DateFormatMDY, WeekStartSunday,
// ApproxPhases and TwilightType; the location its texts, coordinates and zone; cityName
// is the location's name (the city table's or the user's own city file's first field).
struct ReportPlace {
  const calendar::Settings* settings;
  const almanac::Location* location;
  std::string cityName;
};

// The CAL report: two empty lines, six blocks of nine lines (a month pair with its week
// numbers and an empty line), then the events section of the country (its title, an
// empty line, then a row of two cells for each two events of the year), or with the
// Julian calendar one empty line. With
// the Julian calendar in the changeover year (1752, or 1582 for DstCountry 6) the report
// is not produced: no line at all.
void CalendarReport(const orbit::Api& api, const ReportPlace& place, int year, const ReportOptions& options,
                    LineSink& out);

// The LUN report: the header, every phase of the year in local clock time by the method's
// lunation walk (a separator before each new month), the footer.
void LunarReport(const orbit::Api& api, const ReportPlace& place, int year, const ReportOptions& options,
                 LineSink& out);

// The rise/set report of month (1-12) of year and the month after it (December is
// followed by January of year + 1), one line a day; with months, that many months from
// month under one header (the REPORTS dialog's file holds two; the command line writes a
// year in one run).
void RiseSetReport(const orbit::Api& api, const ReportPlace& place, int month, int year,
                   const ReportOptions& options, LineSink& out, int months = 2);

// "CAL_1997.TXT", "LUN_1997.TXT", "JAN_1997.TXT" (the month's three upper-case letters);
// the year with leading zeros to four digits ("CAL_0998.TXT").
std::string CalendarReportName(int year);
std::string LunarReportName(int year);
std::string RiseSetReportName(int month, int year);

// A report's lines as the file's bytes. By default the program's file form: Windows-1252
// (the degree sign 0xB0) with CR LF after each line. With utf8, or when a line holds a
// character that Windows-1252 has no byte for (a city name in Greek, say), the whole
// file is UTF-8 with LF after each line instead: one file never mixes the two. A
// malformed UTF-8 sequence of a line becomes '?' in either form.
std::string FileBytes(const std::vector<std::string>& lines, bool utf8 = false);
// Whether the lines hold a character without a Windows-1252 byte (FileBytes then writes UTF-8).
bool NeedsUtf8(const std::vector<std::string>& lines);

}  // namespace reports
