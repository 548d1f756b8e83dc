// The --help text and the --version line.

#include "cli/almanac.h"

#include "sorvanta/version.h"

namespace cli {

std::string HelpText() {
  return R"(usage: sorvanta-cli COMMAND [ARGUMENTS] [OPTIONS]

The almanac of Sorvanta on the command line. Output is UTF-8, one record per line,
fields separated by tabs, the last line ended by a newline.

Dates are YYYY-MM-DD, four-digit years, digits only. One rule for every command, the
program's own: Gregorian from 1582-10-15, Julian before it (1582-10-04 is followed by
1582-10-15; 1500-02-29 exists). Years 1-2153; the holidays, week numbers, Easter, the
events list and the export 1583-2153. Other years are refused.

Without a command: today's almanac at home (or DATE's, or at --city NAME, --lat DEG
--lon DEG): the date and place, the day's headline, sunrise and sunset, moonrise and
moonset, the Moon's phase and illuminated fraction at noon, and the next phase.

The place: with no --city and no --lat/--lon, the city chosen in the program (its
SORVANT4.INI and SORVANTA.ZON in ~/.config/sorvanta, with its daylight-saving choice);
without those files London, England for sun, moon, astro, report and ics, and the
defaults named below for the others.

Commands:
  day [DATE|YYYY-MM|YYYY [LAST]]
                      each event of the day on a line, "TEXT<TAB>KIND" in precedence
                      order (the kinds of events), else its day text ("TEXT<TAB>day text"), or
                      an empty line; default today; for more days each line starts
                      with its date; season times at the place's clock (--city, else
                      the home city's, also with --lat alone); an eclipse whose
                      greatest falls on the day adds a line of kind eclipse after
                      the days off, with the part seen from that place ("Total Lunar
                      Eclipse, visible 8:41 pm-10:09 pm", or "..., not visible")
      --city NAME       the place's country code, latitude and zone
      --country N       country code 0-27 (default 0, England)
      --lat DEG         latitude, north positive (default 51.5; south turns the seasons)
      --clock24         season times on the 24-hour clock
      --no-national --no-christian --no-worldwide --no-saints
                        leave out that kind of event
  easter YEAR [YEAR2] Easter Sunday of each year, YYYY-MM-DD
  weeks YYYY-MM       the ISO week numbers of the six rows of the month grid
  stats FROM TO       the calendar statistics from FROM to TO, one line each
  sun, moon [DATE|YYYY-MM|YYYY [LAST]]
                      rise, transit and set, one day a line (default today):
                      YYYY-MM-DD rise transit set status [next]
      --city NAME, or --lat DEG --lon DEG   the place (longitude EAST positive)
      --from YYYY-MM-DD --to YYYY-MM-DD     the days, instead of a positional date
      --tz HOURS            zone, hours east of Greenwich (default the city's)
      --country N           daylight-saving rules 0-27 (default the city's, or 8, none)
      --dst auto|manual|none   daylight-saving mode (default auto)
      --header              a first line naming the columns
      --json                one JSON object per line instead
    Each event in its own column, HH:MM local clock time or - when it does not happen
    that day; a set past midnight has (+1) after its time, a Sun's rise the evening
    before (-1); a second moonrise or moonset of the date follows the first after a
    comma (JSON: later_rises, later_sets). Status: normal, polar-day, polar-night,
    no-rise, no-set or no-transit. On a polar day or night the transit is still given,
    then the first set or rise after it (next-set YYYY-MM-DD HH:MM) and the altitude
    at the transit in degrees (transit-altitude -2.4; JSON: transit_altitude).
  phases YEAR         the Moon's phases: YYYY-MM-DD HH:MM kind (0 new, 1 first
                      quarter, 2 full, 3 last quarter); --month M, --city, --tz,
                      --country, --dst as above (default the home city's clock, or
                      zone 0 without saving), --approx for the short series
  seasons YEAR        equinoxes and solstices: YYYY-MM-DD HH:MM kind (0 March,
                      1 June, 2 September, 3 December); --city, --tz, --country, --dst
  eclipses YEAR       the year's eclipses of the Sun and the Moon (1583-2153) as seen
                      from the place, one a line: YYYY-MM-DD HH:MM (greatest eclipse,
                      local clock) body (solar|lunar) kind (penumbral, partial, total,
                      annular or hybrid) local-kind (what the place has: for the Sun
                      none, partial, annular or total) magnitude (the Moon's in the
                      umbra; the Sun's covered at the place), the contacts (P1 U1 U2 max
                      U3 U4 P4, or C1 C2 max C3 C4) each with its local time and the
                      body's altitude in degrees, and "visible HH:MM-HH:MM" (the part
                      with the body above the horizon) or "not visible"; a time on
                      another day has its date beside it
      --city NAME, or --lat DEG --lon DEG; --tz, --country, --dst   as for sun
      --json                one JSON object per line instead
  dark [DATE|YYYY-MM|YYYY [LAST]]
                      the dark hours of each night, dated by its evening (default
                      tonight): YYYY-MM-DD start end hours moonless-start moonless-end
                      moonless-hours moon status; start and end of astronomical
                      darkness (the Sun 18 degrees below the horizon), from the day's
                      transit of the Sun to the next, HH:MM local clock time with (+1)
                      when on the next date; the hours are true hours, across a clock
                      change too; the parts with the Moon below the horizon, several
                      joined by commas; the Moon's lit part at the middle of the
                      darkness; status dark, no-darkness (the Sun stays above, - for
                      the times) or all-night (darkness from or to a transit)
      --city NAME, or --lat DEG --lon DEG; --from, --to, --tz, --country, --dst,
      --header, --json   as for sun (JSON: start and end with their dates)

  ics YEAR [YEAR2]    the almanac as one iCalendar file (RFC 5545, CR LF) on standard
                      output: holidays and feasts of the place's country as all-day
                      events, the Moon's phases and the seasons as instants in UTC,
                      the clock-change days with their local time; at most 50 years
      --include LIST        any of holidays,feasts,phases,seasons,dst,sun,moon,eclipses,
                            dark (default all but sun, moon, eclipses and dark); sun and
                            moon add each day's rise and set at the place as one-minute
                            events; eclipses each eclipse from its first to its last
                            contact, the part seen from the place and its contacts' local
                            times; dark each night's astronomical darkness, dusk to dawn,
                            its moonless parts and the Moon's lit part
      --city NAME, or --lat DEG --lon DEG; --tz, --country, --dst   the place
      -o FILE               write the file (atomically) instead of standard output

  city NAME           a city of the table: its eight fields, then the Location read
                      from them: latitude (north positive), longitude (WEST positive),
                      zone hours (east positive) and the two bracketed texts
  cities [REGION]     the table: REGION INDEX and the eight fields, in table order
                      (regions 1 North America, 2 GB and Eire, 3 Africa, 4 Australasia,
                      5 South America, 6 Asia, 7 Caribbean Islands, 8 Oceanic Islands,
                      9 Europe)
  onthisday MM-DD     the day's four events and four births, one per line
  events YEAR         the events window's list of the year (1583-2153), in date order:
                      YYYY-MM-DD name kind, every event the days of the year hold; kind
                      public holiday or bank holiday (a day off, red in the window),
                      clock change, season (a season begins), feast or observance;
                      season days for the zone and hemisphere of --city (default
                      zone 0, north); with --city the year's eclipses too (kind eclipse)
      --country N           the country's list 0-27 (default 0, England; 11-27 World)
      --city NAME           the city's country code, latitude and zone
  astro [DATE|YYYY-MM|YYYY [LAST]] [HH:MM]
                      the astronomical data dialog's eighteen lines for that local
                      clock time (default today, 12:00), in the printed order; for
                      several days one snapshot a day, an empty line between them
      --city NAME           the place, zone and rule code from the city table, or
      --lat DEG --lon DEG   the place (longitude EAST positive), named "Lat/Lon"
      --tz HOURS            zone, hours east of Greenwich (default 0, or the city's)
      --country N           daylight-saving rules 0-27 (default 8, or the city's)
      --dst auto|manual|none   daylight-saving mode (default auto)
      --clock24             times on the 24-hour clock (default 12-hour)
      --mdy                 month before day in dates
      --units miles|km|radii|au   distances (default miles)
      --twilight civil|nautical|astronomical   twilight kind (default civil)
      --approx              the short series for the next phase

  report cal|lun|riseset YEAR
                      a year report of the program's REPORTS dialog, as the lines of
                      its file CAL_yyyy.TXT (the calendar with week numbers and the
                      year's events), LUN_yyyy.TXT (the Moon's phases) or MMM_yyyy.TXT
                      (the Sun and Moon table of --month M and the month after it);
                      years 1583-2153, or with --julian 1 to 1752 (1582 for code 6);
                      the lines as UTF-8 with LF (the file has CR LF and Windows-1252)
      --month M             the rise/set table's first month (default 1)
      --months M-N          months M to N of YEAR in one table ("1-12": the year)
      --indent              "Indent Report"
      --azimuths            "Show Azimuths": Sun azimuths and the Moon's lit part
                            instead of dawn and dusk
      --city NAME, or --lat DEG --lon DEG   the place (default London, England)
      --tz, --country, --dst   as for astro
      --clock24 --mdy --approx --twilight civil|nautical|astronomical   as for astro
      --sunday              weeks start on Sunday (no week numbers)
      --julian              the Julian calendar (no events; in 1752, or 1582 for
                            code 6, the calendar report is empty)
      -o FILE               write the report file (atomically) as the REPORTS dialog
                            does: Windows-1252 with CR LF, or UTF-8 with LF when a
                            text has no Windows-1252 form (then the whole file)
      --utf8                with -o, the file as UTF-8 with LF (standard output
                            is UTF-8 with LF anyway)

--city NAME (day, sun, moon, dark, phases, seasons, eclipses, astro, events, report, ics) takes
the place, zone and rule code from the city table, in any case: the name before the comma
typed whole ("London"; of several cities of that name the one listed with its country
alone, London, England), else the whole name or a unique beginning ("London, Ont").
An ambiguous name is refused with its candidates.

sorvanta-cli --version prints the program's version, --help this text.

Languages: the almanac without a command, astro, report, stats and the messages on
standard error follow the environment's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG;
English, German or French); every other command's output is data, English in every
language, byte for byte.

Exit status: 0 done, 1 the output could not be written, 2 a bad argument; the reason
as one line on standard error.
)";
}

std::string VersionText() { return std::string("sorvanta-cli ") + sorvanta::kVersion + "\n"; }

}  // namespace cli
