#include "almanac/events_list.h"

#include <algorithm>

#include "calendar/text_helpers.h"

namespace almanac {
namespace {

constexpr int kWorld = 8, kNewZealand = 10;

constexpr const char* kCountries[] = {"England", "Wales",  "Scotland", "N. Ireland", "Eire",       "U.S.A",
                                     "Europe",  "Canada", "World",    "Australia",  "New Zealand"};

constexpr const char* kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "Mon 01 Jan: New Year's Day"
std::string Cell(const EventEntry& e) { return EventDateText(e) + ": " + e.name; }

}  // namespace

std::vector<EventEntry> BuildEventsList(int year, const calendar::Settings& settings, const EventsPlace& place,
                                        const orbit::Api* api) {
  const calendar::EventContext context{&settings, place.latitudeDeg, place.timeZoneHours, api, nullptr};
  std::vector<EventEntry> list;
  for (const calendar::DatedEvent& e : calendar::YearEvents(year, context))
    list.push_back({e.day, e.month, e.weekday, e.kind, e.name, e.text, calendar::IsDayOff(e.kind)});
  return list;
}

std::string EventName(const EventEntry& e) { return e.name; }

std::string EventDateText(const EventEntry& e) {
  return std::string(kWeekdays[e.weekday]) + " " + calendar::TwoDigits(e.day) + " " + kMonths[e.month - 1];
}

std::string EventsCountry(int dstCountry) {
  return kCountries[dstCountry >= 0 && dstCountry <= kNewZealand ? dstCountry : kWorld];
}

std::string EventsTitle(int dstCountry, int year) {
  return "Events (" + EventsCountry(dstCountry) + "): " + std::to_string(year) + " AD";
}

LineRun TodaysRun(const std::vector<EventEntry>& entries, int listYear, const Today& today) {
  const int n = static_cast<int>(entries.size());
  if (listYear != today.year) return {n, n};
  int first = 0;
  while (first < n && (entries[first].month < today.month ||
                       (entries[first].month == today.month && entries[first].day < today.day)))
    ++first;
  int last = first;
  while (last < n && entries[last].month == entries[first].month && entries[last].day == entries[first].day) ++last;
  return {first, last};
}

std::vector<std::string> EventsReportLines(const std::vector<EventEntry>& entries, const std::string& title,
                                           bool indentReport) {
  const std::string indent = indentReport ? "      " : "";
  std::vector<std::string> lines;
  // Centred on the title without its " AD".
  const int titleLength = static_cast<int>(title.size()) - (title.size() >= 3 && title.ends_with(" AD") ? 3 : 0);
  lines.push_back(std::string((69 - titleLength) / 2 + (indentReport ? 6 : 0), ' ') + title);
  const size_t rows = (entries.size() + 1) / 2;
  size_t width = 36;  // the left column; a longer name widens it for every row
  for (size_t r = 0; r < rows; ++r) width = std::max(width, Cell(entries[r]).size() + 2);
  for (size_t r = 0; r < rows; ++r) {
    std::string line = indent + Cell(entries[r]);
    if (r + rows < entries.size()) line += std::string(width - Cell(entries[r]).size(), ' ') + Cell(entries[r + rows]);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace almanac
