#include "shell/on_this_day_dialog.h"

#include <array>
#include <cstdio>
#include <functional>
#include <utility>

#include "almanac/city_table.h"
#include "calendar/text_helpers.h"
#include "platform/files.h"
#include "resources/translate.h"

namespace shell {
namespace {

constexpr const char* kCrLf = "\r\n";

// The third line of the progress window as a pass goes: "NAME (p%)" each time the
// percentage passes the last one shown. Records count from 1; only j < limit is shown.
class PercentLine {
 public:
  PercentLine(platform::Progress& progress, std::string name, int divisor, int limit)
      : m_progress(progress), m_name(std::move(name)), m_divisor(divisor), m_limit(limit) {}
  void operator()(int j) {
    if (j >= m_limit) return;
    const int p = j * 100 / m_divisor;  // trunc(j / divisor * 100) without rounding doubts
    if (p > m_last) {
      m_progress.SetLine3(m_name + " (" + std::to_string(p) + "%)");
      ++m_last;
    }
  }

 private:
  platform::Progress& m_progress;
  std::string m_name;
  int m_divisor, m_limit;
  int m_last = -1;
};

// "1 January": the research file's date, English in every language as the file's other texts are.
std::string FileDateText(int day, int month) {
  const char* name = calendar::MonthName(month);
  return std::to_string(day) + " " + (name != nullptr ? name : "");
}

std::string IdField(int id) {
  char text[16];
  std::snprintf(text, sizeof text, "[%4d] ", id);
  return text;
}

}  // namespace

const platform::DialogTemplate& HistoryTemplate() {
  static const platform::DialogTemplate t = [] {
    using platform::ControlKind;
    constexpr int kWidth = 720, kLine = 22;
    platform::DialogTemplate d{"HISTORY", TR_NOOP("On This Day"), kWidth, 376, {}};
    d.controls.push_back({810, ControlKind::Static, "", {20, 10, kWidth - 20, 32}, 19, false, true});
    int y = 40;
    for (const auto& [title, firstId] :
         {std::pair{TR_NOOP("On this day:"), 801}, std::pair{TR_NOOP("Born this day:"), 805}}) {
      d.controls.push_back({0, ControlKind::GroupBox, title, {10, y, kWidth - 10, y + 24 + 4 * kLine + 6}});
      for (int i = 0; i < 4; ++i) {
        const int top = y + 24 + i * kLine;
        d.controls.push_back({firstId + i, ControlKind::Static, "", {20, top, kWidth - 20, top + 20}, 110});
      }
      y += 24 + 4 * kLine + 6 + 8;
    }
    // y is now 300.
    d.controls.push_back({809, ControlKind::Check, TR_NOOP("Display On This Day at Startup"), {20, y, 320, y + 22}});
    d.controls.push_back({kOnThisDayCopy, ControlKind::Button, TR_NOOP("Copy"), {kWidth - 200, y + 32, kWidth - 120, y + 60}});
    d.controls.push_back({1, ControlKind::DefaultButton, TR_NOOP("OK"), {kWidth - 100, y + 32, kWidth - 20, y + 60}});
    d.controls.push_back({2, ControlKind::Button, TR_NOOP("Cancel"), {kWidth - 300, y + 32, kWidth - 220, y + 60}});
    return d;
  }();
  return t;
}

std::string OnThisDayDateText(int day, int month) {
  const char* name = calendar::MonthName(month);
  if (name == nullptr) return std::to_string(day) + " ";
  // The order and the day's mark are the language's ("23. September", "1er janvier").
  return resources::Fill(day == 1 ? resources::TrC("day and month, the first", "%1 %2")
                                  : resources::TrC("day and month", "%1 %2"),
                         {std::to_string(day), resources::Tr(name)});
}

std::string OnThisDayClipboardText(const std::string& dateText, const almanac::OnThisDayEntries& entries) {
  std::string text = dateText + "\r\n\r" + resources::Tr("On This Day");
  for (const std::string& e : entries.events) text += "\r" + e;
  text += "\r\n\r";
  text += resources::Tr("Born This Day");
  for (const std::string& b : entries.births) text += "\r" + b;
  text += "\r\r";
  return text;
}

OnThisDayDialog::OnThisDayDialog(platform::DialogView& view, int day, int month, const StringSource& strings,
                                 bool showAtStartup, std::function<bool(const std::string&)> copyText)
    : m_view(view),
      m_entries(almanac::OnThisDay(day, month, strings)),
      m_dateText(OnThisDayDateText(day, month)),
      m_clipboardText(OnThisDayClipboardText(m_dateText, m_entries)),
      m_showAtStartupBefore(showAtStartup),
      m_showAtStartup(showAtStartup),
      m_copyText(std::move(copyText)) {}

void OnThisDayDialog::SetUp() {
  m_view.SetText(810, m_dateText);
  for (int i = 0; i < 4; ++i) {
    m_view.SetText(801 + i, m_entries.events[i]);
    m_view.SetText(805 + i, m_entries.births[i]);
  }
  m_view.SetChecked(809, m_showAtStartup);
  m_view.Show(2, false);
}

void OnThisDayDialog::OnControl(int id) {
  switch (id) {
    case 1:
      m_showAtStartup = m_view.IsChecked(809);
      m_view.End(1);
      break;
    case kOnThisDayCopy:
      if (m_copyText) m_copyText(m_clipboardText);  // nothing copied is not reported
      m_view.End(kOnThisDayCopy);
      break;
    case 2:
      m_view.End(2);
      break;
    default:
      break;
  }
}

bool ResearchExportRequested(bool shiftAtOpening, int shownMonth, int shownYear, int dialogResult) {
  return shiftAtOpening && shownMonth == 1 && shownYear == 1971 && dialogResult == 1;
}

std::string OnThisDayFileText(const StringSource& strings, const std::function<void(int j)>& afterDay) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // 1996
  std::string text;
  int id = 366, j = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= kDays[month - 1]; ++day) {
      text += IdField(id) + FileDateText(day, month) + " " + kCrLf;
      for (int i = 0; i < 8; ++i) text += std::string(strings(id + i)) + kCrLf;
      text += kCrLf;
      id += 8;
      if (afterDay) afterDay(++j);
    }
  }
  return text;
}

