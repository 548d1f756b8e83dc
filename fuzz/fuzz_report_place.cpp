// The year reports' place text on any bytes (the user's own city name may hold anything):
// the Moon's phases report of a year for that name, and the file's bytes made of it.
// Every line ends with CR LF (LF in the UTF-8 form), and the location line counts as the
// report counts it.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_orbit.h"
#include "reports/report_text.h"
#include "reports/year_reports.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string name(reinterpret_cast<const char*>(data), size);
  if (const size_t end = name.find('\n'); end != std::string::npos) name.resize(end);  // a name is one line
  calendar::Settings settings;
  almanac::Location location;
  almanac::ReadCityRecord({"x", "51", "30", "NW", "000", "10", "0", "+00.0"}, location);
  const std::string text = reports::text::LocationText(name, location.LatitudeText, location.LongitudeText);
  if (reports::text::LengthToSecondBracket(text) > reports::text::CharacterCount(text)) std::abort();
  reports::VectorSink sink;
  reports::LunarReport(FuzzOrbit().Api(), {&settings, &location, name}, 2027, {}, sink);
  // A name Windows-1252 cannot hold turns the whole file to UTF-8 with LF.
  const std::string bytes = reports::FileBytes(sink.lines);
  const std::string end = reports::NeedsUtf8(sink.lines) ? "\n" : "\r\n";
  size_t lineEnds = 0;
  for (size_t at = bytes.find(end); at != std::string::npos; at = bytes.find(end, at + end.size())) ++lineEnds;
  if (lineEnds != sink.lines.size() || (bytes.size() >= end.size() && bytes.compare(bytes.size() - end.size(), end.size(), end) != 0))
    std::abort();
  return 0;
}
