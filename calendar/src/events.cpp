#include "calendar/events.h"

#include <vector>

#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"

namespace calendar {
namespace {

constexpr int kUsa = 5;

}  // namespace

std::string SeasonText(int season, int hour, int minute, bool southern, int dstCountry, bool clock24Hour) {
  static constexpr const char* kNorth[] = {"Spring Begins (", "Summer Begins (", "Autumn Begins (", "Winter Begins ("};
  static constexpr const char* kSouth[] = {"Autumn Begins (", "Winter Begins (", "Spring Begins (", "Summer Begins ("};
  std::string text = (southern ? kSouth : kNorth)[season & 3];
  if (season == 2 && dstCountry == kUsa) text = "Fall Begins (";
  if (clock24Hour) return text + TwoDigits(hour) + ":" + TwoDigits(minute) + ")";
  int h = hour;
  const std::string suffix = ClockHour(false, h);
  return text + std::to_string(h) + ":" + TwoDigits(minute) + suffix + ")";
}

std::string EventsOfDate(int day, int month, int year, const EventContext& c) {
  const std::vector<DatedEvent> events = DayEvents(day, month, year, c);
  return events.empty() ? "" : events.front().text;
}

std::string FixedDateHeadline(int day, int month, int year, const EventContext& c) {
  const Settings& s = *c.settings;
  if (!s.ShowWorldwideEvents && !s.ShowSaints) return "";
  if (day == 29 && month == 2) return s.ShowWorldwideEvents ? "Leap Year Day" : "";
  const CalendarMode mode{false, false};
  int id = DayOfYear(day, month, year, mode);
  if (IsLeapYear(year, mode) && month > 2) --id;
  if (!c.fixedDateText) return "";
  const std::string text = c.fixedDateText(id);
  if (text.size() < 2) return "";
  const char flag = text.back();
  if ((flag == '0' && s.ShowWorldwideEvents) || (flag == '1' && s.ShowSaints)) return text.substr(0, text.size() - 2);
  return "";
}

std::string DayHeadline(int day, int month, int year, const EventContext& c) {
  return HeadlineOf(DayEvents(day, month, year, c), day, month, year, c);
}

std::string HeadlineOf(const std::vector<DatedEvent>& events, int day, int month, int year, const EventContext& c) {
  if (!events.empty()) {
    std::string line = events.front().text;
    if (events.size() > 1) line += " (+" + std::to_string(events.size() - 1) + ")";
    return line;
  }
  return FixedDateHeadline(day, month, year, c);
}

std::string AllEventsLine(int day, int month, int year, const EventContext& c) {
  return AllEventsLineOf(DayEvents(day, month, year, c), day, month, year, c);
}

std::string AllEventsLineOf(const std::vector<DatedEvent>& events, int day, int month, int year,
                            const EventContext& c) {
  std::string line;
  for (const DatedEvent& e : events) line += (line.empty() ? "" : "; ") + e.text;
  return line.empty() ? FixedDateHeadline(day, month, year, c) : line;
}

}  // namespace calendar
