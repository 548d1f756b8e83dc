#include "shell/events_window.h"

#include <algorithm>

#include "calendar/text_helpers.h"
#include "platform/accessible.h"
#include "platform/fonts.h"
#include "resources/translate.h"
#include "shell/month_colours.h"
#include "shell/month_view.h"

namespace shell {
namespace {

constexpr platform::Color kRed{255, 0, 0};
constexpr platform::Color kBlue{0, 0, 255};

}  // namespace

platform::Rect EventsWindowPlace(int mainX, int mainY, bool mainMinimized, bool moonPhasesOpen, int screenHeight) {
  const int margin = screenHeight > 600 ? 8 : 0;
  const int left = mainX + 291;
  const int tall = kEventsHeight + 2 * margin;
  // As high as the screen lets the list's full height stay on it.
  const int top = std::max(0, std::min(mainMinimized || moonPhasesOpen ? mainY : mainY - 72, screenHeight - tall));
  return {left, top, left + kEventsWidth, top + tall};
}

void PaintEvents(platform::Painter& p, const std::vector<almanac::EventEntry>& entries, int listYear,
                 const almanac::Today& today, int screenHeight, bool darkPalette) {
  const int margin = screenHeight > 600 ? 8 : 0;
  const almanac::LineRun run = almanac::TodaysRun(entries, listYear, today);
  // Under a dark palette the month view's dark set: its ground, text, weekend red and week blue.
  const MonthColours& dark = DarkMonthColours();
  const platform::Color text = darkPalette ? dark.text : platform::kBlack;
  const platform::Color red = darkPalette ? dark.weekend : kRed, blue = darkPalette ? dark.week : kBlue;
  if (darkPalette) {
    p.SetNoPen();
    p.SetBrush(dark.grid);
    p.Rectangle(0, 0, kEventsWidth, kEventsHeight + 2 * margin);
  }
  p.SetFont(platform::LabelFont());
  p.SetTextColor(text);
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    const almanac::EventEntry& e = entries[i];
    const bool inRun = i >= run.first && i < run.last;
    if (inRun && i == run.first) p.SetTextColor(blue);
    if (!inRun && e.holiday) p.SetTextColor(red);
    const int y = 13 * i + 5 + margin / 2;
    // An eclipse's line says what the place sees of it, where that fits before the dates.
    // The names are the holiday table's English; Tr leaves a text the almanac gave in the
    // user's language as it stands.
    const std::string line = resources::Tr(e.text), name = resources::Tr(e.name);
    const bool seen = e.kind == calendar::EventKind::Eclipse && p.TextWidth(line) < kEventsDateX - kEventsNameX - 4;
    p.TextOut(kEventsNameX, y, seen ? line : name);
    p.TextOut(kEventsDateX, y, almanac::EventDateText(e));
    if ((!inRun && e.holiday) || (inRun && i == run.last - 1)) p.SetTextColor(text);
  }
}

std::vector<std::string> EventsReading(const std::vector<almanac::EventEntry>& entries) {
  std::vector<std::string> lines;
  for (const almanac::EventEntry& e : entries) {
    // Read whole: "Christmas Day: Thursday 25 December".
    std::string line = platform::ReadingText(resources::Fill(resources::TrC("event, weekday, day, month", "%1: %2 %3 %4"),
                                                             {resources::Tr(e.text), NameOfWeekday((e.weekday + 1) % 7),
                                                              calendar::DayNumberText(e.day), NameOfMonth(e.month)}));
    if (e.holiday) line += ", " + resources::TrC("events reading", "holiday");
    lines.push_back(line);
  }
  return lines;
}

}  // namespace shell
