#include "platform/qt/locale_habits_qt.h"

namespace platform::qt {

namespace {

// A format's pattern letters without its quoted literals ("d 'de' MMMM" has no 'e').
QString PatternLetters(const QString& format) {
  QString letters;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    else if (!quoted) letters += c;
  }
  return letters;
}

}  // namespace

LocaleHabits LocaleHabitsOf(const QLocale& locale) {
  LocaleHabits habits;
  if (locale.language() == QLocale::C) return habits;
  // An am/pm marker makes Qt's hours 12-hour ones.
  const QString time = PatternLetters(locale.timeFormat(QLocale::ShortFormat));
  habits.clock24 = !time.contains(u'a', Qt::CaseInsensitive);
  // Year-first orders (2009-11-17) put the month before the day too.
  const QString date = PatternLetters(locale.dateFormat(QLocale::ShortFormat));
  const qsizetype day = date.indexOf(u'd'), month = date.indexOf(u'M');
  if (day >= 0 && month >= 0) habits.dayFirst = day < month;
  habits.weekStartsSunday = locale.firstDayOfWeek() == Qt::Sunday;
  if (const QString point = locale.decimalPoint(); !point.isEmpty()) habits.decimalPoint = point.toStdString();
  habits.groupSeparator = locale.groupSeparator().toStdString();
  return habits;
}

}  // namespace platform::qt
