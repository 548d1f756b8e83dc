#pragma once
// The month view's mouse: a held day and its bands, the held date band's next event, the
// two-date start of the statistics, the month and program menus, the recent cities, the
// right clicks that turn settings, and the days that open a window with a modifier.

#include <optional>
#include <string>

#include "dialogs/statistics_dialog.h"
#include "platform/window_host.h"
#include "shell/month_input.h"
#include "shell/month_view.h"
#include "shell/window_context.h"

namespace shell {

class MonthMouse {
 public:
  explicit MonthMouse(WindowContext& context) : m_context(context) {}

  // A mouse event of the month view; nothing happens before the place is known.
  void OnMouse(const platform::MouseEvent& e);

  // What the view draws while a day or the date band is held.
  const std::optional<HeldView>& Held() const { return m_held; }
  const std::optional<std::string>& NextEvent() const { return m_nextEvent; }
  bool HeldSun() const { return m_heldSun; }  // the held day's rise and set: Sun, else Moon

  // The held or selected day, or today.
  DayAsked DayInQuestion() const;
  // The pending two-date start, handed over once.
  std::optional<dialogs::TwoDateStart> TakeTwoDateStart();

  // What a press on a day does, for the keyboard's day as well: a window for the day
  // (the hold ends with it), the two-date start (column 1..7 of the day's cell), and the
  // held day's bands of the Sun or the Moon with its frame at the cell (row, column).
  void OpenForDay(const CellDate& date, int handler);
  void StartTwoDateSelection(const CellDate& date, int column);
  void HoldDay(const CellDate& date, bool sun, int row, int column);
  void ReleaseHold();

 private:
  void Down(const platform::MouseEvent& e);
  void RightDown(const platform::MouseEvent& e);
  void PressDay(const Hit& hit, const platform::MouseEvent& e);
  void ShowRecentCities(int x, int y);
  void SwitchToCity(int slot);
  void ToggleAndRedraw(bool& setting);

  WindowContext& m_context;
  std::optional<HeldView> m_held;          // a held day's bands
  std::optional<CellDate> m_heldDate;      // the held day itself
  bool m_heldSun = true;
  std::optional<std::string> m_nextEvent;  // the date band held: the next event
  std::optional<dialogs::TwoDateStart> m_twoDateStart;
};

}  // namespace shell
