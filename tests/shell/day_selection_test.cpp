// The keyboard's day: its moves by day, week, month and year within the program's range,
// the cell it stands in, and what each key does.

#include "shell/day_selection.h"

#include <gtest/gtest.h>

#include "shell/command_ids.h"
#include "shell/month_keys.h"
#include "shell/window_table.h"

namespace {

using shell::CellDate;
using shell::DayStep;

std::string Text(const CellDate& d) {
  return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

TEST(DaySelection, MovesAcrossMonthsYearsAndTheRangesEnds) {
  calendar::Settings gregorian{};
  calendar::Settings julian{};
  julian.JulianCalendar = true;
  calendar::Settings julianEurope = julian;
  julianEurope.DstCountry = 6;
  struct Row {
    const char* note;
    const calendar::Settings* settings;
    CellDate from;
    DayStep step;
    int by;
    CellDate to;
  };
  const Row rows[] = {
      {"a day across a month end", &gregorian, {30, 11, 2009}, DayStep::Day, +1, {1, 12, 2009}},
      {"a day back across a year end", &gregorian, {1, 1, 2010}, DayStep::Day, -1, {31, 12, 2009}},
      {"a week across a month end", &gregorian, {28, 2, 2009}, DayStep::Week, +1, {7, 3, 2009}},
      {"a week back into a leap February", &gregorian, {4, 3, 2008}, DayStep::Week, -1, {26, 2, 2008}},
      {"a week across a year end", &gregorian, {28, 12, 2009}, DayStep::Week, +1, {4, 1, 2010}},
      {"a month from the 31st: February's last day", &gregorian, {31, 1, 2009}, DayStep::Month, +1, {28, 2, 2009}},
      {"a month from the 31st in a leap year", &gregorian, {31, 1, 2008}, DayStep::Month, +1, {29, 2, 2008}},
      {"a month back across a year end", &gregorian, {15, 1, 2010}, DayStep::Month, -1, {15, 12, 2009}},
      {"a year from 29 February", &gregorian, {29, 2, 2008}, DayStep::Year, +1, {28, 2, 2009}},
      {"1900 is no Gregorian leap year", &gregorian, {28, 2, 1900}, DayStep::Day, +1, {1, 3, 1900}},
      {"the first day stays", &gregorian, {1, 1, 1753}, DayStep::Day, -1, {1, 1, 1753}},
      {"a week before the first day stops there", &gregorian, {3, 1, 1753}, DayStep::Week, -1, {1, 1, 1753}},
      {"Page Up in the first month: its first day", &gregorian, {17, 1, 1753}, DayStep::Month, -1, {1, 1, 1753}},
      {"a year before the first year: the first day", &gregorian, {17, 6, 1753}, DayStep::Year, -1, {1, 1, 1753}},
      {"the last day stays", &gregorian, {31, 12, 2153}, DayStep::Day, +1, {31, 12, 2153}},
      {"a month after the last: the last day", &gregorian, {10, 12, 2153}, DayStep::Month, +1, {31, 12, 2153}},
      {"Europe's range starts in 1583", [] { static calendar::Settings s{}; s.DstCountry = 6; return &s; }(),
       {1, 1, 1583}, DayStep::Day, -1, {1, 1, 1583}},
      {"1700 is a Julian leap year", &julian, {28, 2, 1700}, DayStep::Day, +1, {29, 2, 1700}},
      {"the Julian calendar ends with August 1752", &julian, {31, 8, 1752}, DayStep::Day, +1, {31, 8, 1752}},
      {"a month into the Julian end: its last day", &julian, {20, 7, 1752}, DayStep::Month, +2, {31, 8, 1752}},
      {"Europe's Julian calendar ends with September 1582", &julianEurope, {30, 9, 1582}, DayStep::Week, +1,
       {30, 9, 1582}},
      {"the Julian range starts in year 1", &julian, {1, 1, 1}, DayStep::Month, -1, {1, 1, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(Text(shell::MovedDay(row.from, row.step, row.by, *row.settings)), Text(row.to));
  }
}

TEST(DaySelection, CellOfDayIsTheCellThatHoldsIt) {
  // Every day of every month of a few years, both week starts: the grid's cell of the
  // day gives the day back.
  for (const bool sundayFirst : {false, true}) {
    calendar::Settings s{};
    s.WeekStartSunday = sundayFirst;
    for (const int year : {1753, 1999, 2008, 2009, 2026, 2153}) {
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
          const CellDate d = shell::DayInMonth(day, month, year, s);
          if (d.day != day) break;  // past the month's end
          const shell::CellPlace cell = shell::CellOfDay(d, s);
          ASSERT_GE(cell.row, 1);
          ASSERT_LE(cell.row, 6);
          const CellDate back = shell::DayOfCell(cell.row, cell.column, month, year, s);
          ASSERT_EQ(Text(back), Text(d)) << "week from Sunday " << sundayFirst;
        }
      }
    }
  }
}

TEST(DaySelection, DayInMonthKeepsTheDayWhereItCan) {
  const calendar::Settings s{};
  EXPECT_EQ(Text(shell::DayInMonth(31, 4, 2009, s)), "30.4.2009");
  EXPECT_EQ(Text(shell::DayInMonth(17, 3, 2009, s)), "17.3.2009");
  EXPECT_EQ(Text(shell::ClampedDay({5, 5, 1700}, s)), "1.1.1753") << "before the range";
  EXPECT_EQ(Text(shell::ClampedDay({5, 5, 2200}, s)), "31.12.2153") << "after it";
}

TEST(MonthKeyAction, KeysAndTheirActions) {
  using platform::KeyEvent;
  using platform::KeyName;
  using shell::KeyAction;
  struct Row {
    const char* note;
    KeyEvent key;
    KeyAction::Kind kind;
    DayStep step;
    int by;
    int command;
  };
  const Row rows[] = {
      {"left: a day back", {KeyName::Left}, KeyAction::Move, DayStep::Day, -1, 0},
      {"right: a day on", {KeyName::Right}, KeyAction::Move, DayStep::Day, +1, 0},
      {"up: a week back", {KeyName::Up}, KeyAction::Move, DayStep::Week, -1, 0},
      {"down: a week on", {KeyName::Down}, KeyAction::Move, DayStep::Week, +1, 0},
      {"page up: a month back", {KeyName::PageUp}, KeyAction::Move, DayStep::Month, -1, 0},
      {"page down: a month on", {KeyName::PageDown}, KeyAction::Move, DayStep::Month, +1, 0},
      {"control page up: a year back", {KeyName::PageUp, 0, false, true}, KeyAction::Move, DayStep::Year, -1, 0},
      {"control page down: a year on", {KeyName::PageDown, 0, false, true}, KeyAction::Move, DayStep::Year, +1, 0},
      {"home: today", {KeyName::Home}, KeyAction::Today, DayStep::Day, 0, 0},
      {"return: astronomical data", {KeyName::Return}, KeyAction::Command, DayStep::Day, 0, shell::ids::kDayAstroData},
      {"shift return: on this day", {KeyName::Return, 0, true}, KeyAction::Command, DayStep::Day, 0,
       shell::ids::kDayOnThisDay},
      {"space: the day's Sun", {KeyName::Space}, KeyAction::Command, DayStep::Day, 0, shell::ids::kDaySunBands},
      {"control space: the day's Moon", {KeyName::Space, 0, false, true}, KeyAction::Command, DayStep::Day, 0,
       shell::ids::kDayMoonBands},
      {"menu: the day's menu", {KeyName::Menu}, KeyAction::DayMenu, DayStep::Day, 0, 0},
      {"control M: moon data", {KeyName::Letter, 'M', false, true}, KeyAction::Command, DayStep::Day, 0,
       shell::kMoonDataHandler},
      {"control S: statistics", {KeyName::Letter, 'S', false, true}, KeyAction::Command, DayStep::Day, 0,
       shell::ids::kDayStatistics},
      {"control shift S: the statistics' start", {KeyName::Letter, 'S', true, true}, KeyAction::Command,
       DayStep::Day, 0, shell::ids::kDayStatisticsStart},
      {"a letter alone does nothing", {KeyName::Letter, 'M'}, KeyAction::None, DayStep::Day, 0, 0},
      {"Alt belongs to the window manager", {KeyName::Left, 0, false, false, true}, KeyAction::None, DayStep::Day,
       0, 0},
      {"control arrows do nothing", {KeyName::Up, 0, false, true}, KeyAction::None, DayStep::Day, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const KeyAction a = shell::MonthKeyAction(row.key);
    EXPECT_EQ(a.kind, row.kind);
    if (a.kind == KeyAction::Move) {
      EXPECT_EQ(a.step, row.step);
      EXPECT_EQ(a.by, row.by);
    }
    EXPECT_EQ(a.command, row.command);
  }
  // Every key a day item shows leads to that item.
  for (const platform::MenuItem& item : shell::DayMenuItems()) {
    if (item.separator) continue;
    const std::string key = item.text.substr(item.text.find('\t') + 1);
    KeyEvent k{KeyName::Letter};
    k.shift = key.find("Shift+") != std::string::npos;
    k.control = key.find("Ctrl+") != std::string::npos;
    const std::string base = key.substr(key.rfind('+') == std::string::npos ? 0 : key.rfind('+') + 1);
    if (base == "Return") k.key = KeyName::Return;
    else if (base == "Space") k.key = KeyName::Space;
    else k.letter = base[0];
    EXPECT_EQ(shell::MonthKeyAction(k).command, item.id) << item.text;
  }
}

}  // namespace
