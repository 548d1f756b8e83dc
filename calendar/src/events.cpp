#include "calendar/events.h"

#include <vector>

#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "calendar/text_mark.h"
#include "resources/translate.h"

namespace calendar {
namespace {

constexpr int kUsa = 5;

}  // namespace

const char* SeasonName(int season, bool southern, int dstCountry) {
  static constexpr const char* kNorth[] = {TR_NOOP("Spring Begins"), TR_NOOP("Summer Begins"),
                                           TR_NOOP("Autumn Begins"), TR_NOOP("Winter Begins")};
  static constexpr const char* kSouth[] = {"Autumn Begins", "Winter Begins", "Spring Begins", "Summer Begins"};
  if (season == 2 && dstCountry == kUsa) return TR_NOOP("Fall Begins");
  return (southern ? kSouth : kNorth)[season & 3];
}

std::string SeasonText(int season, int hour, int minute, bool southern, int dstCountry, bool clock24Hour) {
  std::string time;
  if (clock24Hour) {
    time = TwoDigits(hour) + ":" + TwoDigits(minute);
  } else {
    int h = hour;
    const std::string suffix = ClockHour(false, h);
    time = std::to_string(h) + ":" + TwoDigits(minute) + suffix;
  }
  return resources::Fill(resources::TrC("event and its clock time", "%1 (%2)"),
                         {resources::Tr(SeasonName(season, southern, dstCountry)), time});
}

std::string EventsOfDate(int day, int month, int year, const EventContext& c) {
  const std::vector<DatedEvent> events = DayEvents(day, month, year, c);
  return events.empty() ? "" : events.front().text;
}

std::string FixedDateHeadline(int day, int month, int year, const EventContext& c) {
  const Settings& s = *c.settings;
  if (!s.ShowWorldwideEvents && !s.ShowSaints) return "";
  if (day == 29 && month == 2) return s.ShowWorldwideEvents ? resources::Tr("Leap Year Day") : "";
  const CalendarMode mode{false, false};
  int id = DayOfYear(day, month, year, mode);
  if (IsLeapYear(year, mode) && month > 2) --id;
  if (!c.fixedDateText) return "";
  const std::string text = c.fixedDateText(id);
  if (text.size() < 2) return "";
  const char flag = text.back();
  if ((flag == '0' && s.ShowWorldwideEvents) || (flag == '1' && s.ShowSaints))
    return resources::Tr(text.substr(0, text.size() - 2));  // the table holds the English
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
