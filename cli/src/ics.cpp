// The almanac as one iCalendar file (ics).

#include "commands.h"

#include "almanac/ical_export.h"
#include "places.h"
#include "platform/files.h"

namespace cli::internal {

int Ics(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {"city", "lat", "lon", "tz", "country", "dst", "include", "output"}, {});
  ExpectPositional(o, 1, 2, "ics YEAR [YEAR2] [place options] [--include LIST] [-o FILE]");
  const int first = ParseYear(o.Positional()[0], kFirstGregorianYear, kLastYear);
  const int last = o.Positional().size() > 1 ? ParseYear(o.Positional()[1], first, kLastYear) : first;
  if (last - first >= 50) throw UsageError(TR_NOOP("at most 50 years at once"));
  almanac::IcalContent content;
  if (auto list = o.Get("include")) {
    std::string bad;
    if (!almanac::ParseIcalContent(*list, &content, &bad))
      throw UsageError(TR_NOOP("bad --include (holidays,feasts,phases,seasons,dst,sun,moon,eclipses,dark): %1"),
                       {Quoted(bad)});
  }
  const AstroSetup a = ReadAstroSetup(o, env, false);
  const almanac::IcalPlace place = almanac::IcalPlaceOf(a.name, a.location, a.settings);
  const auto& n = env.now;
  const almanac::UtcStamp stamp{n.utcYear, n.utcMonth, n.utcDay, n.utcHour, n.utcMinute, n.utcSecond};
  // Written as computed: fifty years of rise and set times are tens of megabytes.
  // The document is data (English whatever the language); a failed write is told to a
  // person, in the user's language.
  const auto write = [&](const almanac::IcalSink& sink) {
    const resources::ScopedLanguage english("en");
    return almanac::WriteIcalCalendar(*env.api, first, last, place, content, stamp, sink);
  };
  if (auto file = o.Get("output")) {
    // The file takes the place of the old one only once the whole document is on disk.
    std::string error;
    const resources::ScopedLanguage user(env.language);
    if (!platform::WriteDocumentStreamed(*file, write, &error))
      throw WriteError(Message::Verbatim(error));  // it names the file
    return 0;
  }
  write([&out](std::string_view bytes) {
    return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
  });
  return 0;
}

}  // namespace cli::internal
