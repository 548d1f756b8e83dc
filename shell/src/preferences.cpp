#include "shell/preferences.h"

#include "resources/translate.h"

namespace shell {
namespace {

using calendar::Settings;
using platform::ControlKind;

struct FlagControl {
  int id;
  bool Settings::*flag;
};
// The check groups 3, 4, 5 and 9.
constexpr FlagControl kFlags[] = {
    {750, &Settings::IconMoonPhase},       {751, &Settings::IconDate},           {752, &Settings::IconTime},
    {753, &Settings::IconSeconds},         {707, &Settings::ShowNationalEvents}, {708, &Settings::ShowChristianEvents},
    {709, &Settings::ShowWorldwideEvents}, {710, &Settings::ShowSaints},         {711, &Settings::ShowMoonPhases},
    {712, &Settings::ShowWeekNumbers},     {713, &Settings::ShowEarthPosition},  {760, &Settings::AstroWatch},
    {761, &Settings::GdiAlert},            {762, &Settings::JulianCalendar},     {763, &Settings::WeekStartSunday},
    {764, &Settings::HourlyChime},         {765, &Settings::DialogSounds},       {766, &Settings::ApproxPhases},
    {767, &Settings::AlwaysOnTop},
};

}  // namespace

const platform::DialogTemplate& PreferencesTemplate() {
  static const platform::DialogTemplate t = [] {
    platform::DialogTemplate d{"PREFERENCES_3", TR_NOOP("Preferences"), 520, 530, {}};
    struct Group {
      const char* title;
      int x, y;
      ControlKind kind;
      int group;  // radio groups exclude within themselves
      std::vector<std::pair<int, const char*>> items;
    };
    const Group groups[] = {
        {TR_NOOP("Clock"), 10, 8, ControlKind::Radio, 1,
         {{700, TR_NOOP("12 Hour Clock")}, {701, TR_NOOP("24 Hour Clock")}}},
        {TR_NOOP("Date Format"), 10, 88, ControlKind::Radio, 2, {{702, TR_NOOP("DD/MM/YY")}, {703, TR_NOOP("MM/DD/YY")}}},
        {TR_NOOP("Minimised Window"), 10, 168, ControlKind::Check, 0,
         {{750, TR_NOOP("Moon phase")},
          {751, TR_NOOP("Current Date")},
          {752, TR_NOOP("Current Time")},
          {753, TR_NOOP("Seconds")}}},
        {TR_NOOP("Options"), 10, 296, ControlKind::Check, 0,
         {{760, TR_NOOP("Astro Watch")},
          {761, TR_NOOP("GDI Alert")},
          {762, TR_NOOP("Julian Calendar")},
          {763, TR_NOOP("Week Start: Sun")},
          {764, TR_NOOP("Hourly chime")},
          {765, TR_NOOP("Dialog Sounds")},
          {766, TR_NOOP("Approx. phases")},
          {767, TR_NOOP("Always on top")}}},
        {TR_NOOP("Event Detail"), 180, 8, ControlKind::Check, 0,
         {{707, TR_NOOP("National")},
          {708, TR_NOOP("Christian")},
          {709, TR_NOOP("Worldwide")},
          {710, TR_NOOP("Saints")}}},
        {TR_NOOP("Show"), 180, 138, ControlKind::Check, 0,
         {{711, TR_NOOP("Moon phases")}, {712, TR_NOOP("Week numbers")}, {713, TR_NOOP("Earth position")}}},
        {TR_NOOP("Distances"), 180, 244, ControlKind::Radio, 6,
         {{714, TR_NOOP("Miles")}, {715, TR_NOOP("Kilometres")}, {716, TR_NOOP("Earth Radii")}, {717, TR_NOOP("AU")}}},
        {TR_NOOP("Twilight"), 350, 8, ControlKind::Radio, 7,
         {{718, TR_NOOP("Civil")}, {719, TR_NOOP("Nautical")}, {720, TR_NOOP("Astronomical")}}},
        {TR_NOOP("Daylight Saving"), 350, 112, ControlKind::Radio, 8,
         {{740, TR_NOOP("Automatic")}, {741, TR_NOOP("Manual")}, {742, TR_NOOP("None")}}},
    };
    for (const Group& g : groups) {
      const int height = 26 + 24 * static_cast<int>(g.items.size());
      d.controls.push_back({0, ControlKind::GroupBox, g.title, {g.x, g.y, g.x + 160, g.y + height}});
      int y = g.y + 22;
      for (const auto& [id, label] : g.items) {
        d.controls.push_back({id, g.kind, label, {g.x + 10, y, g.x + 154, y + 22}, 79, false, false, g.group});
        y += 24;
      }
    }
    d.controls.push_back({1, ControlKind::DefaultButton, TR_NOOP("OK"), {390, 420, 470, 450}});
    d.controls.push_back({2, ControlKind::Button, TR_NOOP("Cancel"), {390, 456, 470, 486}});
    d.controls.push_back({998, ControlKind::Button, TR_NOOP("Help"), {390, 492, 470, 522}});
    return d;
  }();
  return t;
}

void PreferencesDialog::SetUp() {
  const Settings& s = m_settings;
  m_view.SetChecked(s.Clock24Hour ? 701 : 700, true);
  m_view.SetChecked(s.DateFormatMDY ? 703 : 702, true);
  for (const FlagControl& f : kFlags) m_view.SetChecked(f.id, s.*f.flag);
  if (s.DistanceUnit >= 0 && s.DistanceUnit <= 3) m_view.SetChecked(714 + s.DistanceUnit, true);
  if (s.TwilightType >= 0 && s.TwilightType <= 2) m_view.SetChecked(718 + s.TwilightType, true);
  if (s.DstMode >= 0 && s.DstMode <= 2) m_view.SetChecked(740 + s.DstMode, true);
}

void PreferencesDialog::OnControl(int id) {
  if (id == 2) {
    m_view.End(2);
    return;
  }
  if (id != 1) return;
  Settings& s = m_settings;
  s.Clock24Hour = m_view.IsChecked(701) && !m_view.IsChecked(700);
  s.DateFormatMDY = m_view.IsChecked(703) && !m_view.IsChecked(702);
  for (const FlagControl& f : kFlags) s.*f.flag = m_view.IsChecked(f.id);
  s.DistanceUnit = m_view.IsChecked(714) ? 0 : m_view.IsChecked(715) ? 1 : m_view.IsChecked(716) ? 2 : 3;
  s.TwilightType = m_view.IsChecked(718) ? 0 : m_view.IsChecked(719) ? 1 : 2;
  if (m_view.IsChecked(740)) {
    s.DstMode = 0;
    s.DstNotAutomatic = false;
  } else if (m_view.IsChecked(741)) {
    s.DstMode = 1;
    s.DstNotAutomatic = true;
  } else if (m_view.IsChecked(742)) {
    s.DstMode = 2;
    s.DstNotAutomatic = true;
  }
  if (!s.IconTime) s.IconSeconds = false;  // seconds only make sense with the time
  m_view.End(1);
}

SavedEventFlags SavedEventFlags::At(const Settings& s) {
  if (s.JulianCalendar) return {};
  return {s.ShowNationalEvents, s.ShowChristianEvents, s.ShowWorldwideEvents, s.ShowSaints};
}

void ApplyJulianSwitch(Settings& s, SavedEventFlags& saved, bool wasJulian) {
  if (s.JulianCalendar && !wasJulian) {
    saved = {s.ShowNationalEvents, s.ShowChristianEvents, s.ShowWorldwideEvents, s.ShowSaints};
    s.ShowNationalEvents = s.ShowChristianEvents = s.ShowWorldwideEvents = s.ShowSaints = false;
    s.DstNotAutomatic = true;
  } else if (!s.JulianCalendar && wasJulian) {
    s.ShowNationalEvents = saved.national;
    s.ShowChristianEvents = saved.christian;
    s.ShowWorldwideEvents = saved.worldwide;
    s.ShowSaints = saved.saints;
    s.DstNotAutomatic = false;
  } else if (s.JulianCalendar) {
    s.ShowNationalEvents = s.ShowChristianEvents = s.ShowWorldwideEvents = s.ShowSaints = false;
  }
}

}  // namespace shell
