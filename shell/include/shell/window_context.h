#pragma once
// What an opener of the window table, a pop-up window and the month view's mouse are
// given instead of the whole desk: the host, the settings store, the place, the
// ephemeris, the clock and the strings; the day asked about; dialogs and printing; and
// the work that follows a change.

#include <memory>
#include <optional>
#include <string_view>

#include "almanac/city_table.h"
#include "dialogs/statistics_dialog.h"
#include "ephemeris/orbit_api.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/locale_habits.h"
#include "platform/printing.h"
#include "platform/window_host.h"
#include "shell/reports_dialog.h"

namespace shell {

class MainWindow;
class ModelessRegistry;
class SettingsStore;

// The day a window is asked about: a held or selected day, or today at the clock's time.
struct DayAsked {
  int day, month, year;
  bool given;  // a day of the grid (at the internal clock's time), not "now"
};

class WindowContext {
 public:
  // What the windows read and change.
  virtual platform::WindowHost& Host() = 0;
  virtual SettingsStore& Store() = 0;
  calendar::Settings& Settings();
  std::string CityName();
  virtual const orbit::Api& Api() const = 0;
  virtual const platform::Clock& Clock() const = 0;
  virtual std::string_view String(int id) const = 0;
  virtual const almanac::CityTable& Cities() const = 0;
  // The user's locale, read at start: the separators of the figures a window shows.
  virtual const platform::LocaleHabits& Habits() const = 0;
  // A dialog's line as it shows it: its figures in the locale's separators.
  std::string Shown(std::string_view line) const;
  // The current place: nothing until the first paint has read it.
  virtual const std::optional<almanac::Location>& Location() const = 0;
  virtual almanac::Location& CurrentLocation() = 0;
  virtual MainWindow& Window() = 0;
  virtual ModelessRegistry& Modeless() = 0;
  int DisplayedYear() { return Host().Year(); }
  int DisplayedMonth() { return Host().Month(); }

  // The held or selected day, or today: what the day windows show.
  virtual DayAsked DayInQuestion() const = 0;
  // The pending two-date start, handed over once (the statistics read and clear it).
  virtual std::optional<dialogs::TwoDateStart> TakeTwoDateStart() = 0;
  // The REPORTS options, kept until the program ends, and how the reports are made.
  virtual ReportOptions& Reports() = 0;
  virtual ReportsMaker YearReports() = 0;
  virtual ReportFileBytes ReportBytes() = 0;
  // On This Day was shown in this run: start-up does not show it again.
  virtual void MarkOnThisDayShown() = 0;

  // A dialog from its template, beeping on errors as the user's dialog sounds say.
  std::unique_ptr<platform::Dialog> MakeDialog(const platform::DialogTemplate& dialogTemplate);
  // Prints on the printer Printer Setup chose; a failure is told with its reason (a
  // cancelled print dialog is not).
  void Print(const platform::PrintRequest& request);

  // Work after a change: the settings file, today's sunrise, the window icon, the
  // toolbar's states, the year bar's range, the month shown, the pop-ups.
  virtual void WriteSettings() = 0;
  virtual void RecomputeSun() = 0;
  virtual void UpdateMoonIcon() = 0;
  virtual void RefreshButtons() = 0;
  virtual void ApplyYearRange() = 0;
  virtual void GoToMonth(int month, int year) = 0;
  void RefreshModeless();
  // Another window by its handler (the table's), or a command as the toolbar posts it.
  virtual void OpenWindow(int handler) = 0;
  virtual void OnCommand(int command) = 0;
  // The own city's file is missing, unreadable or damaged: says which and why, then opens
  // Position on Earth on the default city so that the user can choose again.
  virtual void UserCityFileUnusable() = 0;

 protected:
  ~WindowContext() = default;
};

}  // namespace shell
