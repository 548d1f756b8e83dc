// The --help text and the --version line.

#include "cli/almanac.h"

#include "resources/translate.h"
#include "sorvanta/version.h"

namespace cli {

std::string HelpText() {
  // One text a paragraph or a command, so that a translation of one is checked alone.
  // The manual page is made from it at build time, in English.
  return resources::Tr(
             "usage: sorvanta-cli COMMAND [ARGUMENTS] [OPTIONS]\n"
             "\n") +
         resources::Tr(
             "The almanac of Sorvanta on the command line. Output is UTF-8, one record per line,\n"
             "fields separated by tabs, the last line ended by a newline.\n"
             "\n") +
         resources::Tr(
             "Dates are YYYY-MM-DD, four-digit years, digits only. One rule for every command, the\n"
             "program's own: Gregorian from 1582-10-15, Julian before it (1582-10-04 is followed by\n"
             "1582-10-15; 1500-02-29 exists). Years 1-2153; the holidays, week numbers, Easter, the\n"
             "events list and the export 1583-2153. Other years are refused.\n"
             "\n") +
         resources::Tr(
             "Without a command: today's almanac at home (or DATE's, or at --city NAME, --lat DEG\n"
             "--lon DEG): the date and place, the day's headline, sunrise and sunset, moonrise and\n"
             "moonset, the Moon's phase and illuminated fraction at noon, and the next phase.\n"
             "\n") +
         resources::Tr(
             "The place: with no --city and no --lat/--lon, the city chosen in the program (its\n"
             "SORVANT4.INI and SORVANTA.ZON in ~/.config/sorvanta, with its daylight-saving choice);\n"
             "without those files London, England for sun, moon, astro, report and ics, and the\n"
             "defaults named below for the others.\n"
             "\n") +
         resources::Tr(
             "Commands:\n"
             "  day [DATE|YYYY-MM|YYYY [LAST]]\n"
             "                      each event of the day on a line, \"TEXT<TAB>KIND\" in precedence\n"
             "                      order (the kinds of events), else its day text (\"TEXT<TAB>day text\"), or\n"
             "                      an empty line; default today; for more days each line starts\n"
             "                      with its date; season times at the place's clock (--city, else\n"
             "                      the home city's, also with --lat alone); an eclipse whose\n"
             "                      greatest falls on the day adds a line of kind eclipse after\n"
             "                      the days off, with the part seen from that place (\"Total Lunar\n"
             "                      Eclipse, visible 8:41 pm-10:09 pm\", or \"..., not visible\")\n"
             "      --city NAME       the place's country code, latitude and zone\n"
             "      --country N       country code 0-27 (default 0, England)\n"
             "      --lat DEG         latitude, north positive (default 51.5; south turns the seasons)\n"
             "      --clock24         season times on the 24-hour clock\n"
             "      --no-national --no-christian --no-worldwide --no-saints\n"
             "                        leave out that kind of event\n") +
         resources::Tr("  easter YEAR [YEAR2] Easter Sunday of each year, YYYY-MM-DD\n") +
         resources::Tr("  weeks YYYY-MM       the ISO week numbers of the six rows of the month grid\n") +
         resources::Tr("  stats FROM TO       the calendar statistics from FROM to TO, one line each\n") +
         resources::Tr(
             "  sun, moon [DATE|YYYY-MM|YYYY [LAST]]\n"
             "                      rise, transit and set, one day a line (default today):\n"
             "                      YYYY-MM-DD rise transit set status [next]\n"
             "      --city NAME, or --lat DEG --lon DEG   the place (longitude EAST positive)\n"
             "      --from YYYY-MM-DD --to YYYY-MM-DD     the days, instead of a positional date\n"
             "      --tz HOURS            zone, hours east of Greenwich (default the city's)\n"
             "      --country N           daylight-saving rules 0-27 (default the city's, or 8, none)\n"
             "      --dst auto|manual|none   daylight-saving mode (default auto)\n"
             "      --header              a first line naming the columns\n"
             "      --json                one JSON object per line instead\n"
             "    Each event in its own column, HH:MM local clock time or - when it does not happen\n"
             "    that day; a set past midnight has (+1) after its time, a Sun's rise the evening\n"
             "    before (-1); a second moonrise or moonset of the date follows the first after a\n"
             "    comma (JSON: later_rises, later_sets). Status: normal, polar-day, polar-night,\n"
             "    no-rise, no-set or no-transit. On a polar day or night the transit is still given,\n"
             "    then the first set or rise after it (next-set YYYY-MM-DD HH:MM) and the altitude\n"
             "    at the transit in degrees (transit-altitude -2.4; JSON: transit_altitude).\n") +
         resources::Tr(
             "  phases YEAR         the Moon's phases: YYYY-MM-DD HH:MM kind (0 new, 1 first\n"
             "                      quarter, 2 full, 3 last quarter); --month M, --city, --tz,\n"
             "                      --country, --dst as above (default the home city's clock, or\n"
             "                      zone 0 without saving), --approx for the short series\n") +
         resources::Tr(
             "  seasons YEAR        equinoxes and solstices: YYYY-MM-DD HH:MM kind (0 March,\n"
             "                      1 June, 2 September, 3 December); --city, --tz, --country, --dst\n") +
         resources::Tr(
             "  eclipses YEAR       the year's eclipses of the Sun and the Moon (1583-2153) as seen\n"
             "                      from the place, one a line: YYYY-MM-DD HH:MM (greatest eclipse,\n"
             "                      local clock) body (solar|lunar) kind (penumbral, partial, total,\n"
             "                      annular or hybrid) local-kind (what the place has: for the Sun\n"
             "                      none, partial, annular or total) magnitude (the Moon's in the\n"
             "                      umbra; the Sun's covered at the place), the contacts (P1 U1 U2 max\n"
             "                      U3 U4 P4, or C1 C2 max C3 C4) each with its local time and the\n"
             "                      body's altitude in degrees, and \"visible HH:MM-HH:MM\" (the part\n"
             "                      with the body above the horizon) or \"not visible\"; a time on\n"
             "                      another day has its date beside it\n"
             "      --city NAME, or --lat DEG --lon DEG; --tz, --country, --dst   as for sun\n"
             "      --json                one JSON object per line instead\n") +
         resources::Tr(
             "  dark [DATE|YYYY-MM|YYYY [LAST]]\n"
             "                      the dark hours of each night, dated by its evening (default\n"
             "                      tonight): YYYY-MM-DD start end hours moonless-start moonless-end\n"
             "                      moonless-hours moon status; start and end of astronomical\n"
             "                      darkness (the Sun 18 degrees below the horizon), from the day's\n"
             "                      transit of the Sun to the next, HH:MM local clock time with (+1)\n"
             "                      when on the next date; the hours are true hours, across a clock\n"
             "                      change too; the parts with the Moon below the horizon, several\n"
             "                      joined by commas; the Moon's lit part at the middle of the\n"
             "                      darkness; status dark, no-darkness (the Sun stays above, - for\n"
             "                      the times) or all-night (darkness from or to a transit)\n"
             "      --city NAME, or --lat DEG --lon DEG; --from, --to, --tz, --country, --dst,\n"
             "      --header, --json   as for sun (JSON: start and end with their dates)\n"
             "\n") +
         resources::Tr(
             "  ics YEAR [YEAR2]    the almanac as one iCalendar file (RFC 5545, CR LF) on standard\n"
             "                      output: holidays and feasts of the place's country as all-day\n"
             "                      events, the Moon's phases and the seasons as instants in UTC,\n"
             "                      the clock-change days with their local time; at most 50 years\n"
             "      --include LIST        any of holidays,feasts,phases,seasons,dst,sun,moon,eclipses,\n"
             "                            dark (default all but sun, moon, eclipses and dark); sun and\n"
             "                            moon add each day's rise and set at the place as one-minute\n"
             "                            events; eclipses each eclipse from its first to its last\n"
             "                            contact, the part seen from the place and its contacts' local\n"
             "                            times; dark each night's astronomical darkness, dusk to dawn,\n"
             "                            its moonless parts and the Moon's lit part\n"
             "      --city NAME, or --lat DEG --lon DEG; --tz, --country, --dst   the place\n"
             "      -o FILE               write the file (atomically) instead of standard output\n"
             "\n") +
         resources::Tr(
             "  city NAME           a city of the table: its eight fields, then the Location read\n"
             "                      from them: latitude (north positive), longitude (WEST positive),\n"
             "                      zone hours (east positive) and the two bracketed texts\n") +
         resources::Tr(
             "  cities [REGION]     the table: REGION INDEX and the eight fields, in table order\n"
             "                      (regions 1 North America, 2 GB and Eire, 3 Africa, 4 Australasia,\n"
             "                      5 South America, 6 Asia, 7 Caribbean Islands, 8 Oceanic Islands,\n"
             "                      9 Europe)\n") +
         resources::Tr("  onthisday MM-DD     the day's four events and four births, one per line\n") +
         resources::Tr(
             "  events YEAR         the events window's list of the year (1583-2153), in date order:\n"
             "                      YYYY-MM-DD name kind, every event the days of the year hold; kind\n"
             "                      public holiday or bank holiday (a day off, red in the window),\n"
             "                      clock change, season (a season begins), feast or observance;\n"
             "                      season days for the zone and hemisphere of --city (default\n"
             "                      zone 0, north); with --city the year's eclipses too (kind eclipse)\n"
             "      --country N           the country's list 0-27 (default 0, England; 11-27 World)\n"
             "      --city NAME           the city's country code, latitude and zone\n") +
         resources::Tr(
             "  astro [DATE|YYYY-MM|YYYY [LAST]] [HH:MM]\n"
             "                      the astronomical data dialog's eighteen lines for that local\n"
             "                      clock time (default today, 12:00), in the printed order; for\n"
             "                      several days one snapshot a day, an empty line between them\n"
             "      --city NAME           the place, zone and rule code from the city table, or\n"
             "      --lat DEG --lon DEG   the place (longitude EAST positive), named \"Lat/Lon\"\n"
             "      --tz HOURS            zone, hours east of Greenwich (default 0, or the city's)\n"
             "      --country N           daylight-saving rules 0-27 (default 8, or the city's)\n"
             "      --dst auto|manual|none   daylight-saving mode (default auto)\n"
             "      --clock24             times on the 24-hour clock (default 12-hour)\n"
             "      --mdy                 month before day in dates\n"
             "      --units miles|km|radii|au   distances (default miles)\n"
             "      --twilight civil|nautical|astronomical   twilight kind (default civil)\n"
             "      --approx              the short series for the next phase\n"
             "\n") +
         resources::Tr(
             "  report cal|lun|riseset YEAR\n"
             "                      a year report of the program's REPORTS dialog, as the lines of\n"
             "                      its file CAL_yyyy.TXT (the calendar with week numbers and the\n"
             "                      year's events), LUN_yyyy.TXT (the Moon's phases) or MMM_yyyy.TXT\n"
             "                      (the Sun and Moon table of --month M and the month after it);\n"
             "                      years 1583-2153, or with --julian 1 to 1752 (1582 for code 6);\n"
             "                      the lines as UTF-8 with LF (the file has CR LF and Windows-1252)\n"
             "      --month M             the rise/set table's first month (default 1)\n"
             "      --months M-N          months M to N of YEAR in one table (\"1-12\": the year)\n"
             "      --indent              \"Indent Report\"\n"
             "      --azimuths            \"Show Azimuths\": Sun azimuths and the Moon's lit part\n"
             "                            instead of dawn and dusk\n"
             "      --city NAME, or --lat DEG --lon DEG   the place (default London, England)\n"
             "      --tz, --country, --dst   as for astro\n"
             "      --clock24 --mdy --approx --twilight civil|nautical|astronomical   as for astro\n"
             "      --sunday              weeks start on Sunday (no week numbers)\n"
             "      --julian              the Julian calendar (no events; in 1752, or 1582 for\n"
             "                            code 6, the calendar report is empty)\n"
             "      -o FILE               write the report file (atomically) as the REPORTS dialog\n"
             "                            does: Windows-1252 with CR LF, or UTF-8 with LF when a\n"
             "                            text has no Windows-1252 form (then the whole file)\n"
             "      --utf8                with -o, the file as UTF-8 with LF (standard output\n"
             "                            is UTF-8 with LF anyway)\n"
             "\n") +
         resources::Tr(
             "--city NAME (day, sun, moon, dark, phases, seasons, eclipses, astro, events, report, ics) takes\n"
             "the place, zone and rule code from the city table, in any case: the name before the comma\n"
             "typed whole (\"London\"; of several cities of that name the one listed with its country\n"
             "alone, London, England), else the whole name or a unique beginning (\"London, Ont\").\n"
             "An ambiguous name is refused with its candidates.\n"
             "\n") +
         resources::Tr(
             "sorvanta-cli --version prints the program's version, --help this text.\n"
             "\n") +
         resources::Tr(
             "Languages: the almanac without a command, astro, report, stats, this text and the\n"
             "messages on standard error follow the environment's language (LANGUAGE, LC_ALL,\n"
             "LC_MESSAGES, LANG; English, German or French); every other command's output is data,\n"
             "English in every language, byte for byte.\n"
             "\n") +
         resources::Tr(
             "Exit status: 0 done, 1 the output could not be written, 2 a bad argument; the reason\n"
             "as one line on standard error.\n");
}

std::string VersionText() { return std::string("sorvanta-cli ") + sorvanta::kVersion + "\n"; }

}  // namespace cli
