#include "almanac/events_list.h"

#include <algorithm>

#include "calendar/text_helpers.h"
#include "calendar/text_mark.h"
#include "platform/printing.h"
#include "resources/translate.h"

namespace almanac {
namespace {

constexpr int kWorld = 8, kNewZealand = 10;

constexpr const char* kCountries[] = {TR_NOOP("England"), TR_NOOP("Wales"),      TR_NOOP("Scotland"),
                                     TR_NOOP("N. Ireland"), TR_NOOP("Eire"),    TR_NOOP("U.S.A"),
                                     TR_NOOP("Europe"),  TR_NOOP("Canada"),     TR_NOOP("World"),
                                     TR_NOOP("Australia"), TR_NOOP("New Zealand")};

// "Mon 01 Jan: New Year's Day"
std::string Cell(const EventEntry& e) {
  return resources::Fill(resources::TrC("events report cell", "%1: %2"), {EventDateText(e), e.name});
}

}  // namespace

std::vector<EventEntry> BuildEventsList(int year, const calendar::Settings& settings, const EventsPlace& place,
                                        const orbit::Api* api) {
  const calendar::EventContext context{&settings, place.latitudeDeg, place.timeZoneHours, api, nullptr};
  std::vector<EventEntry> list;
  for (const calendar::DatedEvent& e : calendar::YearEvents(year, context))
    list.push_back({e.day, e.month, e.weekday, e.kind, e.name, e.text, calendar::IsDayOff(e.kind), e.key});
  return list;
}

std::string EventName(const EventEntry& e) { return e.name; }

std::string EventDateText(const EventEntry& e) {
  // 0 = Monday here, 0 = Sunday for the names.
  return resources::Fill(resources::TrC("weekday day month", "%1 %2 %3"),
                         {calendar::WeekdayAbbrevText((e.weekday + 1) % 7), calendar::TwoDigits(e.day),
                          calendar::MonthAbbrevText(e.month)});
}

std::string EventsCountry(int dstCountry) {
  return resources::Tr(kCountries[dstCountry >= 0 && dstCountry <= kNewZealand ? dstCountry : kWorld]);
}

std::string EventsTitle(int dstCountry, int year) {
  return resources::Fill(resources::Tr("Events (%1): %2 AD"), {EventsCountry(dstCountry), std::to_string(year)});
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
  const int titleLength = platform::CharacterCount(title) - (title.size() >= 3 && title.ends_with(" AD") ? 3 : 0);
  lines.push_back(std::string((69 - titleLength) / 2 + (indentReport ? 6 : 0), ' ') + title);
  std::vector<std::string> cells;
  cells.reserve(entries.size());
  for (const EventEntry& e : entries) cells.push_back(Cell(e));
  const size_t rows = (cells.size() + 1) / 2;
  int width = 36;  // the left column; a longer name widens it for every row
  for (size_t r = 0; r < rows; ++r) width = std::max(width, platform::CharacterCount(cells[r]) + 2);
  for (size_t r = 0; r < rows; ++r) {
    std::string line = indent + cells[r];
    if (r + rows < cells.size())
      line += std::string(static_cast<size_t>(width - platform::CharacterCount(cells[r])), ' ') + cells[r + rows];
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace almanac
