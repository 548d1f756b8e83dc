#include "shell/moon_phases_window.h"

#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "platform/accessible.h"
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

// A row's two texts: the name with the weekday, and the date with the time.
struct PhaseRow {
  int kind;
  std::string name, when;
};
std::vector<PhaseRow> Rows(const calendar::Settings& s, const almanac::MoonPhaseList& list) {
  const calendar::CalendarMode mode = calendar::ModeOf(s);
  // Monday-based weekday of the 1st, so that (day + w) % 7 is Sunday-based.
  const int w = calendar::MonthStartWeekday(list.month, list.year, calendar::YearStartWeekday(list.year, mode), mode);
  const std::string month = Text(calendar::MonthAbbrev(list.month));
  std::vector<PhaseRow> rows;
  for (const almanac::MoonPhase& phase : list.phases) {
    const std::string day = calendar::TwoDigits(phase.day);
    rows.push_back({phase.kind & 3,
                    std::string(kLabels[phase.kind & 3].name) + Text(calendar::WeekdayAbbrev((phase.day + w) % 7)) + "  ",
                    calendar::DayMonthText(s.DateFormatMDY, day, month, "  ") + "  at  " + phase.time});
  }
  return rows;
}

// The eclipse at the list's phase of a row (0-based), or nullptr.
const almanac::ShownEclipse* EclipseOfRow(const std::vector<almanac::ShownEclipse>& eclipses,
                                          const almanac::MoonPhaseList& list, size_t row) {
  const almanac::MoonPhase& phase = list.phases[row];
  return almanac::EclipseAtPhase(eclipses, phase.kind, phase.day, list.month, list.year);
}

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

void PaintMoonPhases(platform::Painter& p, const calendar::Settings& s, const almanac::MoonPhaseList& list,
                     const std::vector<almanac::ShownEclipse>& eclipses) {
  p.SetNoPen();
  p.SetBrush(platform::kBlack);
  p.Rectangle(0, 0, 290, 149);
  p.SetPen(platform::kWhite);
  p.SetFont(platform::LabelFont());
  p.SetTextColor(platform::kWhite);

  const int shift = s.Clock24Hour ? 8 : 0;  // the shorter 24-hour times: the rows move right
  int i = 0;
  for (const PhaseRow& row : Rows(s, list)) {
    ++i;  // 1-based row
    p.TextOut(kLabels[row.kind].x + shift, 22 * i - 19, row.name);
    p.DrawBitmap(kPictures[row.kind], 23, 22 * i - 21, platform::BitmapMode::Copy);
    if (const almanac::ShownEclipse* e = EclipseOfRow(eclipses, list, i - 1))
      p.DrawBitmap(e->eclipse.solar ? "eclipse_solar" : "eclipse_lunar", kPhaseEclipseMarkX, 22 * i - 17,
                   platform::BitmapMode::Copy);
    p.TextOut(147 + shift, 22 * i - 19, row.when);
  }
  // The separators under the first four rows; a fifth row sits below the last one.
  for (int r = 1; r <= 4; ++r) {
    p.MoveTo(0, 22 * r - 1);
    p.LineTo(291, 22 * r - 1);
  }
}

std::vector<std::string> MoonPhasesReading(const calendar::Settings& s, const almanac::MoonPhaseList& list,
                                           const std::vector<almanac::ShownEclipse>& eclipses) {
  static constexpr const char* kPictureTexts[] = {"the new moon", "the first quarter", "the full moon",
                                                  "the last quarter"};
  std::vector<std::string> lines;
  size_t i = 0;
  for (const PhaseRow& row : Rows(s, list)) {
    const almanac::ShownEclipse* eclipse = EclipseOfRow(eclipses, list, i++);
    const size_t colon = row.name.find(':');
    std::string line = row.name.substr(0, colon) + " (picture of " + kPictureTexts[row.kind] + ")" +
                       row.name.substr(colon) + " " + row.when;
    if (eclipse != nullptr) line += ", " + almanac::EclipseDayText(eclipse->eclipse, s.Clock24Hour);
    lines.push_back(platform::ReadingText(line));
  }
  return lines;
}

}  // namespace shell
