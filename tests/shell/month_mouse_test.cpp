// The month view's mouse through the desk: held days and their bands, the modifiers that
// open a window for a day, the two-date start, the title's menu and the bands' clicks.

#include "shell/month_mouse.h"

#include <gtest/gtest.h>

#include "desk_fixture.h"
#include "almanac/home.h"

namespace {

using platform::MouseEvent;
using platform::MouseKind;
using platform::fake::ScriptedDialog;
using test::Logged;

class MonthMouseTest : public test::DeskTest {};

TEST_F(MonthMouseTest, TwoDateSelectionShowsTheStartDay) {
  host.SetYearRange(1753, 2153, 5, 1997);
  host.SetMonth(1);  // January 1997 begins on a Wednesday
  host.dialogScripts["TWODATE"] = [](ScriptedDialog& d) { d.Press(2); };
  desk->Settings().DialogSounds = true;
  Press(24 + 32 * 2 + 5, 89 + 5, false, true, true);  // row 1, column 3: the 1st
  ASSERT_TRUE(host.lastDialog);
  EXPECT_EQ(host.lastDialog->name, "TWODATE");
  EXPECT_EQ(host.lastDialog->Text(100), "Wednesday, 1 January, 1997");
  EXPECT_EQ(host.log.front(), "beep") << "the exclamation sound comes before the dialog";
  EXPECT_FALSE(desk->Window().HeldDateActive()) << "the hold ends with the dialog";

  desk->Settings().DateFormatMDY = true;
  Press(24 + 32 * 3 + 5, 89 + 5, false, true, true);
  EXPECT_EQ(host.lastDialog->Text(100), "Thursday, January 2, 1997");
}

TEST_F(MonthMouseTest, MonthTitleMenuAndHeaderRightClick) {
  host.SetYearRange(1753, 2153, 5, 1997);
  host.SetMonth(1);
  host.menuChoices.push_back(3005);
  Press(50, 60);
  ASSERT_EQ(host.lastMenu.size(), 12u);
  EXPECT_EQ(host.lastMenu[0].text, "January*");
  EXPECT_EQ(host.Month(), 5);

  const bool sundayFirst = desk->Settings().WeekStartSunday;
  desk->OnMouse(MouseEvent{MouseKind::RightDown, 100, 80, false, false, false});
  EXPECT_NE(desk->Settings().WeekStartSunday, sundayFirst);
  EXPECT_EQ(almanac::LoadOrCreateSettings(m_dir.string()).settings.WeekStartSunday, !sundayFirst) << "written at once";
}

TEST_F(MonthMouseTest, HoldingADayShowsItsBandsUntilRelease) {
  host.SetYearRange(1753, 2153, 5, 1997);
  host.SetMonth(1);
  Press(24 + 32 * 2 + 5, 89 + 5);
  ASSERT_TRUE(desk->Held());
  EXPECT_TRUE(desk->Window().HeldDateActive());
  const shell::DayAsked asked = desk->DayInQuestion();
  EXPECT_TRUE(asked.given);
  EXPECT_EQ(asked.day, 1);
  EXPECT_EQ(asked.month, 1);
  EXPECT_EQ(asked.year, 1997);
  desk->OnMouse(MouseEvent{MouseKind::Up, 24 + 32 * 2 + 5, 89 + 5, false, false, false});
  EXPECT_FALSE(desk->Held());
  EXPECT_FALSE(desk->DayInQuestion().given) << "without a held day the windows show now";
}

TEST_F(MonthMouseTest, ControlClickShowsTheDayAtTheInternalClock) {
  host.SetYearRange(1753, 2153, 5, 1997);
  host.SetMonth(1);
  desk->Window().SetInternalClock(8, 0);
  Press(24 + 32 * 3 + 5, 89 + 5, false, true, false);  // Thursday 2 January 1997
  ASSERT_TRUE(host.lastDialog);
  EXPECT_EQ(host.lastDialog->name, "ASTRO_DETAILS");
  // The selected day's own weekday at 08:00, not the clock's (Wednesday 15 January).
  EXPECT_EQ(host.lastDialog->Text(8000), "Thursday, 2 January, 1997 AD at 8:00 am");
  EXPECT_FALSE(desk->Window().HeldDateActive()) << "the hold ends with the dialog";
  EXPECT_FALSE(desk->DayInQuestion().given);

  // F5 without a held day: now, with the system clock's weekday.
  desk->OnFunctionKey(5, false);
  EXPECT_EQ(host.lastDialog->Text(8000), "Wednesday, 15 January, 1997 AD at 10:30 am");
}

TEST_F(MonthMouseTest, AJulianDaysAstronomicalDataIsItsGregorianDays) {
  desk->Window().SetInternalClock(12, 0);
  const auto snapshot = [&](bool julianCalendar, int row, int column, int month) {
    desk->Settings().JulianCalendar = julianCalendar;
    host.SetYearRange(1, 2153, 5, 1752);
    host.SetMonth(month);
    Press(24 + 32 * (column - 1) + 5, 89 + 16 * (row - 1) + 5, false, true, false);
    EXPECT_EQ(host.lastDialog->name, "ASTRO_DETAILS");
    return host.lastDialog;
  };
  // Julian Tuesday 1 September 1752 (row 6, column 2 of August) is Gregorian 12 September
  // (row 3, column 2 of September).
  const auto julian = snapshot(true, 6, 2, 8);
  const std::string julianDate = julian->Text(8000), julianSun = julian->Text(8003);
  const std::string julianMoon = julian->Text(8010), julianDay = julian->Text(8001);
  const auto gregorian = snapshot(false, 3, 2, 9);
  EXPECT_EQ(julianDate, "Tuesday, 1 September, 1752 AD at 12:00 pm");
  EXPECT_EQ(gregorian->Text(8000), "Tuesday, 12 September, 1752 AD at 12:00 pm");
  EXPECT_EQ(julianDay, gregorian->Text(8001)) << "the same Julian Date";
  EXPECT_EQ(julianSun, gregorian->Text(8003));
  EXPECT_EQ(julianMoon, gregorian->Text(8010));
}

TEST_F(MonthMouseTest, TheBottomBandOpensMoonData) {
  Press(100, 230);
  ASSERT_TRUE(host.lastDialog);
  EXPECT_EQ(host.lastDialog->name, "BORDLGDIALOG");
  EXPECT_EQ(host.lastDialog->Text(1002), "London, England");
  EXPECT_EQ(host.lastDialog->drawings.count(1010), 1u) << "the Moon is drawn on its canvas";
}

TEST_F(MonthMouseTest, ShiftClickShowsOnThisDayOfTheDay) {
  host.SetYearRange(1753, 2153, 5, 1997);
  host.SetMonth(1);
  host.dialogScripts["HISTORY"] = [](ScriptedDialog& d) { d.Press(1); };
  Press(24 + 32 * 2 + 5, 89 + 5, true, false, false);  // 1 January
  ASSERT_TRUE(host.lastDialog);
  EXPECT_EQ(host.lastDialog->name, "HISTORY");
  EXPECT_EQ(host.lastDialog->Text(810), "1 January");
  EXPECT_FALSE(host.lastDialog->Text(801).empty()) << "the day's first event";
  EXPECT_FALSE(desk->Window().HeldDateActive());

  // F4 without a held day: today, 15 January; turning the start-up box off is written.
  host.dialogScripts["HISTORY"] = [](ScriptedDialog& d) {
    d.SetChecked(809, false);
    d.Press(1);
  };
  desk->OnFunctionKey(4, false);
  EXPECT_EQ(host.lastDialog->Text(810), "15 January");
  EXPECT_FALSE(desk->Settings().ShowOnThisDayAtStartup);
  EXPECT_FALSE(almanac::LoadOrCreateSettings(m_dir.string()).settings.ShowOnThisDayAtStartup) << "written at once";
}

TEST_F(MonthMouseTest, AltClickCountsFromTheTwoDateStartThenFromToday) {
  host.SetYearRange(1753, 2153, 5, 1997);
  host.SetMonth(1);
  host.dialogScripts["TWODATE"] = [](ScriptedDialog& d) { d.Press(1); };
  Press(24 + 32 * 2 + 5, 89 + 5, false, true, true);     // start: Wednesday 1 January
  Press(24 + 32 * 2 + 5, 89 + 16 + 5, false, false, true); // end: Wednesday 8 January
  ASSERT_TRUE(host.lastDialog);
  EXPECT_EQ(host.lastDialog->name, "STATISTICS");
  EXPECT_EQ(host.lastDialog->Text(15000), "Start Date: Wednesday, 1 January 1997");
  EXPECT_NE(host.lastDialog->Text(15002).find("1 Week, 0 Days"), std::string::npos) << host.lastDialog->Text(15002);

  // The start was used up: the next end date counts from today, 15 January.
  Press(24 + 32 * 2 + 5, 89 + 16 + 5, false, false, true);
  EXPECT_EQ(host.lastDialog->Text(15000), "Start Date: Wednesday, 15 January 1997");
}

}  // namespace
