#include "reports/report_text.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

#include "almanac/astro_data.h"
#include "calendar/text_helpers.h"
#include "resources/translate.h"

namespace reports::text {

std::string Spaces(int count) { return count > 0 ? std::string(static_cast<size_t>(count), ' ') : std::string(); }

int LengthToSecondBracket(std::string_view utf8) {
  size_t end = utf8.size();
  const size_t first = utf8.find(']');
  if (first != std::string_view::npos) {
    const size_t second = utf8.find(']', first + 1);
    if (second != std::string_view::npos) end = second + 1;
  }
  return CharacterCount(utf8.substr(0, end));
}

std::string Fit(std::string_view utf8, int width) {
  const std::string out =
      width < 0 ? std::string(utf8) : almanac::CutCharacters(std::string(utf8), static_cast<size_t>(width));
  return out + Spaces(width - CharacterCount(out));
}

std::string FitRight(std::string_view utf8, int width) {
  const std::string cut = Fit(utf8, std::min(width, CharacterCount(utf8)));
  return Spaces(width - CharacterCount(cut)) + cut;
}

std::string WeekdayColumn(int w) {
  using resources::TrC;
  switch (w) {
    case 0: return Fit(TrC("report weekday", "Sun"), 3);
    case 1: return Fit(TrC("report weekday", "Mon"), 3);
    case 2: return Fit(TrC("report weekday", "Tue"), 3);
    case 3: return Fit(TrC("report weekday", "Wed"), 3);
    case 4: return Fit(TrC("report weekday", "Thu"), 3);
    case 5: return Fit(TrC("report weekday", "Fri"), 3);
    case 6: return Fit(TrC("report weekday", "Sat"), 3);
  }
  return Spaces(3);
}

std::string MonthColumn(int m) {
  using resources::TrC;
  switch (m) {
    case 1: return Fit(TrC("report month", "Jan"), 3);
    case 2: return Fit(TrC("report month", "Feb"), 3);
    case 3: return Fit(TrC("report month", "Mar"), 3);
    case 4: return Fit(TrC("report month", "Apr"), 3);
    case 5: return Fit(TrC("report month", "May"), 3);
    case 6: return Fit(TrC("report month", "Jun"), 3);
    case 7: return Fit(TrC("report month", "Jul"), 3);
    case 8: return Fit(TrC("report month", "Aug"), 3);
    case 9: return Fit(TrC("report month", "Sep"), 3);
    case 10: return Fit(TrC("report month", "Oct"), 3);
    case 11: return Fit(TrC("report month", "Nov"), 3);
    case 12: return Fit(TrC("report month", "Dec"), 3);
  }
  return Spaces(3);
}

std::string WeekdayHead(int w) {
  using resources::TrC;
  switch (w) {
    case 0: return Fit(TrC("report weekday head", "Su"), 2);
    case 1: return Fit(TrC("report weekday head", "Mo"), 2);
    case 2: return Fit(TrC("report weekday head", "Tu"), 2);
    case 3: return Fit(TrC("report weekday head", "We"), 2);
    case 4: return Fit(TrC("report weekday head", "Th"), 2);
    case 5: return Fit(TrC("report weekday head", "Fr"), 2);
    case 6: return Fit(TrC("report weekday head", "Sa"), 2);
  }
  return Spaces(2);
}

std::string NotAvailable() {
  const std::string text = resources::TrC("report", "N/A");
  return Fit(text, std::min(4, CharacterCount(text)));
}

std::string LocationText(const std::string& name, const std::string& latitudeText, const std::string& longitudeText) {
  return resources::Fill(resources::TrC("report", "%1 at %2, %3"), {name, latitudeText, longitudeText});
}

std::string TimeZoneText(double zone) {
  const double magnitude = std::fabs(zone);
  // The whole hours and the first decimal of the magnitude; the small addition keeps a
  // zone such as 5.3 (stored as 5.29999...) at its written decimal.
  const long tenths = static_cast<long>(magnitude * 10 + 1e-7);
  std::string text = zone < 0 ? "(-" : "(+";
  if (zone >= 0 && zone < 10) text += "0";
  return text + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + ")";
}

std::string DaylightSavingLine(int dstMode, double zoneHours) {
  using resources::TrC;
  const std::string mode = dstMode == 0   ? TrC("daylight saving mode", "Automatic")
                           : dstMode == 1 ? TrC("daylight saving mode", "Manual")
                                          : TrC("daylight saving mode", "None");
  return "   " + resources::Fill(TrC("report", "Daylight Saving: %1; Time Zone: %2"), {mode, TimeZoneText(zoneHours)});
}

std::string RightAligned(int value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*d", width, value);
  return buffer;
}

std::string SunTimeCell(int hour, int minute) {
  if (hour == 88 || minute == 88) return Fit(" " + NotAvailable(), 5);
  return calendar::TwoDigits(hour) + ":" + calendar::TwoDigits(minute);
}

std::string TwilightCell(bool shown, int hour, int minute) {
  if (!shown) return Fit(" " + NotAvailable(), 7);
  return calendar::TwoDigits(hour) + ":" + calendar::TwoDigits(minute) + "  ";
}

std::string MoonTimeCell(char letter, int hour, int minute) {
  using resources::TrC;
  const std::string shown = letter == 'R'   ? TrC("moon cell: rise", "R")
                            : letter == 'T' ? TrC("moon cell: transit", "T")
                            : letter == 'S' ? TrC("moon cell: set", "S")
                                            : std::string(1, letter);
  const std::string cell = Fit(shown, 1) + ": ";
  if (hour == 88) return cell + "*****";
  return cell + calendar::TwoDigits(hour) + ":" + calendar::TwoDigits(minute);
}

}  // namespace reports::text
