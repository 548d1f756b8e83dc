#pragma once
// Numbers read and written the same way under every locale. The C library's conversions
// (strtod, printf's %f, sscanf) follow LC_NUMERIC, which the window's toolkit sets from the
// user's language at start-up: under a decimal comma "+01.0" would read as 1 and 2.5 print
// as "2,5". Every file, export, report and command-line figure goes through these instead.

#include <optional>
#include <string>
#include <string_view>

namespace calendar {

// A whole number in decimal: an optional sign ('+' or '-') and digits, nothing else (no
// blanks, no grouping). Nothing for any other text, or beyond the range of long long.
std::optional<long long> ParseInteger(std::string_view text);

// A decimal number: an optional sign, digits, and optionally a point and more digits
// ("+01.0", "-0.12", "51"). No exponent, no blanks, no comma. Nothing for any other text.
std::optional<double> ParseDecimal(std::string_view text);

// The value with the given number of decimals (0..100) after a point, rounded as printf's
// "%.*f" rounds in the C locale: FixedDecimals(9.25, 1) is "9.2", FixedDecimals(-0.04, 1)
// "-0.0". No grouping.
std::string FixedDecimals(double value, int decimals);

// A text a person reads with its figures in the user's separators: each '.' and each ','
// that stands between two digits (as FixedDecimals and the grouping of distances write
// them) becomes decimalPoint or groupSeparator. Other points and commas stay ("N.B.",
// "London, England"). Only for what a window shows: the data formats keep the point.
std::string WithSeparators(std::string_view text, std::string_view decimalPoint, std::string_view groupSeparator);

}  // namespace calendar
