#include "reports/report_text.h"

#include <cmath>
#include <cstdio>

#include "calendar/text_helpers.h"

namespace reports::text {

std::string Spaces(int count) { return count > 0 ? std::string(static_cast<size_t>(count), ' ') : std::string(); }

int CharacterCount(std::string_view utf8) {
  int count = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // continuation bytes do not count
  return count;
}

int LengthToSecondBracket(std::string_view utf8) {
  size_t end = utf8.size();
  const size_t first = utf8.find(']');
  if (first != std::string_view::npos) {
    const size_t second = utf8.find(']', first + 1);
    if (second != std::string_view::npos) end = second + 1;
  }
  return CharacterCount(utf8.substr(0, end));
}

std::string LocationText(const std::string& name, const std::string& latitudeText, const std::string& longitudeText) {
  return name + " at " + latitudeText + ", " + longitudeText;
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
  static constexpr const char* kModes[] = {"Automatic; Time Zone: (", "Manual; Time Zone: (", "None; Time Zone: ("};
  const char* mode = dstMode >= 0 && dstMode <= 2 ? kModes[dstMode] : kModes[2];
  return std::string("   Daylight Saving: ") + mode + TimeZoneText(zoneHours).substr(1);
}

std::string RightAligned(int value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*d", width, value);
  return buffer;
}

std::string SunTimeCell(int hour, int minute) {
  if (hour == 88 || minute == 88) return " N/A ";
  return calendar::TwoDigits(hour) + ":" + calendar::TwoDigits(minute);
}

std::string TwilightCell(bool shown, int hour, int minute) {
  if (!shown) return " N/A   ";
  return calendar::TwoDigits(hour) + ":" + calendar::TwoDigits(minute) + "  ";
}

std::string MoonTimeCell(char letter, int hour, int minute) {
  std::string cell{letter, ':', ' '};
  if (hour == 88) return cell + "*****";
  return cell + calendar::TwoDigits(hour) + ":" + calendar::TwoDigits(minute);
}

}  // namespace reports::text
