// The year reports (report cal|lun|riseset) as their lines, or as their file.

#include "commands.h"

#include "places.h"
#include "platform/files.h"
#include "reports/year_reports.h"

namespace cli::internal {

int Report(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"month", "months", "city", "lat", "lon", "tz", "country", "dst", "twilight", "output"},
                  {"indent", "azimuths", "clock24", "mdy", "approx", "sunday", "julian", "utf8"});
  ExpectPositional(o, 2, 2, "report cal|lun|riseset YEAR [--month M | --months M-N] [options] [-o FILE [--utf8]]");
  const std::string& kind = o.Positional()[0];
  if (kind != "cal" && kind != "lun" && kind != "riseset")
    throw UsageError(TR_NOOP("bad report (cal, lun or riseset): %1"), {Quoted(kind)});
  AstroSetup a = ReadAstroSetup(o, env, o.Has("julian"));
  const almanac::Location& location = a.location;
  const std::string& name = a.name;
  calendar::Settings& settings = a.settings;
  settings.WeekStartSunday = o.Has("sunday");
  // The years the month view shows: the Gregorian calendar from 1583 to 2153, the Julian
  // one up to its changeover year (1582 for Europe, code 6, else 1752) and its last month.
  const int reformYear = settings.DstCountry == 6 ? 1582 : 1752;
  const int year = settings.JulianCalendar ? ParseYear(o.Positional()[1], 1, reformYear)
                                           : ParseYear(o.Positional()[1], kFirstGregorianYear, kLastYear);
  int month = 1, months = 2;
  if (auto v = o.Get("month")) month = static_cast<int>(ParseInteger(*v, 1, 12, TR_NOOP("bad month (%1-%2): %3")));
  if (auto v = o.Get("months")) {
    // A run of the year's months under one header, "1-12" or "4-6", or one month.
    if (kind != "riseset") throw UsageError(TR_NOOP("--months is the rise/set report's"));
    if (o.Has("month")) throw UsageError(TR_NOOP("give --month or --months, not both"));
    const size_t dash = v->find('-');
    month = static_cast<int>(ParseInteger(v->substr(0, dash), 1, 12, TR_NOOP("bad first month (%1-%2): %3")));
    const int last =
        dash == std::string::npos
            ? month
            : static_cast<int>(ParseInteger(v->substr(dash + 1), month, 12, TR_NOOP("bad last month (%1-%2): %3")));
    months = last - month + 1;
  }
  if (settings.JulianCalendar && year == reformYear && month > (reformYear == 1582 ? 9 : 8))
    throw UsageError(reformYear == 1582 ? TR_NOOP("the Julian calendar's last month of %1 is September")
                                        : TR_NOOP("the Julian calendar's last month of %1 is August"),
                     {std::to_string(reformYear)});

  const reports::ReportPlace place{&settings, &location, name};
  const reports::ReportOptions options{o.Has("indent"), o.Has("azimuths")};
  reports::VectorSink sink;
  if (kind == "cal")
    reports::CalendarReport(*env.api, place, year, options, sink);
  else if (kind == "lun")
    reports::LunarReport(*env.api, place, year, options, sink);
  else
    reports::RiseSetReport(*env.api, place, month, year, options, sink, months);
  if (auto file = o.Get("output")) {
    // The file as the REPORTS dialog writes it: Windows-1252 with CR LF, or UTF-8 with LF.
    std::string error;
    if (!platform::WriteDocumentAtomically(*file, reports::FileBytes(sink.lines, o.Has("utf8")), &error))
      throw WriteError(Message::Verbatim(error));
    return 0;
  }
  // Standard output is UTF-8 with LF, with or without --utf8.
  for (const std::string& line : sink.lines) out << line << "\n";
  return 0;
}

}  // namespace cli::internal
