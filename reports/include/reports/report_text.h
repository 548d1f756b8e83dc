#pragma once
// The text pieces the three year reports share ("Text pieces used by several
// reports") and the cells of the rise/set table. Each kind of time cell is written by
// one function, so a change of how a cell reads is one change.

#include <string>
#include <string_view>

#include "platform/printing.h"

namespace reports::text {

std::string Spaces(int count);  // nothing for a count below 1

// The characters (code points) of a UTF-8 text: the platform's count.
using platform::CharacterCount;
// The characters of the location text up to and including its second "]" (all of them
// when it has fewer).
int LengthToSecondBracket(std::string_view utf8);

// "London, England at [51°30'N], [000°10'W]" (its words, like every text of the reports,
// in the current language: resources::SetLanguage).
std::string LocationText(const std::string& name, const std::string& latitudeText, const std::string& longitudeText);

// "(+01.0)", "(-5.0)", "(+05.5)", "(-10.0)".
std::string TimeZoneText(double zoneHours);

// "   Daylight Saving: Automatic; Time Zone: (+01.0)" (DstMode 0, 1 or 2; others read None),
// in the current language.
std::string DaylightSavingLine(int dstMode, double zoneHours);

// The number right-aligned in width characters ("%*d").
std::string RightAligned(int value, int width);

// The text in exactly width characters: cut, or padded with spaces after it (Fit) or
// before it (FitRight). A translated word keeps its column this way.
std::string Fit(std::string_view utf8, int width);
std::string FitRight(std::string_view utf8, int width);

// The columns' names in the current language, three characters each: "Sun" (0 = Sunday
// .. 6), "Jan" (1..12); two characters for the calendar's weekday heads, "Su".
std::string WeekdayColumn(int sundayBasedWeekday);
std::string MonthColumn(int month);
std::string WeekdayHead(int sundayBasedWeekday);

// "N/A", a cell without its event, in the current language (at most four characters).
std::string NotAvailable();

// Sun columns: "07:05" for a time, " N/A " for the library's 88 (no such event).
std::string SunTimeCell(int hour, int minute);
// Dawn and dusk columns, seven characters: "05:12  ", or " N/A   ".
std::string TwilightCell(bool shown, int hour, int minute);
// Moon columns: "R: 07:05", or "R: *****" for the library's 88 (no such event that day);
// the letter ('R' rise, 'T' transit, 'S' set) in the current language.
std::string MoonTimeCell(char letter, int hour, int minute);

}  // namespace reports::text
