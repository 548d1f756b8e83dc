#include "shell/moon_phases_window.h"

#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "platform/fonts.h"

namespace shell {
namespace {

struct PhaseLabel {
  const char* name;
  int x;  // text left edge with the 12-hour clock
};
constexpr PhaseLabel kLabels[] = {
    {"New Moon:  ", 57}, {"First Quarter:  ", 52}, {"Full Moon:  ", 63}, {"Last Quarter:  ", 51}};

constexpr const char* kPictures[] = {"phase_new", "phase_first_quarter", "phase_full", "phase_last_quarter"};

std::string Text(const char* s) { return s != nullptr ? s : ""; }

}  // namespace

std::string MoonPhasesTitle(int month, int year, const std::string& timeZoneText) {
  // Years below 1 are astronomical; "AD" would be wrong on them.
  const std::string yearText = year >= 1 ? std::to_string(year) + " AD" : std::to_string(1 - year) + " BC";
  return "Moon Phases: " + Text(calendar::MonthAbbrev(month)) + " " + yearText + " (" + timeZoneText + ")";
}

platform::Rect MoonPhasesWindowPlace(int mainLeft, int mainTop, int screenHeight) {
  const int top = mainTop + 265;
  const int height = screenHeight > 600 ? kMoonPhasesTallHeight : kMoonPhasesHeight;
  return {mainLeft, top, mainLeft + kMoonPhasesWidth, top + height};
}

void PaintMoonPhases(platform::Painter& p, const calendar::Settings& s, const almanac::MoonPhaseList& list) {
  p.SetNoPen();
  p.SetBrush(platform::kBlack);
  p.Rectangle(0, 0, 290, 149);
  p.SetPen(platform::kWhite);
  p.SetFont(platform::LabelFont());
  p.SetTextColor(platform::kWhite);

  const calendar::CalendarMode mode = calendar::ModeOf(s);
  // Monday-based weekday of the 1st, so that (day + w) % 7 is Sunday-based.
  const int w = calendar::MonthStartWeekday(list.month, list.year, calendar::YearStartWeekday(list.year, mode), mode);
  const int shift = s.Clock24Hour ? 8 : 0;  // the shorter 24-hour times: the rows move right
  const std::string month = Text(calendar::MonthAbbrev(list.month));
  int i = 0;
  for (const almanac::MoonPhase& phase : list.phases) {
    ++i;  // 1-based row
    const PhaseLabel& label = kLabels[phase.kind & 3];
    p.TextOut(label.x + shift, 22 * i - 19,
              std::string(label.name) + Text(calendar::WeekdayAbbrev((phase.day + w) % 7)) + "  ");
    p.DrawBitmap(kPictures[phase.kind & 3], 23, 22 * i - 21, platform::BitmapMode::Copy);
    const std::string day = calendar::TwoDigits(phase.day);
    p.TextOut(147 + shift, 22 * i - 19,
              calendar::DayMonthText(s.DateFormatMDY, day, month, "  ") + "  at  " + phase.time);
  }
  // The separators under the first four rows; a fifth row sits below the last one.
  for (int r = 1; r <= 4; ++r) {
    p.MoveTo(0, 22 * r - 1);
    p.LineTo(291, 22 * r - 1);
  }
}

}  // namespace shell
