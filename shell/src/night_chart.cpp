#include "shell/night_chart.h"

#include <algorithm>
#include <cmath>

#include "almanac/almanac_text.h"
#include "almanac/eclipse_views.h"
#include "calendar/date_arithmetic.h"
#include "calendar/text_helpers.h"
#include "ephemeris/orbit_calls.h"
#include "resources/translate.h"
#include "shell/month_view.h"

namespace shell {
namespace {

using platform::Color;
using resources::Fill;
using resources::Tr;
using resources::TrC;

// The plot's frame: 24 hours across, -90..+90 degrees (or 0..24 hours) up.
constexpr int kLeft = 44, kRight = 612, kTop = 62, kBottom = 322;
constexpr int kTabTop = 4, kTabBottom = 26, kTabWidth = 90;
constexpr int kRowTop = kBottom + 24, kRowHeight = 18;
const platform::FontSpec kFont{"MS Sans Serif", -11, false};

// The Sun's altitude that starts each band: a rise or set is the upper limb on the
// refracted horizon, -0.833 degrees for the centre.
constexpr double kHorizonDeg = -0.833;

Color BandOf(const NightChartColours& c, double sunAltitude) {
  if (sunAltitude > kHorizonDeg) return c.dayBand;
  if (sunAltitude > -6) return c.civilBand;
  if (sunAltitude > -12) return c.nauticalBand;
  if (sunAltitude > -18) return c.astronomicalBand;
  return c.nightBand;
}

// The curve's value at a minute, interpolated between its samples.
double At(const std::vector<double>& samples, int step, double minutes) {
  if (samples.empty()) return 0;
  const double position = std::clamp(minutes / step, 0.0, static_cast<double>(samples.size() - 1));
  const size_t i = static_cast<size_t>(position);
  if (i + 1 >= samples.size()) return samples.back();
  const double f = position - static_cast<double>(i);
  return samples[i] * (1 - f) + samples[i + 1] * f;
}

int MinutesOf(const almanac::ClockEvent& e) { return e.hour * 60 + e.minute; }

std::string ClockText(const NightChartDay& d, const std::optional<almanac::ClockEvent>& e) {
  if (!e) return TrC("night chart", "none");
  return calendar::SetTimeText(calendar::CurrentTimeText(e->hour, e->minute, d.clock24Hour), e->nextDay) +
         (e->previousDay ? " (-1)" : "");
}

std::string DateTitle(int day, int month, int year) {
  const calendar::CalendarMode mode{year < 1583, false};
  const int monday = (calendar::MonthStartWeekday(month, year, calendar::YearStartWeekday(year, mode), mode) + day - 1) % 7;
  return Fill(TrC("weekday, day, month, year", "%1 %2 %3 %4"),
              {NameOfWeekday(calendar::SundayBasedWeekday(monday)), calendar::DayNumberText(day), NameOfMonth(month),
               std::to_string(year)});
}

std::string HoursText(double hours) {
  const long minutes = std::lround(hours * 60);
  return Fill(TrC("hours and minutes", "%1h %2m"),
              {std::to_string(minutes / 60), calendar::TwoDigits(static_cast<int>(minutes % 60))});
}

std::string SunText(const NightChartDay& d) {
  std::string transit = ClockText(d, d.sun.transit);
  if (d.sun.transitAltitude)
    transit = Fill(TrC("night chart", "%1 at %2\xC2\xB0"), {transit, almanac::Fixed(*d.sun.transitAltitude, 1)});
  std::string text = Fill(Tr("Sun: rise %1, transit %2, set %3"), {ClockText(d, d.sun.rise), transit, ClockText(d, d.sun.set)});
  if (d.sun.status == almanac::DayStatus::PolarDay) text += " (" + Tr("above the horizon all day") + ")";
  if (d.sun.status == almanac::DayStatus::PolarNight) text += " (" + Tr("below the horizon all day") + ")";
  return text;
}

std::string MoonText(const NightChartDay& d) {
  std::string rises = ClockText(d, d.moon.rise), sets = ClockText(d, d.moon.set);
  for (const almanac::ClockEvent& e : d.moon.laterRises) rises = Fill(TrC("night chart", "%1 and %2"), {rises, ClockText(d, e)});
  for (const almanac::ClockEvent& e : d.moon.laterSets) sets = Fill(TrC("night chart", "%1 and %2"), {sets, ClockText(d, e)});
  const std::string lit = std::to_string(std::lround(d.curves.moonFraction * 100));
  return Fill(Tr("Moon: rise %1, transit %2, set %3"), {rises, ClockText(d, d.moon.transit), sets}) + "; " +
         Fill(d.curves.moonWaxing ? Tr("%1% lit, waxing") : Tr("%1% lit, waning"), {lit});
}

void DrawTabs(platform::Painter& p, NightPage page, const NightChartColours& c) {
  const std::string kNames[] = {TrC("night chart tab", "Day"), TrC("night chart tab", "Year")};
  for (int i = 0; i < 2; ++i) {
    const bool chosen = static_cast<int>(page) == i;
    const int left = 8 + i * (kTabWidth + 4);
    p.SetPen(c.text);
    if (chosen) p.SetBrush(c.tab); else p.SetNoBrush();
    p.Rectangle(left, kTabTop, left + kTabWidth, kTabBottom);
    p.SetTextColor(chosen ? c.tabText : c.text);
    p.TextOut(left + (kTabWidth - p.TextWidth(kNames[i])) / 2, kTabTop + 4, kNames[i]);
  }
}

// A curve through its samples, two pixels thick inside a one-pixel outline, within the plot.
template <typename X, typename Y>
void DrawCurve(platform::Painter& p, const std::vector<double>& values, X x, Y y, Color colour, Color outline) {
  if (values.empty()) return;
  const platform::Rect plot{kLeft + 1, kTop + 1, kRight, kBottom};
  p.SetClip(&plot);
  for (const int shift : {-1, 2, 0, 1}) {
    p.SetPen(shift == -1 || shift == 2 ? outline : colour);
    p.MoveTo(x(0), y(values[0]) + shift);
    for (size_t i = 1; i < values.size(); ++i) p.LineTo(x(static_cast<int>(i)), y(values[i]) + shift);
  }
  p.SetClip(nullptr);
}

void Swatch(platform::Painter& p, int x, int y, Color colour, const NightChartColours& c) {
  p.SetPen(c.text);
  p.SetBrush(colour);
  p.Rectangle(x, y + 3, x + 12, y + 15);
}

// The Moon's disc at its curve: lit on the side toward the Sun (the right when waxing, as
// it stands in the northern sky), the terminator an ellipse.
void DrawMoon(platform::Painter& p, int cx, int cy, double fraction, bool waxing, const NightChartColours& c) {
  constexpr int r = 9;
  const int l = cx - r, t = cy - r, rr = cx + r + 1, b = cy + r + 1;
  p.SetPen(c.moon);
  p.SetBrush(c.moonDark);
  p.Ellipse(l, t, rr, b);
  if (fraction < 0.02) return;
  p.SetNoPen();
  p.SetBrush(c.moon);
  if (fraction > 0.98) {
    p.Ellipse(l, t, rr, b);
    return;
  }
  if (waxing) p.Pie(l, t, rr, b, cx, b, cx, t);
  else p.Pie(l, t, rr, b, cx, t, cx, b);
  const int w = static_cast<int>(std::lround(r * std::fabs(2 * fraction - 1)));
  p.SetBrush(fraction > 0.5 ? c.moon : c.moonDark);
  if (w > 0) p.Ellipse(cx - w, t, cx + w + 1, b);
  p.SetPen(c.outline);
  p.SetNoBrush();
  p.Ellipse(l - 1, t - 1, rr + 1, b + 1);
}

void PaintDay(platform::Painter& p, const NightChartData& data, const NightChartColours& c) {
  const NightChartDay& d = data.day;
  p.SetTextColor(c.text);
  p.TextOut(kLeft, 36, DateTitle(d.day, d.month, d.year) + (d.placeName.empty() ? "" : ", " + d.placeName));
  // The bands: runs of pixel columns of one colour.
  p.SetNoPen();
  int runStart = kLeft;
  Color runColour = BandOf(c, At(d.curves.sun, d.curves.stepMinutes, 0));
  for (int x = kLeft; x <= kRight; ++x) {
    const Color here = x == kRight ? Color{} : BandOf(c, At(d.curves.sun, d.curves.stepMinutes,
                                                           (x - kLeft + 0.5) * 1440.0 / (kRight - kLeft)));
    if (x < kRight && here == runColour) continue;
    p.SetBrush(runColour);
    p.Rectangle(runStart, kTop, x + 1, kBottom + 1);
    runStart = x;
    runColour = here;
  }
  // Altitude lines, the horizon, hours.
  for (const int altitude : {-60, -30, 30, 60}) {
    p.SetPen(c.grid);
    p.MoveTo(kLeft, NightChartY(altitude));
    p.LineTo(kRight, NightChartY(altitude));
  }
  p.SetPen(c.horizon);
  p.MoveTo(kLeft, NightChartY(0));
  p.LineTo(kRight, NightChartY(0));
  p.SetTextColor(c.text);
  for (const int altitude : {-60, -30, 0, 30, 60}) {
    const std::string label = std::to_string(altitude) + "\xC2\xB0";
    p.TextOut(kLeft - 6 - p.TextWidth(label), NightChartY(altitude) - 7, label);
  }
  for (int hour = 0; hour <= 24; hour += 3) {
    const int x = NightChartX(hour * 60);
    p.SetPen(c.text);
    p.MoveTo(x, kBottom);
    p.LineTo(x, kBottom + 5);
    const std::string label = calendar::TwoDigits(hour % 24) + ":00";
    p.TextOut(x - p.TextWidth(label) / 2, kBottom + 6, label);
  }
  // An eclipse's span: a bar along the top of the chart (its text below, with the others).
  for (const EclipseSpan& span : d.eclipses) {
    const int from = NightChartX(span.fromMinute), to = std::max(NightChartX(span.toMinute), from + 2);
    p.SetPen(c.outline);
    p.SetBrush(c.eclipse);
    p.Rectangle(from, kTop + 2, to + 1, kTop + 10);
  }
  p.SetNoBrush();
  p.SetPen(c.text);
  p.Rectangle(kLeft, kTop, kRight + 1, kBottom + 1);

  const auto sampleX = [step = d.curves.stepMinutes](int i) { return NightChartX(static_cast<double>(i) * step); };
  DrawCurve(p, d.curves.moon, sampleX, &NightChartY, c.moon, c.outline);
  DrawCurve(p, d.curves.sun, sampleX, &NightChartY, c.sun, c.outline);

  // Rise and set as ticks across the horizon, the transit as a tick at the curve.
  const auto mark = [&](const std::optional<almanac::ClockEvent>& e, Color colour, const std::vector<double>& curve,
                        bool atCurve) {
    if (!e || e->nextDay || e->previousDay) return;
    const int x = NightChartX(MinutesOf(*e));
    const int y = atCurve ? NightChartY(At(curve, d.curves.stepMinutes, MinutesOf(*e))) : NightChartY(0);
    p.SetPen(c.outline);
    p.SetBrush(colour);
    p.Rectangle(x - 1, y - 8, x + 3, y + 9);
  };
  for (const auto* events : {&d.sun, &d.moon}) {
    const bool sun = events == &d.sun;
    const Color colour = sun ? c.sun : c.moon;
    const std::vector<double>& curve = sun ? d.curves.sun : d.curves.moon;
    mark(events->rise, colour, curve, false);
    mark(events->set, colour, curve, false);
    mark(events->transit, colour, curve, true);
    for (const auto& e : events->laterRises) mark(e, colour, curve, false);
    for (const auto& e : events->laterSets) mark(e, colour, curve, false);
  }
  // The Moon's phase at the highest point of its curve.
  if (!d.curves.moon.empty()) {
    const auto top = std::max_element(d.curves.moon.begin(), d.curves.moon.end());
    const int i = static_cast<int>(top - d.curves.moon.begin());
    const int x = std::clamp(sampleX(i), kLeft + 11, kRight - 11);
    const int y = std::clamp(NightChartY(*top), kTop + 11, kBottom - 11);
    DrawMoon(p, x, y, d.curves.moonFraction, d.curves.moonWaxing, c);
  }

  // The events in words, the bands' legend.
  int y = kRowTop;
  Swatch(p, kLeft - 18, y, c.sun, c);
  p.SetTextColor(c.text);
  p.TextOut(kLeft, y, SunText(d));
  y += kRowHeight;
  Swatch(p, kLeft - 18, y, c.moon, c);
  p.SetTextColor(c.text);
  p.TextOut(kLeft, y, MoonText(d));
  y += kRowHeight;
  p.TextOut(kLeft, y, d.darkLine);
  y += kRowHeight;
  for (const EclipseSpan& span : d.eclipses) {
    Swatch(p, kLeft - 18, y, c.eclipse, c);
    p.SetTextColor(c.text);
    p.TextOut(kLeft, y, span.text);
    y += kRowHeight;
  }
  y += 4;
  const std::string kBands[] = {TrC("night chart legend", "Day"), TrC("night chart legend", "Civil twilight"),
                                TrC("night chart legend", "Nautical"), TrC("night chart legend", "Astronomical"),
                                TrC("night chart legend", "Night")};
  const Color bands[] = {c.dayBand, c.civilBand, c.nauticalBand, c.astronomicalBand, c.nightBand};
  int x = kLeft;
  for (int i = 0; i < 5; ++i) {
    Swatch(p, x, y, bands[i], c);
    p.SetTextColor(c.text);
    p.TextOut(x + 16, y, kBands[i]);
    x += 16 + p.TextWidth(kBands[i]) + 18;
  }
}

int HoursY(double hours) { return kBottom - static_cast<int>(std::lround(hours / 24 * (kBottom - kTop))); }

void PaintYear(platform::Painter& p, const NightChartData& data, const NightChartColours& c) {
  const NightChartYear& y = data.year;
  p.SetTextColor(c.text);
  p.TextOut(kLeft, 36, Fill(Tr("Day length and astronomical darkness, %1"), {std::to_string(y.year)}) +
                           (data.day.placeName.empty() ? "" : ", " + data.day.placeName));
  p.SetPen(c.text);
  p.SetBrush(c.nightBand);
  p.Rectangle(kLeft, kTop, kRight + 1, kBottom + 1);
  const int days = std::max<int>(1, static_cast<int>(y.days.size()));
  const auto YearX = [days](int i) {
    return kLeft + static_cast<int>(std::lround(static_cast<double>(i) * (kRight - kLeft) / days));
  };
  for (const int hours : {6, 12, 18}) {
    p.SetPen(c.grid);
    p.MoveTo(kLeft, HoursY(hours));
    p.LineTo(kRight, HoursY(hours));
  }
  p.SetTextColor(c.text);
  for (const int hours : {0, 6, 12, 18, 24}) {
    const std::string label = Fill(TrC("hours axis", "%1h"), {std::to_string(hours)});
    p.TextOut(kLeft - 6 - p.TextWidth(label), HoursY(hours) - 7, label);
  }
  const calendar::CalendarMode mode{y.year < 1583, false};
  for (int month = 1; month <= 12; ++month) {
    const int x = YearX(calendar::DayOfYear(1, month, y.year, mode) - 1);
    p.SetPen(c.grid);
    p.MoveTo(x, kTop);
    p.LineTo(x, kBottom + 5);
    p.SetTextColor(c.text);
    p.TextOut(x + 4, kBottom + 6, ShortMonthText(month));
  }
  std::vector<double> light, dark;
  for (const almanac::YearDay& d : y.days) {
    light.push_back(d.daylightHours);
    dark.push_back(d.darkHours);
  }
  DrawCurve(p, light, YearX, &HoursY, c.daylight, c.outline);
  DrawCurve(p, dark, YearX, &HoursY, c.darkness, c.outline);
  if (y.todayIndex >= 0 && y.todayIndex < days) {
    const int x = YearX(y.todayIndex);
    p.SetPen(c.today);
    p.MoveTo(x, kTop);
    p.LineTo(x, kBottom);
    p.MoveTo(x + 1, kTop);
    p.LineTo(x + 1, kBottom);
  }
  int row = kRowTop;
  Swatch(p, kLeft - 18, row, c.daylight, c);
  p.SetTextColor(c.text);
  const auto longest = std::max_element(light.begin(), light.end()), shortest = std::min_element(light.begin(), light.end());
  if (!light.empty())
    p.TextOut(kLeft, row, Fill(Tr("Day length, sunrise to sunset: %1 to %2"), {HoursText(*shortest), HoursText(*longest)}));
  row += kRowHeight;
  Swatch(p, kLeft - 18, row, c.darkness, c);
  p.SetTextColor(c.text);
  const long without = std::count(dark.begin(), dark.end(), 0.0);
  const auto darkest = std::max_element(dark.begin(), dark.end());
  if (!dark.empty())
    p.TextOut(kLeft, row, Fill(Tr("Astronomical darkness, the night after each day: up to %1, %2 nights without"),
                               {HoursText(*darkest), std::to_string(without)}));
  row += kRowHeight;
  if (y.todayIndex >= 0 && y.todayIndex < days) {
    Swatch(p, kLeft - 18, row, c.today, c);
    p.SetTextColor(c.text);
    const almanac::YearDay& t = y.days[static_cast<size_t>(y.todayIndex)];
    p.TextOut(kLeft, row, Fill(Tr("Today: day %1, dark %2"), {HoursText(t.daylightHours), HoursText(t.darkHours)}));
  }
}

}  // namespace

const NightChartColours& LightNightColours() {
  static const NightChartColours c{
      .background = {255, 255, 255}, .text = {0, 0, 0}, .grid = {128, 128, 128}, .horizon = {0, 0, 0},
      .tab = {0, 0, 128}, .tabText = {255, 255, 255},
      .dayBand = {214, 234, 255}, .civilBand = {170, 200, 236}, .nauticalBand = {120, 150, 200},
      .astronomicalBand = {76, 98, 150}, .nightBand = {36, 44, 80},
      .sun = {230, 120, 0}, .moon = {235, 235, 235}, .moonDark = {70, 70, 70}, .outline = {0, 0, 0},
      .daylight = {230, 120, 0}, .darkness = {150, 190, 255}, .today = {220, 0, 0},
      .eclipse = {178, 34, 34}};
  return c;
}

const NightChartColours& DarkNightColours() {
  static const NightChartColours c{
      .background = {30, 30, 30}, .text = {230, 230, 230}, .grid = {110, 110, 110}, .horizon = {230, 230, 230},
      .tab = {150, 190, 255}, .tabText = {0, 0, 0},
      .dayBand = {84, 118, 160}, .civilBand = {64, 92, 132}, .nauticalBand = {46, 68, 104},
      .astronomicalBand = {32, 46, 76}, .nightBand = {12, 16, 28},
      .sun = {255, 170, 40}, .moon = {225, 225, 225}, .moonDark = {60, 60, 60}, .outline = {0, 0, 0},
      .daylight = {255, 170, 40}, .darkness = {150, 190, 255}, .today = {255, 90, 90},
      .eclipse = {230, 110, 80}};
  return c;
}

int NightChartX(double minutes) {
  return kLeft + static_cast<int>(std::lround(minutes * (kRight - kLeft) / 1440.0));
}

int NightChartY(double altitudeDeg) {
  return kTop + static_cast<int>(std::lround((90 - altitudeDeg) * (kBottom - kTop) / 180.0));
}

std::vector<EclipseSpan> EclipseSpansOn(const std::vector<almanac::Eclipse>& eclipses, int day, int month, int year,
                                        bool clock24Hour) {
  const bool julian = year < 1583;
  const long date = calendar::JulianDayNumber({day, month, year}, julian);
  const auto minutes = [&](const almanac::LocalClock& c) {
    return (calendar::JulianDayNumber({c.day, c.month, c.year}, julian) - date) * 1440 + c.hour * 60 + c.minute;
  };
  std::vector<EclipseSpan> spans;
  for (const almanac::Eclipse& e : eclipses) {
    if (e.contacts.empty() || (e.solar && e.localKind == 0)) continue;  // a solar eclipse elsewhere on the Earth
    const long from = minutes(e.contacts.front().clock), to = minutes(e.contacts.back().clock);
    if (to < 0 || from > 1440) continue;
    spans.push_back({static_cast<int>(std::max(from, 0L)), static_cast<int>(std::min(to, 1440L)),
                     almanac::EclipseDayText(e, clock24Hour)});
  }
  return spans;
}

NightChartData NightChartOf(const orbit::Api& api, const calendar::Settings& settings, const orbit::Place& at,
                            const std::string& placeName, int day, int month, int year, int todayDay, int todayMonth,
                            int todayYear) {
  const orbit::DstRules rules{settings.DstCountry, settings.DstNotAutomatic, settings.DstMode};
  const calendar::CalendarMode mode{year < 1583, false};
  NightChartData data;
  NightChartDay& d = data.day;
  d.day = day;
  d.month = month;
  d.year = year;
  d.placeName = placeName;
  d.clock24Hour = settings.Clock24Hour;
  const bool summer = orbit::ClockShifted(api, year, calendar::YearStartWeekday(year, mode), rules, day, month, 12);
  d.curves = almanac::DayCurvesOf(api, day, month, year, at, 10, summer ? 60 : 0);
  d.sun = almanac::DayEventsAt(api, true, day, month, year, at, rules);
  d.moon = almanac::DayEventsAt(api, false, day, month, year, at, rules);
  d.night = almanac::DarkNightOf(api, day, month, year, at);
  d.darkLine = almanac::DarkHoursLine(api, d.night, rules);
  // An eclipse of the year before or after can reach into the first or last day.
  for (const int y : {year - 1, year, year + 1}) {
    if ((y < year && month != 1) || (y > year && month != 12) || y < 1583 || y > 2153) continue;
    for (EclipseSpan& span : EclipseSpansOn(almanac::EclipsesOfYear(api, y, at, rules), day, month, year, d.clock24Hour))
      d.eclipses.push_back(std::move(span));
  }
  data.year.year = year;
  data.year.days = almanac::YearOfNights(api, year, at);
  if (todayYear == year) data.year.todayIndex = calendar::DayOfYear(todayDay, todayMonth, todayYear, mode) - 1;
  return data;
}

void PaintNightChart(platform::Painter& p, const NightChartData& data, NightPage page, const NightChartColours& c) {
  p.SetNoPen();
  p.SetBrush(c.background);
  p.Rectangle(0, 0, kNightChartWidth, kNightChartHeight);
  p.SetFont(kFont);
  DrawTabs(p, page, c);
  if (page == NightPage::Day) PaintDay(p, data, c);
  else PaintYear(p, data, c);
}

NightPage NightPageAt(int x, int y, NightPage shown) {
  if (y < kTabTop || y >= kTabBottom) return shown;
  for (int i = 0; i < 2; ++i) {
    const int left = 8 + i * (kTabWidth + 4);
    if (x >= left && x < left + kTabWidth) return static_cast<NightPage>(i);
  }
  return shown;
}

std::vector<std::string> NightChartReading(const NightChartData& data, NightPage page) {
  const NightChartDay& d = data.day;
  std::vector<std::string> lines;
  const bool placed = !d.placeName.empty();
  if (page == NightPage::Day) {
    const std::string date = DateTitle(d.day, d.month, d.year);
    lines.push_back(placed ? Fill(Tr("Night chart of %1 at %2: the Sun's and the Moon's altitude through the day, the "
                                     "twilights shaded. Tab shows the year."),
                                  {date, d.placeName})
                           : Fill(Tr("Night chart of %1: the Sun's and the Moon's altitude through the day, the "
                                     "twilights shaded. Tab shows the year."),
                                  {date}));
    const auto high = std::max_element(d.curves.sun.begin(), d.curves.sun.end());
    const auto low = std::min_element(d.curves.sun.begin(), d.curves.sun.end());
    std::string sun = SunText(d);
    if (high != d.curves.sun.end())
      sun = Fill(Tr("%1; the Sun between %2\xC2\xB0 and %3\xC2\xB0"), {sun, almanac::Fixed(*low, 0), almanac::Fixed(*high, 0)});
    lines.push_back(sun + ".");
    lines.push_back(MoonText(d) + ".");
    lines.push_back(d.darkLine + ".");
    for (const EclipseSpan& span : d.eclipses) lines.push_back(span.text + ".");
    return lines;
  }
  const NightChartYear& y = data.year;
  const std::string year = std::to_string(y.year);
  lines.push_back(placed ? Fill(Tr("Year chart of %1 at %2: day length and hours of astronomical darkness, day by "
                                   "day. Tab shows the day."),
                                {year, d.placeName})
                         : Fill(Tr("Year chart of %1: day length and hours of astronomical darkness, day by day. Tab "
                                   "shows the day."),
                                {year}));
  if (y.days.empty()) return lines;
  const auto byLight = [](const almanac::YearDay& a, const almanac::YearDay& b) { return a.daylightHours < b.daylightHours; };
  const auto byDark = [](const almanac::YearDay& a, const almanac::YearDay& b) { return a.darkHours < b.darkHours; };
  const auto shortest = std::min_element(y.days.begin(), y.days.end(), byLight);
  const auto longest = std::max_element(y.days.begin(), y.days.end(), byLight);
  const auto darkest = std::max_element(y.days.begin(), y.days.end(), byDark);
  const calendar::CalendarMode mode{y.year < 1583, false};
  const auto named = [&](std::vector<almanac::YearDay>::const_iterator it) {
    const int n = static_cast<int>(it - y.days.begin()) + 1;
    const calendar::WeekdayDate w = calendar::DateOfDayOfYear(n, calendar::YearStartWeekday(y.year, mode), y.year, mode);
    return Fill(TrC("day and month", "%1 %2"), {calendar::DayNumberText(w.day), NameOfMonth(w.month)});
  };
  lines.push_back(Fill(Tr("Day length from %1 on %2 to %3 on %4."), {HoursText(shortest->daylightHours), named(shortest),
                                                                       HoursText(longest->daylightHours), named(longest)}));
  const long without = std::count_if(y.days.begin(), y.days.end(), [](const almanac::YearDay& d) { return d.darkHours == 0; });
  lines.push_back(Fill(Tr("Astronomical darkness up to %1 (the night of %2), %3 nights without."),
                       {HoursText(darkest->darkHours), named(darkest), std::to_string(without)}));
  if (y.todayIndex >= 0 && y.todayIndex < static_cast<int>(y.days.size())) {
    const almanac::YearDay& t = y.days[static_cast<size_t>(y.todayIndex)];
    lines.push_back(Fill(Tr("Today, %1: day %2, dark %3."),
                         {named(y.days.begin() + y.todayIndex), HoursText(t.daylightHours), HoursText(t.darkHours)}));
  }
  return lines;
}

}  // namespace shell
