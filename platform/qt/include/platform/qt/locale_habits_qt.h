#pragma once
// The habits of a Qt locale (QLocale::system() for the user's): the clock and date order
// of its short formats, its first weekday and its number separators.

#include <QLocale>

#include "platform/locale_habits.h"

namespace platform::qt {

// The C locale gives the program's own defaults: it is no one's choice.
LocaleHabits LocaleHabitsOf(const QLocale& locale);

}  // namespace platform::qt
