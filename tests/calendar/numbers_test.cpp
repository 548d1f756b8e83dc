// Locale-free numbers: what the readers accept, and the fixed form against printf's in
// the C locale, also while the process runs in a language with a decimal comma.

#include "calendar/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "support/scoped_locale.h"

namespace {

using calendar::FixedDecimals;
using calendar::ParseDecimal;
using calendar::ParseInteger;

struct IntegerRow {
  const char* note;
  const char* text;
  std::optional<long long> value;
};
const IntegerRow kIntegerRows[] = {
    {"digits", "135", 135},
    {"zero is a value, not a failure", "0", 0},
    {"leading zeros", "007", 7},
    {"plus sign", "+27", 27},
    {"minus sign", "-1", -1},
    {"lowest long long", "-9223372036854775808", std::numeric_limits<long long>::min()},
    {"empty", "", std::nullopt},
    {"a sign alone", "+", std::nullopt},
    {"two signs", "+-5", std::nullopt},
    {"minus then plus", "-+5", std::nullopt},
    {"blank before", " 5", std::nullopt},
    {"blank after", "5 ", std::nullopt},
    {"trailing letters", "12abc", std::nullopt},
    {"a decimal point", "1.0", std::nullopt},
    {"an exponent", "1e3", std::nullopt},
    {"grouped thousands", "1,000", std::nullopt},
    {"hexadecimal", "0x1F", std::nullopt},
    {"past long long", "9223372036854775808", std::nullopt},
};

TEST(ParseInteger, AcceptsSignAndDigitsOnly) {
  for (const IntegerRow& row : kIntegerRows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(ParseInteger(row.text), row.value) << '"' << row.text << '"';
  }
}

struct DecimalRow {
  const char* note;
  std::string text;
  std::optional<double> value;
};
const DecimalRow kDecimalRows[] = {
    {"a zone text", "+01.0", 1.0},
    {"a half-hour zone west", "-03.5", -3.5},
    {"zone 0 is a value", "+00.0", 0.0},
    {"whole", "51", 51.0},
    {"a fraction", "-0.12", -0.12},
    {"nine decimals", "64.123456789", 64.123456789},
    {"a decimal comma", "01,0", std::nullopt},
    {"no digits before the point", ".5", std::nullopt},
    {"no digits after the point", "5.", std::nullopt},
    {"two points", "1.2.3", std::nullopt},
    {"an exponent", "1e3", std::nullopt},
    {"infinity", "inf", std::nullopt},
    {"not a number", "nan", std::nullopt},
    {"hexadecimal", "0x10", std::nullopt},
    {"blank before", " 1.0", std::nullopt},
    {"two signs", "+-1.0", std::nullopt},
    {"a sign alone", "-", std::nullopt},
    {"empty", "", std::nullopt},
    {"too large for a double", std::string(400, '9'), std::nullopt},
};

TEST(ParseDecimal, AcceptsSignDigitsAndOnePoint) {
  for (const DecimalRow& row : kDecimalRows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(ParseDecimal(row.text), row.value) << '"' << row.text << '"';
  }
  EXPECT_TRUE(std::signbit(*ParseDecimal("-0.0"))) << "the sign of a zero is kept, as strtod keeps it";
}

TEST(FixedDecimals, RoundsAsPrintfInTheCLocale) {
  struct Row {
    const char* note;
    double value;
    int decimals;
    const char* text;
  };
  const Row rows[] = {
      {"an exact tie rounds to even", 9.25, 1, "9.2"},
      {"a tie that is not exact in binary", 0.15, 1, "0.1"},
      {"a negative value that rounds to zero keeps its sign", -0.04, 1, "-0.0"},
      {"no decimals", 2.5, 0, "2"},
      {"no grouping", 92955807.3, 1, "92955807.3"},
      {"padding zeros", 1.5, 6, "1.500000"},
      {"a large value whole", 1e20, 2, "100000000000000000000.00"},
      {"the largest double", 1.7976931348623157e308, 1, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    char expected[512];
    std::snprintf(expected, sizeof expected, "%.*f", row.decimals, row.value);
    EXPECT_EQ(FixedDecimals(row.value, row.decimals), expected);
    if (row.text) {
      EXPECT_EQ(FixedDecimals(row.value, row.decimals), row.text);
    }
  }
  // Values of every magnitude the windows show, against printf (this process is in the C
  // locale here).
  ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  std::mt19937_64 random(20250120);
  std::uniform_real_distribution<double> exponent(-6, 10), sign(-1, 1);
  for (int i = 0; i < 20000; ++i) {
    const double v = std::copysign(std::pow(10.0, exponent(random)), sign(random));
    const int decimals = i % 7;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
    ASSERT_EQ(FixedDecimals(v, decimals), expected) << v;
  }
}

TEST(LocaleFreeNumbers, UnchangedUnderADecimalComma) {
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
    SCOPED_TRACE(name);
    const test::ScopedLocale locale(name);
    if (!locale.Active()) GTEST_SKIP() << locale.Missing();
    char local[32];
    std::snprintf(local, sizeof local, "%.1f", 2.5);
    ASSERT_STREQ(local, "2,5") << "the C library writes the decimal comma here";
    EXPECT_EQ(FixedDecimals(2.5, 1), "2.5");
    EXPECT_EQ(FixedDecimals(-1234567.891, 2), "-1234567.89");
    EXPECT_EQ(ParseDecimal("+01.0"), 1.0);
    EXPECT_EQ(ParseDecimal("-05.5"), -5.5);
    EXPECT_EQ(ParseDecimal("01,0"), std::nullopt);
    EXPECT_EQ(ParseInteger("+13"), 13);
  }
}

}  // namespace

// The displayed lines' figures in the user's separators; the words' points and commas,
// and the program's own separators, stay as they are.
TEST(WithSeparators, OnlyBetweenDigits) {
  struct Row {
    const char* note;
    const char* text;
    const char* point;
    const char* group;
    const char* shown;
  };
  const Row rows[] = {
      {"German distance", "Distance to Earth: 91,409,563.8 miles", ",", ".", "Distance to Earth: 91.409.563,8 miles"},
      {"French: a narrow no-break space groups", "91,409,563.8", ",", "\u202F", "91\u202F409\u202F563,8"},
      {"angles and a percent", "127.6\u00B0 (SE), 33.02%", ",", ".", "127,6\u00B0 (SE), 33,02%"},
      {"a sign before, a degree after", "Altitude: -3.9\u00B0, Zone (+01.0)", ",", ".", "Altitude: -3,9\u00B0, Zone (+01,0)"},
      {"words and lists keep theirs", "N.B. London, England at [51\u00B030'N], 12:04 pm.", ",", ".",
       "N.B. London, England at [51\u00B030'N], 12:04 pm."},
      {"the program's own habits change nothing", "2461407.0000, 91,409,563.8", ".", ",", "2461407.0000, 91,409,563.8"},
      {"an edge point", ".5 and 5.", ",", ".", ".5 and 5."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(calendar::WithSeparators(row.text, row.point, row.group), row.shown);
  }
}
