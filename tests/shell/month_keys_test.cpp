// The month view by keyboard through the desk: the selected day and the month it shows,
// the windows and bands of the day, its menu; and the view as a screen reader reads it.

#include "shell/month_keys.h"

#include <gtest/gtest.h>

#include "desk_fixture.h"
#include "platform/fake/recording_painter.h"
#include "resources/translate.h"
#include "shell/month_reading.h"

namespace {

using platform::KeyEvent;
using platform::KeyName;
using platform::fake::ScriptedDialog;

class MonthKeysTest : public test::DeskTest {
 protected:
  void Key(KeyName key, bool shift = false, bool control = false, char letter = 0) {
    desk->OnKey(KeyEvent{key, letter, shift, control, false});
  }
  std::string Selected() {
    const shell::CellDate& d = desk->SelectedDay();
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
  }
  std::string Shown() const { return std::to_string(host.Month()) + "." + std::to_string(host.Year()); }
};

TEST_F(MonthKeysTest, ArrowsAndPagesMoveTheDayAndTheMonthFollows) {
  EXPECT_EQ(Selected(), "15.1.1997") << "today at the start";
  EXPECT_FALSE(desk->FocusMarkShown()) << "no mark before a key";
  Key(KeyName::Down);
  Key(KeyName::Down);
  EXPECT_EQ(Selected(), "29.1.1997");
  EXPECT_TRUE(desk->FocusMarkShown());
  Key(KeyName::Right);
  Key(KeyName::Right);
  Key(KeyName::Right);
  EXPECT_EQ(Selected(), "1.2.1997");
  EXPECT_EQ(Shown(), "2.1997") << "across the month's end the view follows";
  Key(KeyName::PageDown, false, true);
  EXPECT_EQ(Selected(), "1.2.1998");
  EXPECT_EQ(Shown(), "2.1998");
  Key(KeyName::Left);
  EXPECT_EQ(Shown(), "1.1998");
  Key(KeyName::Home);
  EXPECT_EQ(Selected(), "15.1.1997");
  EXPECT_EQ(Shown(), "1.1997");
  EXPECT_GT(host.focusMoves, 0) << "the screen reader is told";

  // The first month of the range: Page Up goes to its first day and no further.
  host.SetYearRange(1753, 2153, 5, 1753);
  host.SetMonth(1);
  EXPECT_EQ(Selected(), "15.1.1753") << "the day follows the scroll bars";
  Key(KeyName::PageUp);
  EXPECT_EQ(Selected(), "1.1.1753");
  EXPECT_EQ(Shown(), "1.1753");
  host.log.clear();
  Key(KeyName::PageUp);
  EXPECT_EQ(Selected(), "1.1.1753");
  EXPECT_TRUE(test::Logged(host, "beep")) << "nothing moved";
}

TEST_F(MonthKeysTest, ReturnAndTheDaysItemsOpenTheSelectedDay) {
  desk->Window().SetInternalClock(8, 0);
  Key(KeyName::Left);
  Key(KeyName::Return);
  ASSERT_TRUE(host.lastDialog);
  EXPECT_EQ(host.lastDialog->name, "ASTRO_DETAILS");
  EXPECT_EQ(host.lastDialog->Text(8000), "Tuesday, 14 January, 1997 AD at 8:00 am") << "at the internal clock";
  EXPECT_FALSE(desk->Window().HeldDateActive());

  host.dialogScripts["HISTORY"] = [](ScriptedDialog& d) { d.Press(1); };
  Key(KeyName::Return, true);
  EXPECT_EQ(host.lastDialog->name, "HISTORY");
  EXPECT_EQ(host.lastDialog->Text(810), "14 January");

  // The statistics from a start chosen by keyboard to the selected day.
  host.dialogScripts["TWODATE"] = [](ScriptedDialog& d) { d.Press(1); };
  Key(KeyName::Letter, true, true, 'S');
  EXPECT_EQ(host.lastDialog->Text(100), "Tuesday, 14 January, 1997");
  Key(KeyName::Down);
  Key(KeyName::Letter, false, true, 'S');
  EXPECT_EQ(host.lastDialog->name, "STATISTICS");
  EXPECT_EQ(host.lastDialog->Text(15000), "Start Date: Tuesday, 14 January 1997");
  EXPECT_NE(host.lastDialog->Text(15002).find("1 Week, 0 Days"), std::string::npos) << host.lastDialog->Text(15002);

  Key(KeyName::Letter, false, true, 'M');
  EXPECT_EQ(host.lastDialog->name, "BORDLGDIALOG");

  // The Menu key: the day's items at its cell; the one chosen runs.
  host.menuChoices.push_back(shell::ids::kDayAstroData);
  Key(KeyName::Menu);
  EXPECT_EQ(host.lastMenu.size(), shell::DayMenuItems().size());
  EXPECT_EQ(host.lastDialog->name, "ASTRO_DETAILS");
  EXPECT_EQ(host.lastDialog->Text(8000), "Tuesday, 21 January, 1997 AD at 8:00 am");
}

TEST_F(MonthKeysTest, SpaceHoldsTheDayWhileTheArrowsMoveItAndEscapeLetsGo) {
  Key(KeyName::Space);
  ASSERT_TRUE(desk->Held());
  EXPECT_EQ(desk->Held()->dateBand.rfind("Wed, 15 Jan, 1997", 0), 0u) << desk->Held()->dateBand;
  EXPECT_EQ(desk->Held()->sunBand.rfind("Sr: ", 0), 0u) << desk->Held()->sunBand;
  Key(KeyName::Right);
  ASSERT_TRUE(desk->Held());
  EXPECT_EQ(desk->Held()->dateBand.rfind("Thu, 16 Jan, 1997", 0), 0u) << "the bands follow the day";
  desk->OnEscape();
  EXPECT_FALSE(desk->Held());
  EXPECT_FALSE(host.minimized) << "the first Escape only lets the day go";
  Key(KeyName::Space, false, true);
  ASSERT_TRUE(desk->Held());
  EXPECT_EQ(desk->Held()->sunBand.find("Sr: "), std::string::npos) << "the Moon's rise and set";
  Key(KeyName::Space, false, true);
  EXPECT_FALSE(desk->Held()) << "the same key lets go";
}

TEST_F(MonthKeysTest, TheReadingNamesEveryDayAndFollowsTheSelection) {
  // Thursday 24 December 2026: Christmas Eve and a full moon.
  host.SetYearRange(1753, 2153, 5, 2026);
  host.SetMonth(12);
  const platform::AccessibleWindow reading = desk->Reading();
  const platform::AccessibleTable& month = reading.month;
  EXPECT_EQ(month.name, "December 2026");
  ASSERT_EQ(month.cells.size(), 42u);
  EXPECT_EQ(month.columnHeaders.front(), "Monday");
  ASSERT_GE(month.current, 0);
  EXPECT_EQ(month.cells[month.current].name.rfind("Tuesday 15 December 2026", 0), 0u) << "the day followed the month";
  const shell::CellPlace eve = shell::CellOfDay({24, 12, 2026}, desk->Settings());
  const platform::AccessiblePart& cell = month.cells[(eve.row - 1) * 7 + eve.column - 1];
  // The event's own words may grow ("Christmas Eve, vigil of ..."); date first, phase last.
  EXPECT_EQ(cell.name.rfind("Thursday 24 December 2026, Christmas Eve", 0), 0u) << cell.name;
  EXPECT_TRUE(cell.name.ends_with(", full moon")) << cell.name;
  const platform::Rect zone = cell.place;
  EXPECT_EQ(shell::HitZone(zone.left, zone.top).row, eve.row) << "the cell's place is its hit zone";
  EXPECT_EQ(shell::HitZone(zone.right - 1, zone.bottom - 1).column, eve.column);
  EXPECT_FALSE(month.cells.front().enabled) << "30 November is another month's";

  ASSERT_EQ(reading.bands.size(), 3u);
  EXPECT_EQ(reading.bands[0].name.rfind("Wed, 15 Jan, 1997", 0), 0u) << reading.bands[0].name;
  EXPECT_EQ(reading.bands[1].name.rfind("[51", 0), 0u) << reading.bands[1].name;

  const auto button = std::find_if(reading.toolbar.begin(), reading.toolbar.end(),
                                   [](const platform::AccessiblePart& b) { return b.command == shell::ids::kCmdMoonPhases; });
  ASSERT_NE(button, reading.toolbar.end());
  EXPECT_EQ(button->name, "Moon phases");
  EXPECT_EQ(button->description, "Moon phases (F2)");
  EXPECT_EQ(reading.toolbar.size(), 11u) << "every button, no separator";

  // The Julian calendar's last month: its grid's Gregorian days after 2 September are no
  // days to read.
  desk->Settings().JulianCalendar = true;
  host.SetYearRange(1, 1752, 5, 1752);
  host.SetMonth(8);
  const platform::AccessibleTable julian = desk->Reading().month;
  EXPECT_EQ(julian.cells[40].name, "") << "row 6, column 6";
  EXPECT_FALSE(julian.cells[40].enabled);
  EXPECT_EQ(julian.cells[37].name.rfind("Wednesday 2 September 1752", 0), 0u) << julian.cells[37].name;
  desk->Settings().JulianCalendar = false;

  // Today's cell says so; the held bands are read as they show.
  host.SetYearRange(1753, 2153, 5, 1997);
  host.SetMonth(1);
  Key(KeyName::Space);
  const platform::AccessibleWindow held = desk->Reading();
  const std::string& today = held.month.cells[held.month.current].name;
  EXPECT_EQ(today.rfind("Wednesday 15 January 1997, ", 0), 0u) << today;
  EXPECT_TRUE(today.ends_with(", first quarter, today")) << "the phase of 15 January 1997, then today: " << today;
  EXPECT_EQ(held.bands[1].name, desk->Held()->sunBand);
}

// The reading in German and French: the table's name and headers, a day cell, the bands'
// names and the toolbar's help button, as a screen reader would speak them.
TEST_F(MonthKeysTest, TheReadingInGermanAndFrench) {
  struct Row {
    const char* language;
    const char* table;
    const char* monday;
    const char* tuesday15;  // the selected day's cell, from its start
    const char* dateBandName;
    const char* help;
    const char* helpTooltip;
  };
  const Row rows[] = {
      {"de", "Dezember 2026", "Montag", "Dienstag, 15. Dezember 2026", "Datum", "Hilfe", "Hilfe (F1)"},
      {"fr", "d\u00E9cembre 2026", "lundi", "mardi 15 d\u00E9cembre 2026", "Date", "Aide", "Aide (F1)"},
  };
  host.SetYearRange(1753, 2153, 5, 2026);
  host.SetMonth(12);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    const resources::ScopedLanguage language(row.language);
    const platform::AccessibleWindow reading = desk->Reading();
    EXPECT_EQ(reading.month.name, row.table);
    ASSERT_EQ(reading.month.columnHeaders.size(), 7u);
    EXPECT_EQ(reading.month.columnHeaders.front(), row.monday);
    ASSERT_GE(reading.month.current, 0);
    const std::string& cell = reading.month.cells[reading.month.current].name;
    EXPECT_EQ(cell.rfind(row.tuesday15, 0), 0u) << cell;
    ASSERT_EQ(reading.bands.size(), 3u);
    EXPECT_EQ(reading.bands[0].description, row.dateBandName);
    const auto help = std::find_if(reading.toolbar.begin(), reading.toolbar.end(),
                                   [](const platform::AccessiblePart& b) { return b.command == shell::ids::kCmdHelp; });
    ASSERT_NE(help, reading.toolbar.end());
    EXPECT_EQ(help->name, row.help);
    EXPECT_EQ(help->description, row.helpTooltip);
  }
}

