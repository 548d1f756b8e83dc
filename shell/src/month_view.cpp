#include "shell/month_view.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "almanac/almanac_text.h"
#include "almanac/astro_data.h"
#include "almanac/eclipse_views.h"
#include "almanac/moon_data.h"
#include "almanac/moon_phase_list.h"
#include "calendar/events.h"
#include "calendar/text_helpers.h"
#include "dialogs/moon_data_dialog.h"
#include "ephemeris/orbit_calls.h"
#include "ephemeris/real6.h"
#include "platform/fonts.h"
#include "resources/translate.h"
#include "shell/month_input.h"
#include "shell/month_reading.h"
#include "shell/month_zones.h"

namespace shell {
namespace {

using platform::Painter;
using platform::Rect;

const MonthColours& ColoursOf(const MonthViewState& st) {
  return st.colours != nullptr ? *st.colours : LightMonthColours();
}

// A weekday header in the current language; the literals are the catalogue's.
std::string WeekdayHeader(std::string_view english) {
  using resources::TrC;
  if (english == "Mo") return TrC("weekday header", "Mo");
  if (english == "Tu") return TrC("weekday header", "Tu");
  if (english == "We") return TrC("weekday header", "We");
  if (english == "Th") return TrC("weekday header", "Th");
  if (english == "Fr") return TrC("weekday header", "Fr");
  if (english == "Sa") return TrC("weekday header", "Sa");
  return TrC("weekday header", "Su");
}

void Band(Painter& p, const Rect& r, platform::Color fill, platform::Color frame) {
  p.SetPen(frame);
  p.SetBrush(fill);
  p.Rectangle(r.left, r.top, r.right, r.bottom);
}

void BandText(Painter& p, const Rect& band, const std::string& text, platform::Color colour) {
  p.SetFont(platform::LabelFont());
  p.SetTextColor(colour);
  p.DrawTextCentered({band.left, band.top + 3, band.right, band.bottom + 3}, FittedText(p, text, kBandTextRoom));
}

// The length of the UTF-8 character that starts with this byte (1 for a stray one).
size_t CharLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string FittedText(Painter& p, const std::string& text, int width) {
  if (p.TextWidth(text) <= width) return text;
  static const std::string kEllipsis = "\xE2\x80\xA6";
  // The longest run of whole characters that fits with the mark; trailing spaces and
  // commas go, so that the cut reads as one.
  std::string fitted;
  size_t at = 0;
  while (at < text.size()) {
    const size_t next = std::min(text.size(), at + CharLength(static_cast<unsigned char>(text[at])));
    if (p.TextWidth(text.substr(0, next) + kEllipsis) > width) break;
    at = next;
  }
  fitted = text.substr(0, at);
  while (!fitted.empty() && (fitted.back() == ' ' || fitted.back() == ',' || fitted.back() == ';')) fitted.pop_back();
  return fitted + kEllipsis;
}

const char* EclipseMarkBitmap(bool solar) { return solar ? "eclipse_solar" : "eclipse_lunar"; }

void PaintPhaseIcon(Painter& p, double percent, int drawingAngle) {
  dialogs::PaintMoon(p, percent, drawingAngle, dialogs::kMoonIconDisc);
}

almanac::MoonPicture MoonIconPicture(const orbit::Api& api, const calendar::Settings& s, const almanac::Location& loc,
                                     const platform::LocalDateTime& now) {
  const double jd =
      orbit::Real6ToDouble(almanac::JulianDayOf(api, now.day, now.month, now.year, now.hour, now.minute));
  return almanac::MoonPictureAt(api, loc, jd, DaylightSavingNow(api, s, now));
}

void PaintDateBand(Painter& p, const MonthViewState& st) {
  const MonthColours& c = ColoursOf(st);
  Band(p, kDateBand, c.band, c.line);
  BandText(p, kDateBand, DateBandText(*st.settings, st.now), c.bandText);
}

void PaintMonthGrid(Painter& p, const MonthViewState& st) {
  const calendar::Settings& s = *st.settings;
  const MonthColours& colours = ColoursOf(st);
  const calendar::CalendarMode mode = calendar::ModeOf(s);
  const int year = st.displayedYear, month = st.displayedMonth;
  const calendar::MonthLayoutResult layout = calendar::MonthLayout(month, year, mode);
  const int w = layout.firstWeekday;

  almanac::MoonPhaseList phases;
  if (s.ShowMoonPhases) phases = almanac::MonthMoonPhases(*st.api, s, *st.location, month, year);
  const std::vector<almanac::ShownEclipse>& eclipses = almanac::ShownEclipsesOfYear(*st.api, year, *st.location, s);

  p.SetPen(colours.grid);
  p.SetBrush(colours.grid);
  p.Rectangle(-1, 50, 252, 186);
  p.SetFont(platform::LargeSerifFont());
  p.SetTextColor(colours.text);
  p.TextOut(24, 51, NameOfMonth(month));
  p.TextOut(198, 51, calendar::FourDigitYear(year));
  p.SetPen(colours.grid);
  p.SetBrush(colours.header);
  p.Rectangle(23, 71, 235, 89);
  if (calendar::IsLeapYear(year, mode)) {
    p.SetPen(colours.line);
    p.MoveTo(198, 69);
    p.LineTo(234, 69);
  }
  // The daylight-saving mark: the clock now shows summer time (or Manual adds the hour).
  const bool saving = s.DstMode == 1 || (s.DstMode == 0 && DaylightSavingNow(*st.api, s, st.now));
  if (saving) {
    p.DrawBitmap("clock2", 252, 51, platform::BitmapMode::Copy);
  } else {
    p.SetNoPen();
    p.SetBrush(colours.grid);
    p.Rectangle(252, 51, 268, 67);
  }

  // Each header is centred where the English one stands (the places are set by its
  // letters' widths); the catalogue keeps translations to two letters.
  static constexpr const char* kMondayFirst[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
  static constexpr int kMondayX[] = {24, 56, 84, 120, 152, 182, 213};
  static constexpr const char* kSundayFirst[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
  static constexpr int kSundayX[] = {24, 52, 85, 116, 151, 186, 216};
  for (int c = 0; c < 7; ++c) {
    const char* english = s.WeekStartSunday ? kSundayFirst[c] : kMondayFirst[c];
    const std::string shown = WeekdayHeader(english);
    const int x = s.WeekStartSunday ? kSundayX[c] : kMondayX[c];
    p.TextOut(x + p.TextWidth(english) / 2 - p.TextWidth(shown) / 2, 70, shown);
  }

  const bool todayShown = st.now.year == year && st.now.month == month;
  // The zones the mouse answers in are these cells' own (month_zones.h).
  const auto cellX = [](int column) { return CellZone(1, column + 1).left + grid::kTextDx; };
  const auto cellY = [](int row) { return CellZone(row + 1, 1).top + grid::kTextDy; };
  const bool weekNumbers = s.ShowWeekNumbers && !s.WeekStartSunday;
  // x for a two-digit number; a one-digit number moves right by oneDigitShift.
  const auto weekNumber = [&](int row, int x, int oneDigitShift, platform::Color after) {
    const int number = layout.weekNumbers[row];
    p.SetFont(platform::SmallSerifFont());
    p.SetTextColor(colours.week);
    p.TextOut(number >= 10 ? x : x + oneDigitShift, cellY(row) + 2, std::to_string(number));
    p.SetFont(platform::LargeSerifFont());
    p.SetTextColor(after);
  };

  int row = 0, column = 0;
  const auto advance = [&] {
    if (++column == 7) {
      column = 0;
      ++row;
    }
  };
  // The previous month's days.
  p.SetFont(platform::LargeSerifFont());
  p.SetTextColor(colours.otherMonth);
  const int leading = s.WeekStartSunday ? w + 1 : w;
  for (int i = 0; i < leading; ++i) {
    p.TextOut(cellX(column), cellY(row), std::to_string(layout.firstCellDay + i));
    advance();
  }
  // The month's days.
  for (int d = 1; d <= layout.daysInMonth; ++d) {
    const int x = cellX(column), y = cellY(row);
    const bool weekend = s.WeekStartSunday ? (column == 0 || column == 6) : column >= 5;
    const bool isToday = todayShown && d == st.now.day;
    if (isToday) {
      p.SetPen(colours.line);
      p.SetBrush(colours.today);
      p.Rectangle(x - 2, y + 2, x + 19, y + 18);
    }
    p.SetTextColor(isToday ? colours.todayText : weekend ? colours.weekend : colours.text);
    p.TextOut(d < 10 ? x + 8 : x, y, std::to_string(d));
    if (column == 6 && weekNumbers) weekNumber(row, x + 21, 5, colours.text);
    advance();
  }
  // The next month's days fill the grid to its sixth row. The Julian calendar's last
  // month is followed by the Gregorian days the reform skipped to.
  p.SetTextColor(colours.otherMonth);
  int next = 1;
  const std::optional<ReformJump> jump = ReformJumpAfter(month, year, s);
  while (row < 6) {
    int shown = next;
    if (jump && next > jump->lastJulianDay) shown = jump->firstGregorianDay + (next - jump->lastJulianDay - 1);
    if (jump && shown > 17) break;
    p.TextOut(cellX(column), cellY(row), std::to_string(shown));
    ++next;
    if (column == 6 && weekNumbers) weekNumber(row, cellX(7) - 11, 4, colours.otherMonth);
    advance();
  }

  // The column and row of a day of the month.
  const auto cellOf = [&](int d, int* c, int* r) {
    if (s.WeekStartSunday) {
      *c = (d + w) % 7;
      *r = (d + w - 1) / 7 + (*c == 0 ? 1 : 0);
    } else {
      *c = (d + w - 1) % 7;
      *r = (d + w - 1) / 7;
    }
  };
  // An eclipse's mark takes the place of its day's phase mark: an eclipse of the Moon
  // falls at a full moon, one of the Sun at a new moon.
  for (const almanac::ShownEclipse& e : eclipses) {
    if (e.month != month) continue;
    int c, r;
    cellOf(e.day, &c, &r);
    p.DrawBitmap(EclipseMarkBitmap(e.eclipse.solar), kEclipseMarkDx + 32 * c, 87 + 16 * r + kEclipseMarkDy,
                 platform::BitmapMode::Copy);
  }
  if (s.ShowMoonPhases) {
    // Two letters each in every language: the gap left of a day's number holds no more.
    const std::string kMarks[] = {resources::TrC("phase mark", "nm"), resources::TrC("phase mark", "fq"),
                                  resources::TrC("phase mark", "fm"), resources::TrC("phase mark", "lq")};
    p.SetFont(platform::SmallSerifFont());
    p.SetTextColor(colours.phase);
    for (const almanac::MoonPhase& phase : phases.phases) {
      const int d = phase.day, kind = phase.kind;
      if (const almanac::ShownEclipse* e = almanac::EclipseOn(eclipses, d, month, year);
          e != nullptr && e->eclipse.solar == (kind == 0) && (kind == 0 || kind == 2))
        continue;
      int c, r;
      cellOf(d, &c, &r);
      int x = 13 + 32 * c + 1;  // + 1: the marks of the larger modern system font
      if (kind == 0) x -= 1;
      if (kind == 1 || kind == 3) x += 1;
      if (kind == 0 && todayShown && d == st.now.day) x -= 1;
      if (kind == 0 && todayShown && d == st.now.day + 1) x += 1;
      // The marks come after the cells: on today's cell the mark stops a pixel short of
      // the box's left frame (x - 2 of the cell) rather than running into it.
      const bool onToday = todayShown && d == st.now.day;
      const platform::Rect gap{x, 87 + 16 * r, 25 + 32 * c - 3, 87 + 16 * r + 16};
      if (onToday) p.SetClip(&gap);
      p.TextOut(x, 87 + 16 * r, kMarks[kind]);
      if (onToday) p.SetClip(nullptr);
    }
  }
}

namespace {

void InnerFrame(Painter& p, const Rect& r, platform::Color line) {
  p.SetPen(line);
  p.SetNoBrush();
  p.Rectangle(r.left, r.top, r.right, r.bottom);
}

void PaintHeldBands(Painter& p, const HeldView& held, const MonthColours& c) {
  Band(p, kDateBand, c.band, c.line);
  InnerFrame(p, {1, 32, 284, 48}, c.line);
  BandText(p, kDateBand, held.dateBand, c.bandText);
  Band(p, kSunBand, c.band, c.line);
  InnerFrame(p, {1, 188, 284, 204}, c.line);
  BandText(p, kSunBand, held.sunBand, c.bandText);
  Band(p, kEventBand, c.eventBand, c.line);
  InnerFrame(p, {1, 223, 284, 239}, c.line);
  BandText(p, kEventBand, held.eventBand, c.bandText);
}

// Corners of a frame around the held cell's number.
void SelectionFrame(Painter& p, int x, int y, platform::Color colour) {
  p.SetPen(colour);
  const auto line = [&p](int x1, int y1, int x2, int y2) {
    p.MoveTo(x1, y1);
    p.LineTo(x2, y2);
  };
  line(x - 2, y + 2, x + 18, y + 2);
  line(x - 2, y + 17, x + 18, y + 17);
  line(x + 18, y + 2, x + 18, y + 5);
  line(x + 18, y + 15, x + 18, y + 17);
  line(x - 2, y + 14, x - 2, y + 17);
  line(x - 2, y + 2, x - 2, y + 4);
}

}  // namespace

void PaintFocusMark(Painter& p, int x, int y) {
  // Purple: no other mark of the view has it (today's box is black on yellow, the weeks
  // and today's number blue, the phases teal, the weekends red).
  constexpr platform::Color kFocus{128, 0, 160};
  p.SetNoPen();
  p.SetBrush(kFocus);
  p.Rectangle(x - 4, y, x + 21, y + 2);        // top
  p.Rectangle(x - 4, y + 18, x + 21, y + 20);  // bottom
  p.Rectangle(x - 4, y + 2, x - 2, y + 18);    // left
  p.Rectangle(x + 19, y + 2, x + 21, y + 18);  // right
}

void PaintMonthView(Painter& p, const MonthViewState& st) {
  const calendar::Settings& s = *st.settings;
  const MonthColours& c = ColoursOf(st);
  if (st.held != nullptr) {
    PaintHeldBands(p, *st.held, c);
    PaintMonthGrid(p, st);
    SelectionFrame(p, st.held->cellX, st.held->cellY, c.line);
    return;
  }
  // The texts as a screen reader reads them: one choice of what each band says.
  const BandTexts texts = BandTextsOf(st);
  PaintDateBand(p, st);
  Band(p, kSunBand, c.band, c.line);
  BandText(p, kSunBand, texts.sun, c.bandText);
  if (st.nextEvent != nullptr || s.AstroWatch) {
    p.SetPen(c.watch);
    p.SetBrush(c.watch);
    p.Rectangle(kEventBand.left, kEventBand.top, kEventBand.right, kEventBand.bottom);
    BandText(p, kEventBand, texts.event, c.watchText);
  } else {
    Band(p, kEventBand, c.eventBand, c.line);
    BandText(p, kEventBand, texts.event, c.bandText);
  }
  PaintMonthGrid(p, st);
}

}  // namespace shell
