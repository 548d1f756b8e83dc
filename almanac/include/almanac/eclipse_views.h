#pragma once
// The eclipses as the windows show them: each as an event of its day (after the day's days
// off), the mark of its day in the month view and in the moon phases window, the Eclipses
// window's lines and drawings, and Astronomical Data's next eclipse. The eclipses are the
// place's (almanac/eclipses.h); the dates are the settings' calendar's. Every text here
// is in the current language already (resources::Tr): a view shows it as it is; an
// eclipse event's key is its English title.

#include <string>
#include <vector>

#include "almanac/astro_data.h"
#include "almanac/city_table.h"
#include "almanac/eclipses.h"
#include "almanac/events_list.h"
#include "calendar/holiday_table.h"
#include "calendar/settings.h"
#include "ephemeris/orbit_api.h"

namespace almanac {

// ---- The eclipses of a shown year -------------------------------------------------------

// An eclipse with the date of its greatest eclipse as the view shows it (with the Julian
// calendar on, the Julian date of the library's Gregorian one).
struct ShownEclipse {
  Eclipse eclipse;
  int day = 0, month = 0, year = 0;
};

// The eclipses whose greatest eclipse falls in `year` of the settings' calendar, seen from
// the Location under the settings' daylight-saving rules, in time order; none outside the
// library's years 1583-2153. The list of the last inputs asked is kept, so that the cells
// of a month and the lines of a year compute it once; the reference holds until the next
// call with other inputs.
const std::vector<ShownEclipse>& ShownEclipsesOfYear(const orbit::Api& api, int year, const Location& location,
                                                     const calendar::Settings& settings);

// The eclipse whose greatest eclipse falls on a shown date, or nullptr.
const ShownEclipse* EclipseOn(const std::vector<ShownEclipse>& eclipses, int day, int month, int year);
// The eclipse of a phase of the month list (phaseKind 0 new moon: a solar eclipse, 2 full
// moon: a lunar one) on its date or the date beside it (the phase and the greatest
// eclipse can fall either side of midnight); nullptr for none or another phase.
const ShownEclipse* EclipseAtPhase(const std::vector<ShownEclipse>& eclipses, int phaseKind, int day, int month,
                                   int year);

// ---- An eclipse as an event of its day --------------------------------------------------

// "Total Lunar Eclipse, visible 20:41-22:09" (the part seen from the place, times on the
// settings' clock), "Total Lunar Eclipse, not visible"; when the part seen begins the day
// before or ends the day after: "Partial Lunar Eclipse, visible from 11:44 pm (-1) to
// 1:10 am".
std::string EclipseDayText(const Eclipse& eclipse, bool clock24Hour);

// The event of an eclipse's day: name the title, text EclipseDayText, kind Eclipse.
calendar::DatedEvent EclipseEvent(const ShownEclipse& eclipse, bool clock24Hour);

// Puts an event into a date's list (in precedence order): after the date's days off,
// before its clock changes, seasons, feasts and observances.
void InsertAfterDaysOff(std::vector<calendar::DatedEvent>& dayEvents, calendar::DatedEvent event);

// A date's events as the windows show them: the holiday table's (calendar::DayEvents) with
// the place's eclipse of the date. Without context.api, the table's alone.
std::vector<calendar::DatedEvent> EventsOfDay(int day, int month, int year, const calendar::EventContext& context,
                                              const Location& location);
// The month view's headline and the held day's line of those events (calendar::HeadlineOf
// and calendar::AllEventsLineOf).
std::string DayHeadlineAt(int day, int month, int year, const calendar::EventContext& context,
                          const Location& location);
std::string AllEventsLineAt(int day, int month, int year, const calendar::EventContext& context,
                            const Location& location);

// The events list with the year's eclipses, each after the days off of its date; an
// eclipse line's text is EclipseDayText, its name the title, its kind Eclipse.
void AddEclipses(std::vector<EventEntry>& list, const std::vector<ShownEclipse>& eclipses, bool clock24Hour);

// ---- The Eclipses window ----------------------------------------------------------------

// "Eclipses: 2026 AD (+00.0)": the year and the Location's zone text.
std::string EclipsesTitle(int year, const std::string& timeZoneText);

// An eclipse's lines in the window, on the settings' clock and date order:
//   title      "Total Lunar Eclipse, Tuesday 3 March"
//   greatest   "Greatest 11:34 am, umbral magnitude 1.156, penumbral 2.184"
//              "Greatest here 7:13 pm, magnitude 0.925, 91.8% of the Sun covered"
//              "Greatest 6:46 pm (total on the Earth), none here"
//   contacts   "P1 8:44 am, U1 9:50 am, U2 11:04 am, max 11:34 am, U3 12:04 pm, ..."; a time
//              of another day has (-1) or (+1); "" when the place has none
//   visibility "Visible 8:41 pm-10:09 pm, the Moon 31° high at greatest",
//              "Not visible: the Moon is below the horizon", "Not visible from here"
struct EclipseLines {
  std::string title, greatest, contacts, visibility;
};
EclipseLines EclipseWindowLines(const ShownEclipse& eclipse, const calendar::Settings& settings);
// The lines as a screen reader reads an eclipse: the four joined, the drawing described.
std::string EclipseReading(const ShownEclipse& eclipse, const calendar::Settings& settings);

// What the window draws of an eclipse, in degrees on the sky around the centre of the
// Earth's shadow (lunar) or of the Sun (solar), x towards the west, y towards the north
// (north up and east to the left, as the sky is seen facing south).
struct SkyDisc {
  double x = 0, y = 0, radius = 0;
};
struct EclipsePicture {
  bool solar = false;
  double penumbra = 0, umbra = 0;  // lunar: the shadow's radii
  double sun = 0;                  // solar: the Sun's radius
  // Lunar: the Moon at its first contact, at greatest eclipse and at its last contact (the
  // umbra's when it reaches it, else the penumbra's). Solar: the Moon at the place's
  // greatest eclipse, or at the global greatest where the place has none.
  std::vector<SkyDisc> moons;
};
// The sizes and distances from the eclipse's contacts and magnitudes (a lunar eclipse's
// path a straight line at a steady speed); the directions from the Moon's and the Sun's
// places (NOWTIMES, MOONTOPOCENTRIC); the Moon's radius from its parallax.
EclipsePicture EclipsePictureOf(const orbit::Api& api, const Eclipse& eclipse, const Location& location);

// ---- Astronomical Data ------------------------------------------------------------------

// "Next Eclipse: Total Lunar Eclipse, 3 March 2026, visible 8:41 pm-10:09 pm": the first
// eclipse not over at the instant (one in progress is the next), its date in the settings'
// order and calendar, what the place sees of it; "Next Eclipse: none before 2154" past the
// library's last one, "Next Eclipse: not computed before 1583" for an instant before its
// first year.
std::string NextEclipseLine(const orbit::Api& api, const calendar::Settings& settings, const Location& location,
                            const SnapshotInstant& instant);

}  // namespace almanac
