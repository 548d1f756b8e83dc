// The statistics dialog: its template, the lines in their controls, and the start date.

#include "dialogs/statistics_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/fake/scripted_dialog.h"
#include "support/orbit_builds.h"

namespace {

using calendar::DatedWeekday;
using platform::ControlKind;
using platform::fake::ScriptedDialog;

const platform::ControlSpec* Find(const platform::DialogTemplate& t, int id) {
  for (const auto& c : t.controls)
    if (c.id == id) return &c;
  return nullptr;
}

TEST(StatisticsTemplate, LinesInFramesInPrintoutOrder) {
  const auto& t = dialogs::StatisticsTemplate();
  EXPECT_EQ(t.name, "STATISTICS");
  EXPECT_EQ(t.caption, "Calendar Statistics");
  std::vector<int> order;
  std::vector<platform::Rect> frames;
  for (const auto& c : t.controls) {
    if (c.kind == ControlKind::Static) {
      EXPECT_TRUE(c.centred) << c.id;
      EXPECT_GE(c.maxLength, 80) << c.id;
      EXPECT_TRUE(c.place.right <= t.width && c.place.bottom <= t.height) << c.id;
      if (!order.empty()) {
        EXPECT_GT(c.place.top, Find(t, order.back())->place.top) << c.id;
      }
      order.push_back(c.id);
    }
    if (c.kind == ControlKind::GroupBox) frames.push_back(c.place);
  }
  EXPECT_EQ(order, (std::vector<int>{15000, 15001, 15002, 15003, 15004, 15012, 15005, 15006, 15007, 15008, 15009,
                                     15010, 15011}));
  // Which lines share a frame: the two dates, days and weekends, working days and hours,
  // the seven weekdays.
  const std::vector<std::vector<int>> grouping = {
      {15000, 15001}, {15002, 15003}, {15004, 15012}, {15005, 15006, 15007, 15008, 15009, 15010, 15011}};
  ASSERT_EQ(frames.size(), grouping.size());
  for (size_t f = 0; f < frames.size(); ++f) {
    for (int id : grouping[f]) {
      const platform::Rect& r = Find(t, id)->place;
      EXPECT_TRUE(r.top >= frames[f].top && r.bottom <= frames[f].bottom) << "frame " << f << " line " << id;
    }
  }
  const auto* print = Find(t, 12);
  const auto* ok = Find(t, 1);
  ASSERT_TRUE(print && ok && Find(t, 2));
  EXPECT_EQ(ok->kind, ControlKind::DefaultButton);
  EXPECT_LT(print->place.right, ok->place.left);
  EXPECT_GT(print->place.top, frames.back().bottom);
  EXPECT_LE(ok->place.bottom, t.height);
}

ORBIT_BUILD_SUITE(StatisticsDialog);

TEST_P(StatisticsDialog, LinesInTheirControls) {
  struct Row {
    const char* note;
    DatedWeekday start;
    int endDay, endMonth, endYear;
    std::map<int, std::string> expected;  // control id -> its whole text
  };
  const Row rows[] = {
      // The counting itself (the same day, backwards, a Saturday end) is the calendar's,
      // tested there; here each line reaches its control.
      {"Monday to Sunday: every control",
       {5, 1, 1998, 0},
       11, 1, 1998,
       {{15000, "Start Date: Monday, 5 January 1998"},
        {15001, "End Date: Sunday, 11 January 1998"},
        {15002, "Days: 6 (0 Weeks, 6 Days)"},
        {15003, "Weekends: 1"},
        {15004, "Working Days: 5 (1 Week, 0 Days)"},
        {15005, "Mondays: 1"},
        {15006, "Tuesdays: 1"},
        {15007, "Wednesdays: 1"},
        {15008, "Thursdays: 1"},
        {15009, "Fridays: 1"},
        {15010, "Saturdays: 1"},
        {15011, "Sundays: 1"},
        {15012, "Working Hours: 35 (35), 40 (40)"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    ScriptedDialog view;
    dialogs::ShowStatistics(view, calendar::CalendarStatistics(row.start, row.endDay, row.endMonth, row.endYear, api()));
    EXPECT_EQ(view.texts.size(), 13u);
    for (const auto& [id, text] : row.expected) EXPECT_EQ(view.Text(id), text) << id;
    EXPECT_FALSE(view.shown.at(2));
  }
}

TEST_P(StatisticsDialog, StartFromPendingSelectionOrToday) {
  const platform::LocalDateTime today{1998, 1, 7, 2, 10, 30, 0};  // Wednesday 7 January 1998
  struct Row {
    const char* note;
    std::optional<dialogs::TwoDateStart> pending;
    bool weekStartSunday;
    const char* startLine;
  };
  const Row rows[] = {
      {"nothing pending: today with the clock's weekday", std::nullopt, false,
       "Start Date: Wednesday, 7 January 1998"},
      {"Monday-first grid, column 1", dialogs::TwoDateStart{5, 1, 1998, 1}, false, "Start Date: Monday, 5 January 1998"},
      {"Sunday-first grid, a Monday in column 2", dialogs::TwoDateStart{5, 1, 1998, 2}, true,
       "Start Date: Monday, 5 January 1998"},
      {"Sunday-first grid, column 1 is Sunday", dialogs::TwoDateStart{11, 1, 1998, 1}, true,
       "Start Date: Sunday, 11 January 1998"},
      {"Monday-first grid, column 7 is Sunday", dialogs::TwoDateStart{11, 1, 1998, 7}, false,
       "Start Date: Sunday, 11 January 1998"},
      {"Sunday-first grid, column 7 is Saturday", dialogs::TwoDateStart{10, 1, 1998, 7}, true,
       "Start Date: Saturday, 10 January 1998"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const DatedWeekday start = dialogs::StatisticsStart(row.pending, row.weekStartSunday, today);
    ScriptedDialog view;
    dialogs::ShowStatistics(view, calendar::CalendarStatistics(start, 11, 1, 1998, api()));
    EXPECT_EQ(view.Text(15000), row.startLine);
    // The weekday given must be the date's own, or the counts below go wrong.
    Real6 jd{};
    api().GREGTOJUL(test::R6(start.day), start.month, start.year, &jd);
    EXPECT_EQ(start.weekday, calendar::WeekdayOfJulianDay(test::D(jd)));
  }
}

TEST(StatisticsPrintout, HeadingThenTheLinesAsTheDialogOrdersThem) {
  std::array<std::string, 13> lines;
  for (size_t i = 0; i < lines.size(); ++i) lines[i] = "line " + std::to_string(i);
  lines[12] = "Working Hours: 35 (35), 40 (40)";
  const std::vector<std::string> page = dialogs::StatisticsPrintout(lines);
  const auto centred = [](const std::string& text) {
    return std::string(static_cast<size_t>((75 - static_cast<int>(text.size())) / 2 + 3), ' ') + text;
  };
  const std::vector<std::string> expected = {
      "            Sorvanta Calendar Statistics",
      "            ---------------------------------------------------------",
      "",
      centred("line 0"), centred("line 1"), centred("line 2"), "",
      centred("line 4"), centred("line 3"), centred(lines[12]), "",
      centred("line 5"), centred("line 6"), centred("line 7"), centred("line 8"), centred("line 9"),
      centred("line 10"), centred("line 11")};
  EXPECT_EQ(page, expected);
}

TEST(OnStatisticsControl, ButtonsEndWithTheirResult) {
  for (const int id : {1, 12, 2}) {
    ScriptedDialog view;
    view.onControl = [&view](int pressed) { dialogs::OnStatisticsControl(view, pressed); };
    view.script = [id](ScriptedDialog& d) { d.Press(id); };
    EXPECT_EQ(view.Run(), id);
  }
}

}  // namespace
