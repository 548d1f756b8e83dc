#include "shell/moon_phases_window.h"

#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "platform/accessible.h"
#include "platform/fonts.h"
#include "resources/translate.h"
#include "shell/month_input.h"
#include "shell/month_view.h"

namespace shell {
namespace {

using resources::Fill;
using resources::Tr;
using resources::TrC;

struct PhaseLabel {
  const char* name;
  int x;  // text left edge with the 12-hour clock
};
constexpr PhaseLabel kLabels[] = {
    {"New Moon", 57}, {"First Quarter", 52}, {"Full Moon", 63}, {"Last Quarter", 51}};

std::string PhaseName(int kind) {
  switch (kind) {
    case 0: return TrC("moon phases window", "New Moon");
    case 1: return TrC("moon phases window", "First Quarter");
    case 2: return TrC("moon phases window", "Full Moon");
    default: return TrC("moon phases window", "Last Quarter");
  }
}

// Where a row's name starts: the English place, or one that keeps the English text's right
// end (where the date column begins) for a name of another width; never over the picture.
int NameX(platform::Painter& p, int kind, const std::string& shown) {
  const std::string english = std::string(kLabels[kind].name) + ":  ";
  const int x = kLabels[kind].x;
  if (shown.rfind(english, 0) == 0) return x;
  return std::max(kPhaseNameMinX, x + p.TextWidth(english + "Wed") - p.TextWidth(shown.substr(0, shown.size() - 2)));
}

constexpr const char* kPictures[] = {"phase_new", "phase_first_quarter", "phase_full", "phase_last_quarter"};

// A row's two texts: the name with the weekday, and the date with the time.
struct PhaseRow {
  int kind;
  std::string name, when;
};
std::vector<PhaseRow> Rows(const calendar::Settings& s, const almanac::MoonPhaseList& list) {
  const calendar::CalendarMode mode = calendar::ModeOf(s);
  // Monday-based weekday of the 1st, so that (day + w) % 7 is Sunday-based.
  const int w = calendar::MonthStartWeekday(list.month, list.year, calendar::YearStartWeekday(list.year, mode), mode);
  std::vector<PhaseRow> rows;
  for (const almanac::MoonPhase& phase : list.phases) {
    const std::string day = calendar::TwoDigits(phase.day);
    const std::string dayMonth =
        Fill(s.DateFormatMDY ? TrC("month then day, wide", "%2  %1") : TrC("day then month, wide", "%1  %2"),
             {day, ShortMonthText(list.month)});
    rows.push_back({phase.kind & 3, PhaseName(phase.kind & 3) + ":  " + ShortWeekdayText((phase.day + w) % 7) + "  ",
                    Fill(TrC("moon phases window", "%1  at  %2"), {dayMonth, phase.time})});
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
  const std::string yearText =
      year >= 1 ? Fill(Tr("%1 AD"), {std::to_string(year)}) : Fill(Tr("%1 BC"), {std::to_string(1 - year)});
  return Fill(Tr("Moon Phases: %1 %2 (%3)"), {ShortMonthText(month), yearText, timeZoneText});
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
    p.TextOut(NameX(p, row.kind, row.name) + shift, 22 * i - 19, row.name);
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
  const std::string pictures[] = {TrC("moon phases reading", "(picture of the new moon)"),
                                 TrC("moon phases reading", "(picture of the first quarter)"),
                                 TrC("moon phases reading", "(picture of the full moon)"),
                                 TrC("moon phases reading", "(picture of the last quarter)")};
  std::vector<std::string> lines;
  size_t i = 0;
  for (const PhaseRow& row : Rows(s, list)) {
    const almanac::ShownEclipse* eclipse = EclipseOfRow(eclipses, list, i++);
    const size_t colon = row.name.find(':');
    std::string line = row.name.substr(0, colon) + " " + pictures[row.kind] +
                       row.name.substr(colon) + " " + row.when;
    if (eclipse != nullptr) line += ", " + almanac::EclipseDayText(eclipse->eclipse, s.Clock24Hour);
    lines.push_back(platform::ReadingText(line));
  }
  return lines;
}

}  // namespace shell
