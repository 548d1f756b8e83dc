// The tables: city, cities and onthisday.

#include "commands.h"

#include "almanac/city_table.h"
#include "almanac/on_this_day.h"
#include "places.h"

namespace cli::internal {

int City(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  if (args.size() < 2) throw UsageError(TR_NOOP("usage: %1"), {"city NAME"});
  std::string name = args[1];
  for (size_t i = 2; i < args.size(); ++i) name += " " + args[i];  // a name may come unquoted
  const Options o({"city", "--city", name}, 1, {"city"}, {});
  const almanac::Location location = *CityOption(o, env);
  const auto record = *almanac::CityTable(env.strings).Record(location.CityRegion, location.CityIndex);
  for (const std::string& field : record) out << field << "\t";
  out << Decimal(location.Latitude) << "\t" << Decimal(location.Longitude) << "\t" << Decimal(location.TimeZoneHours)
      << "\t" << location.LatitudeText << "\t" << location.LongitudeText << "\n";
  return 0;
}

int Cities(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 0, 1, "cities [REGION]");
  int first = 1, last = almanac::kRegionCount;
  if (!o.Positional().empty())
    first = last = static_cast<int>(ParseInteger(o.Positional()[0], 1, 9, TR_NOOP("bad region (%1-%2): %3")));
  const almanac::CityTable table(env.strings);
  for (int region = first; region <= last; ++region) {
    for (int index = 0; index < almanac::RegionOf(region)->count; ++index) {
      out << region << "\t" << index;
      const almanac::CityRecord record = *table.Record(region, index);
      for (const std::string& field : record) out << "\t" << field;
      out << "\n";
    }
  }
  return 0;
}

int OnThisDay(const std::vector<std::string>& args, const Environment& env, std::ostream& out) {
  const Options o(args, 1, {}, {});
  ExpectPositional(o, 1, 1, "onthisday MM-DD");
  const std::string& text = o.Positional()[0];
  if (text.size() != 5 || !Digits(text, 0, 2) || text[2] != '-' || !Digits(text, 3, 2))
    throw UsageError(TR_NOOP("not a day of the year (MM-DD): %1"), {Quoted(text)});
  const int month = DigitsValue(text, 0, 2), day = DigitsValue(text, 3, 2);
  if (almanac::LeapYearDayNumber(day, month) == 0)
    throw UsageError(TR_NOOP("not a day of the year (MM-DD): %1"), {Quoted(text)});
  const almanac::OnThisDayEntries entries = almanac::OnThisDay(day, month, env.strings);
  for (const std::string& e : entries.events) out << e << "\n";
  for (const std::string& b : entries.births) out << b << "\n";
  return 0;
}

}  // namespace cli::internal