TEST(DayCellName, PartsInOrder) {
  EXPECT_EQ(shell::DayCellName({24, 12, 2026}, 3, "Christmas Eve", 2, true),
            "Thursday 24 December 2026, Christmas Eve, full moon, today");
  EXPECT_EQ(shell::DayCellName({1, 1, 47}, 6, "", -1, false), "Sunday 1 January 47 AD");
  EXPECT_EQ(shell::DayCellName({7, 3, 2009}, 5, "", 0, false), "Saturday 7 March 2009, new moon");
}

// The whole date is one pattern per language: German puts a comma after the weekday and a
// point after the day, French writes the names in lower case; the phase and "today" follow.
TEST(DayCellName, EachLanguagesOrderAndNames) {
  struct Row {
    const char* note;
    const char* language;
    shell::CellDate day;
    int weekday, phase;
    bool today;
    const char* name;
  };
  const Row rows[] = {
      {"German order, full moon, today", "de", {24, 12, 2026}, 3, 2, true, "Donnerstag, 24. Dezember 2026, Vollmond, heute"},
      {"French order, full moon, today", "fr", {24, 12, 2026}, 3, 2, true, "jeudi 24 d\u00E9cembre 2026, pleine lune, aujourd'hui"},
      {"German era of an early year", "de", {1, 1, 47}, 6, -1, false, "Sonntag, 1. Januar 47 n. Chr."},
      {"French year 0 is 1 BC", "fr", {1, 3, 0}, 5, 0, false, "samedi 1er mars 1 av. J.-C., nouvelle lune"},
      {"German first quarter, umlaut month", "de", {7, 3, 2009}, 5, 1, false, "Samstag, 7. M\u00E4rz 2009, erstes Viertel"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const resources::ScopedLanguage language(row.language);
    EXPECT_EQ(shell::DayCellName(row.day, row.weekday, "", row.phase, row.today), row.name);
  }
  EXPECT_EQ(shell::DayCellName({24, 12, 2026}, 3, "", 2, true), "Thursday 24 December 2026, full moon, today")
      << "the language is put back after the scope";
}

}  // namespace
