#pragma once
// The commands of sorvanta-cli, one family a file: each reads its arguments (args[0] is
// the command, or the first argument for the day's almanac) and writes its lines to out,
// or throws UsageError or WriteError.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/almanac.h"
#include "options.h"

namespace cli::internal {

// days.cpp
int Day(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

int Easter(const std::vector<std::string>& args, std::ostream& out);

int Weeks(const std::vector<std::string>& args, std::ostream& out);

int Stats(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

// The events window's list of a year: date, name and kind, one line each.
int Events(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

// sky.cpp
int RiseSet(const std::vector<std::string>& args, const Environment& env, std::ostream& out, int16_t body);

int Phases(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

int Seasons(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

// dark.cpp
// The dark hours of each night, dated by its evening: astronomical darkness, its moonless
// parts, the Moon's lit fraction.
int Dark(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

// eclipses.cpp
// The year's eclipses at the place, one a line: date, greatest, body, kinds, magnitude,
// the contacts with the body's altitude, and the part that is seen.
int Eclipses(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

// cities.cpp
int City(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

int Cities(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

int OnThisDay(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

// astro.cpp
int Astro(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

// Today's almanac at home (or the place given): the date and place, the day's headline,
// the Sun's and the Moon's rise and set, the Moon's phase and lit part at noon, the next
// phase.
int Almanac(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

// report.cpp
// The year reports as their lines, UTF-8, one a line.
int Report(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

// ics.cpp
// The almanac as one iCalendar file.
int Ics(const std::vector<std::string>& args, const Environment& env, std::ostream& out);

}  // namespace cli::internal
