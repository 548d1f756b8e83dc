// The main window's logic under a clock that ticks every second for whole years in
// London's local time (SORVANTA_SOAK_YEARS, one by default): every midnight, every hour
// and both daylight-saving changes of each year. It checks one chime per hour (23 and 25
// on the short and long days), one day change per date, that the view right after each
// change (the sun band, and the next event of the date band) is what a freshly started
// program shows, and that the heap does not grow.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <vector>

#include "calendar/date_arithmetic.h"
#include "platform/fake/fakes.h"
#include "platform/fake/recording_painter.h"
#include "resources/strings.h"
#include "shell/desk.h"
#include "shell/month_view.h"
#include "support/orbit_builds.h"

namespace {

using platform::fake::ManualClock;
using platform::fake::RecordingHost;

platform::LocalDateTime LocalOf(time_t utc, bool* dst) {
  tm t{};
  localtime_r(&utc, &t);
  *dst = t.tm_isdst > 0;
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, calendar::MondayBasedWeekday(t.tm_wday), t.tm_hour, t.tm_min, t.tm_sec};
}

// Heap bytes in use. The sanitizers keep their own heap, which this cannot see.
size_t HeapInUse() { return mallinfo2().uordblks; }

// What the month view draws, and with the date band held, the next event too.
std::vector<std::string> View(shell::Desk& desk) {
  platform::fake::RecordingPainter painter;
  desk.Paint(painter);
  desk.OnMouse({platform::MouseKind::Down, 140, shell::kDateBand.top + 8, false, false, false});
  desk.Paint(painter);
  desk.OnMouse({platform::MouseKind::Up, 140, shell::kDateBand.top + 8, false, false, false});
  return painter.calls;
}

TEST(ClockSoak, EveryHourAndDayOfTheYearsAcrossDaylightSaving) {
  const char* yearsText = std::getenv("SORVANTA_SOAK_YEARS");
  const int years = yearsText != nullptr ? std::atoi(yearsText) : 1;
  ASSERT_GE(years, 1);
  setenv("TZ", "Europe/London", 1);  // the default city's rules, England's (DstCountry 0)
  tzset();

  std::string error;
  const platform::OrbitLibrary* orbit = test::Orbit(platform::OrbitBuild::Fp, &error);
  ASSERT_NE(orbit, nullptr) << error;
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("soak_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  tm start{};
  start.tm_year = 2024 - 1900;
  start.tm_mday = 1;
  const time_t first = timegm(&start);
  start.tm_year += years;
  const time_t end = timegm(&start);

  bool dst = false;
  ManualClock clock(LocalOf(first - 1, &dst));  // a second before the first midnight
  RecordingHost host;
  int dayChanges = 0;
  shell::DeskAssembly assembly;
  assembly.freeResourcesPercent = [] { return 80; };  // not the machine's memory every second
  assembly.dayChanged = [&] { ++dayChanges; };
  shell::Desk desk(dir.string(), orbit->Api(), clock, host, resources::String, std::move(assembly));
  View(desk);
  host.log.clear();

  // Chimes of each date, allocated before the heap is measured.
  std::vector<int> chimesOnDate(static_cast<size_t>(367 * years + 1), 0);
  int wrongChimes = 0, mismatchedViews = 0, dstChanges = 0, dates = 0;
  size_t heapAfterFirstDay = 0;
  for (time_t utc = first; utc < end; ++utc) {
    bool nowDst = false;
    const platform::LocalDateTime now = LocalOf(utc, &nowDst);
    const platform::LocalDateTime before = clock.Now();
    clock.Set(now);
    const int daysBefore = dayChanges;
    desk.OnTimer();
    int chimes = 0;
    for (const std::string& line : host.log) chimes += line == "chime";
    host.log.clear();
    // London's offsets are whole hours: each local hour begins on a universal hour.
    if (chimes != (utc % 3600 == 0 ? 1 : 0)) {
      ++wrongChimes;
      ADD_FAILURE() << chimes << " chimes at " << now.year << "-" << now.month << "-" << now.day << " " << now.hour
                    << ":" << now.minute << ":" << now.second;
    }
    const bool newDate = now.day != before.day;
    EXPECT_EQ(dayChanges - daysBefore, newDate ? 1 : 0) << "at " << now.year << "-" << now.month << "-" << now.day;
    if (newDate) ++dates;
    chimesOnDate[static_cast<size_t>(dates)] += chimes;
    if (nowDst != dst) ++dstChanges;
    if (newDate || nowDst != dst) {
      host.RunPosted();
      ManualClock freshClock(now);
      RecordingHost freshHost;
      shell::Desk fresh(dir.string(), orbit->Api(), freshClock, freshHost, resources::String);
      freshHost.SetYear(host.Year());  // the month on show stays where it was at midnight
      freshHost.SetMonth(host.Month());
      if (View(desk) != View(fresh)) {
        ++mismatchedViews;
        ADD_FAILURE() << "the view after the change differs from a fresh start's on " << now.year << "-" << now.month
                      << "-" << now.day << " " << now.hour << ":" << now.minute;
      }
      host.log.clear();
      host.posted.clear();
    }
    dst = nowDst;
    if (heapAfterFirstDay == 0 && utc - first == 86400) heapAfterFirstDay = HeapInUse();
    if (wrongChimes + mismatchedViews > 20) break;  // the failures above already say enough
  }
  EXPECT_EQ(dstChanges, 2 * years);
  EXPECT_EQ(dates, static_cast<int>((end - first) / 86400));
  int shortDays = 0, longDays = 0;
  for (int date = 1; date <= dates; ++date) {
    const int count = chimesOnDate[static_cast<size_t>(date)];
    if (count == 23) ++shortDays;
    if (count == 25) ++longDays;
    EXPECT_TRUE(count == 23 || count == 24 || count == 25) << "date " << date << " of the soak: " << count;
  }
  EXPECT_EQ(shortDays, years);
  EXPECT_EQ(longDays, years);
  const size_t heapAtEnd = HeapInUse();
  std::printf("soak: %d years, %d dates, %d daylight-saving changes, heap in use %zu bytes after a day, %zu at the end\n",
              years, dates, dstChanges, heapAfterFirstDay, heapAtEnd);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(heapAtEnd, heapAfterFirstDay + 64 * 1024) << "the heap grew";
#endif
  std::filesystem::remove_all(dir);
}

}  // namespace