std::string LocationFileText(const StringSource& strings, const std::function<void(int j)>& afterCity) {
  const almanac::CityTable cities(strings);
  std::string text;
  int j = 0;
  // The regions follow each other in the string table, so this walks ids 3294..8749.
  for (const almanac::Region& region : almanac::kRegions) {
    for (int index = 0; index < region.count; ++index) {
      const auto record = cities.Record(region.code, index);
      if (!record) continue;
      text += IdField(region.firstStringId + 8 * index) + (*record)[0] + kCrLf;
      for (int f = 1; f < 7; ++f) text += (*record)[f] + ", ";
      text += (*record)[7] + kCrLf;
      text += kCrLf;
      if (afterCity) afterCity(++j);
    }
  }
  return text;
}

ResearchExportResult RunResearchExport(platform::Progress& progress, const std::string& researchDir,
                                       const StringSource& strings) {
  ResearchExportResult result;
  const auto write = [&](const char* name, const std::string& text) {
    std::string error;
    if (platform::WriteDocumentAtomically(researchDir + "/" + name, text, &error)) {
      ++result.filesWritten;
    } else {
      result.ok = false;
      result.error = error;
    }
  };
  const std::vector<platform::ProgressStep> steps = {
      {researchDir, kOnThisDayFileName,
       [&] {
         PercentLine percent(progress, kOnThisDayFileName, 365, 366);
         write(kOnThisDayFileName, OnThisDayFileText(strings, std::ref(percent)));
       }},
      {researchDir, kLocationFileName,
       [&] {
         if (!result.ok) return;  // the folder failed once: no second error on top
         PercentLine percent(progress, kLocationFileName, 682, 683);
         write(kLocationFileName, LocationFileText(strings, std::ref(percent)));
       }},
  };
  platform::RunWithProgress(progress, resources::Tr("Generating Sorvanta database..."), steps);
  return result;
}

}  // namespace shell
