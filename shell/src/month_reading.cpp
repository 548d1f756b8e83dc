#include "shell/month_reading.h"

#include "almanac/eclipse_views.h"
#include "almanac/moon_phase_list.h"
#include "calendar/events.h"
#include "calendar/text_helpers.h"
#include "resources/translate.h"
#include "shell/month_zones.h"

#include <cctype>

namespace shell {

using resources::Fill;
using resources::Tr;
using resources::TrC;

std::string DayCellName(const CellDate& day, int weekday, const std::string& headline, int phaseKind, bool today) {
  const std::string phases[] = {TrC("day cell", "new moon"), TrC("day cell", "first quarter"),
                                TrC("day cell", "full moon"), TrC("day cell", "last quarter")};
  // The whole date as one pattern: the languages order and punctuate it differently.
  std::string name = Fill(TrC("weekday, day, month, year", "%1 %2 %3 %4"),
                          {NameOfWeekday((weekday + 1) % 7), calendar::DayNumberText(day.day), NameOfMonth(day.month),
                           YearText(day.year)});  // the weekday counts from Sunday
  if (!headline.empty()) name += ", " + headline;
  if (phaseKind >= 0 && phaseKind <= 3) name += ", " + phases[phaseKind];
  if (today) name += ", " + TrC("day cell", "today");
  return name;
}

BandTexts BandTextsOf(const MonthViewState& st) {
  if (st.held != nullptr) return {st.held->dateBand, st.held->sunBand, st.held->eventBand};
  const calendar::Settings& s = *st.settings;
  BandTexts texts{DateBandText(s, st.now), SunBandText(s, *st.location, st.sun), ""};
  if (st.nextEvent != nullptr) {
    texts.event = *st.nextEvent;
  } else if (s.AstroWatch) {
    texts.event = ShownAstroWatchText(st);
  } else {
    const calendar::EventContext events{&s, st.location->Latitude, st.location->TimeZoneHours, st.api,
                                        st.fixedDateText};
    texts.event = almanac::DayHeadlineAt(st.now.day, st.now.month, st.now.year, events, *st.location);
  }
  return texts;
}

namespace {

platform::Rect RectOf(const Zone& z) { return {z.left, z.top, z.right + 1, z.bottom + 1}; }

}  // namespace

platform::AccessibleWindow ReadMonthView(const MonthViewState& st, const CellDate& selected) {
  using platform::AccessiblePart;
  using platform::AccessibleRole;
  const calendar::Settings& s = *st.settings;
  platform::AccessibleWindow out;
  const BandTexts texts = BandTextsOf(st);
  out.bands = {
      {AccessibleRole::Label, texts.date, TrC("band", "Date"), kDateBand},
      {AccessibleRole::Label, texts.sun, s.AstroWatch ? TrC("band", "Sun") : TrC("band", "Sunrise and sunset"), kSunBand},
      {AccessibleRole::Label, texts.event, TrC("band", "Event"), kEventBand},
  };

  platform::AccessibleTable& table = out.month;
  const int month = st.displayedMonth, year = st.displayedYear;
  table.name = NameOfMonth(month) + " " + YearText(year);
  table.rows = grid::kRows;
  table.columns = grid::kColumns;
  const Zone first = CellZone(1, 1), last = CellZone(grid::kRows, grid::kColumns);
  table.place = {first.left, first.top, last.right + 1, last.bottom + 1};
  for (int c = 0; c < 7; ++c) {
    const int mondayBased = s.WeekStartSunday ? (c + 6) % 7 : c;
    table.columnHeaders.push_back(NameOfWeekday((mondayBased + 1) % 7));
  }

  // The phases of the three months the grid shows, looked up by date.
  const auto phasesOf = [&](int m, int y) {
    return s.ShowMoonPhases && MonthAllowed(m, y, s) ? almanac::MonthMoonPhases(*st.api, s, *st.location, m, y)
                                                      : almanac::MoonPhaseList{};
  };
  const almanac::MoonPhaseList lists[] = {phasesOf(month == 1 ? 12 : month - 1, month == 1 ? year - 1 : year),
                                          phasesOf(month, year),
                                          phasesOf(month == 12 ? 1 : month + 1, month == 12 ? year + 1 : year)};
  const auto phaseOn = [&](const CellDate& d) {
    for (const almanac::MoonPhaseList& list : lists)
      if (list.month == d.month && list.year == d.year)
        for (const almanac::MoonPhase& phase : list.phases)
          if (phase.day == d.day) return phase.kind;
    return -1;
  };
  const calendar::EventContext events{&s, st.location->Latitude, st.location->TimeZoneHours, st.api,
                                      st.fixedDateText};
  for (int r = 1; r <= grid::kRows; ++r) {
    for (int c = 1; c <= grid::kColumns; ++c) {
      AccessiblePart cell{AccessibleRole::Cell, "", "", RectOf(CellZone(r, c))};
      const CellDate d = DayOfCell(r, c, month, year, s);
      const bool outside = d.month != month || d.year != year;
      if (d.day == kForbiddenCell) {
        cell.enabled = false;  // the Gregorian days after the Julian calendar's end: no day to hold
      } else {
        const int mondayBased = s.WeekStartSunday ? (c + 5) % 7 : c - 1;
        cell.name = DayCellName(d, mondayBased, HeldEventText(d, s, events, *st.location), phaseOn(d),
                                d.day == st.now.day && d.month == st.now.month && d.year == st.now.year);
        if (outside) cell.description = Tr("from another month");
        cell.enabled = !outside;
      }
      if (d.day == selected.day && d.month == selected.month && d.year == selected.year && !outside)
        table.current = static_cast<int>(table.cells.size());
      table.cells.push_back(std::move(cell));
    }
  }
  return out;
}

namespace {

// A menu item's text as a name: no mnemonic mark, no dots, no padding.
std::string PlainName(std::string text) {
  std::erase(text, '&');
  while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
  return text;
}

}  // namespace

ToolTexts ToolbarButtonTexts(int command, std::span<const WindowUnit> windows) {
  if (command == ids::kCmdHelp) return {TrC("toolbar", "Help"), TrC("toolbar", "Help (F1)")};
  if (command == ids::kCmdHelpMode) return {TrC("toolbar", "Context help"), TrC("toolbar", "Context help (Shift+F1)")};
  const WindowUnit* unit = FindWindowOfCommand(windows, command);
  if (unit == nullptr) return {};
  // The window table's menu texts are the catalogue's (marked where the table stands).
  ToolTexts texts{PlainName(Tr(unit->menuText)), ""};
  if (!texts.name.empty()) texts.name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(texts.name[0])));
  texts.tooltip = texts.name;
  if (unit->functionKey != 0) texts.tooltip += " (F" + std::to_string(unit->functionKey) + ")";
  return texts;
}

std::vector<platform::AccessiblePart> ReadToolbar(const dialogs::Toolbar& toolbar, std::span<const WindowUnit> windows) {
  std::vector<platform::AccessiblePart> buttons;
  for (const dialogs::Toolbar::Tool& tool : toolbar.Tools()) {
    if (tool.separator) continue;
    const ToolTexts texts = ToolbarButtonTexts(tool.command, windows);
    buttons.push_back({platform::AccessibleRole::Button, texts.name, texts.tooltip,
                       {tool.rect.left, tool.rect.top, tool.rect.right + 1, tool.rect.bottom + 1}, tool.enabled,
                       tool.command});
  }
  return buttons;
}

}  // namespace shell
