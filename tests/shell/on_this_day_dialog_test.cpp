// The On This Day dialog through a scripted view, the clipboard text, and the research
// export's two files.

#include "shell/on_this_day_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "calendar/date_arithmetic.h"
#include "platform/fake/scripted_dialog.h"
#include "resources/strings.h"
#include "resources/translate.h"

namespace {

using platform::fake::ScriptedDialog;

// Every id reads "text <id>".
std::string_view IdText(int id) {
  static std::map<int, std::string> texts;
  auto [it, added] = texts.try_emplace(id);
  if (added) it->second = "text " + std::to_string(id);
  return it->second;
}

TEST(OnThisDayDialog, DayNumberingThroughTheLines) {
  struct Row {
    const char* note;
    int day, month, year;
    int firstId;
    const char* dateLine;
  };
  const Row rows[] = {
      {"28 February, common year", 28, 2, 1997, 830, "28 February"},
      {"28 February, leap year", 28, 2, 1996, 830, "28 February"},
      {"29 February, leap year", 29, 2, 1996, 838, "29 February"},
      {"29 February of a Julian year the Gregorian rule calls common", 29, 2, 1700, 838, "29 February"},
      {"1 March, common year", 1, 3, 1997, 846, "1 March"},
      {"1 March, leap year", 1, 3, 1996, 846, "1 March"},
      {"31 December, common year", 31, 12, 1997, 3286, "31 December"},
      {"31 December, leap year", 31, 12, 2000, 3286, "31 December"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    ScriptedDialog view;
    shell::OnThisDayDialog dialog(view, row.day, row.month, IdText, true, nullptr);
    dialog.SetUp();
    EXPECT_EQ(view.Text(810), row.dateLine);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(view.Text(801 + i), "text " + std::to_string(row.firstId + i)) << 801 + i;
    // The same id by the year's own count: 358 + 8 x day of the year, plus 8 after
    // February of a common year.
    const calendar::CalendarMode mode{row.year < 1752, false};
    const bool common = !calendar::IsLeapYear(row.year, mode);
    EXPECT_EQ(358 + 8 * calendar::DayOfYear(row.day, row.month, row.year, mode) + (common && row.month > 2 ? 8 : 0),
              row.firstId);
    EXPECT_TRUE(view.IsChecked(809));
    EXPECT_FALSE(view.shown.at(2));
  }
}

TEST(OnThisDayDialog, RealTableGives29FebruaryItsOwnEntries) {
  const auto entries = [](int day, int month) {
    ScriptedDialog view;
    shell::OnThisDayDialog dialog(view, day, month, resources::String, false, nullptr);
    dialog.SetUp();
    std::vector<std::string> lines;
    for (int id = 801; id <= 808; ++id) lines.push_back(view.Text(id));
    return lines;
  };
  const auto leapDay = entries(29, 2);
  for (const std::string& line : leapDay) EXPECT_FALSE(line.empty());
  EXPECT_NE(leapDay, entries(28, 2));
  EXPECT_NE(leapDay, entries(1, 3));
  EXPECT_EQ(leapDay[0], resources::String(838));
  EXPECT_EQ(leapDay[7], resources::String(845));
}

// Events "e1".."e4" and births "b1".."b4" of 23 September.
std::string_view NamedEntries(int id) {
  static const std::string names[] = {"e1", "e2", "e3", "e4", "b1", "b2", "b3", "b4"};
  const int first = almanac::OnThisDayFirstId(23, 9);
  return id >= first && id < first + 8 ? std::string_view(names[id - first]) : std::string_view("wrong day");
}

TEST(OnThisDayDialog, CopyPutsTheLaidOutTextOnTheClipboard) {
  std::vector<std::string> copied;
  ScriptedDialog view;
  shell::OnThisDayDialog dialog(view, 23, 9, NamedEntries, true, [&](const std::string& text) {
    copied.push_back(text);
    return true;
  });
  dialog.SetUp();
  view.onControl = [&](int id) { dialog.OnControl(id); };
  view.script = [](ScriptedDialog& d) {
    d.checked[809] = false;  // not taken over: only OK does that
    d.Press(14);
  };
  EXPECT_EQ(view.Run(), 14);
  const std::string expected =
      "23 September\r\n\rOn This Day\re1\re2\re3\re4\r\n\rBorn This Day\rb1\rb2\rb3\rb4\r\r";
  EXPECT_EQ(copied, std::vector<std::string>{expected});
  EXPECT_EQ(dialog.ClipboardText(), expected);
  EXPECT_TRUE(dialog.ShowAtStartup());
  EXPECT_FALSE(dialog.ShowAtStartupChanged());
}

// In German and French the dialog's date line and the copied headings are the language's,
// with the day's mark each language gives it; English stays as it was.
TEST(OnThisDayDialog, TheDateAndTheCopiedHeadingsFollowTheLanguage) {
  struct Row {
    const char* language;
    int day;
    const char* datePrefix;  // the month's name comes from the calendar's catalogue
    const char* events;
    const char* births;
  };
  const Row rows[] = {
      {"en", 23, "23 ", "On This Day", "Born This Day"},
      {"de", 23, "23. ", "An diesem Tag", "An diesem Tag geboren"},
      {"fr", 23, "23 ", "Ce jour-là", "Nés ce jour-là"},
      {"fr", 1, "1er ", "Ce jour-là", "Nés ce jour-là"},  // the first of a month
      {"de", 1, "1. ", "An diesem Tag", "An diesem Tag geboren"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.language) + " " + std::to_string(row.day));
    const resources::ScopedLanguage language(row.language);
    ScriptedDialog view;
    shell::OnThisDayDialog dialog(view, row.day, 9, NamedEntries, true, nullptr);
    dialog.SetUp();
    const std::string date = view.Text(810);
    EXPECT_EQ(date.rfind(row.datePrefix, 0), 0u) << date;
    EXPECT_EQ(date, shell::OnThisDayDateText(row.day, 9));
    EXPECT_EQ(dialog.ClipboardText().rfind(date + "\r\n\r" + row.events + "\r", 0), 0u) << dialog.ClipboardText();
    EXPECT_NE(dialog.ClipboardText().find(std::string("\r\n\r") + row.births + "\r"), std::string::npos);
  }
}

TEST(OnThisDayDialog, OkTakesOverTheCheckBox) {
  struct Row {
    const char* note;
    bool before, ticked;
    int pressed;
    bool after, changed;
  };
  const Row rows[] = {
      {"OK turning it off", true, false, 1, false, true},
      {"OK turning it on", false, true, 1, true, true},
      {"OK unchanged", true, true, 1, true, false},
      {"Cancel keeps the setting", true, false, 2, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    int copies = 0;
    ScriptedDialog view;
    shell::OnThisDayDialog dialog(view, 1, 1, IdText, row.before, [&](const std::string&) { return ++copies > 0; });
    dialog.SetUp();
    view.onControl = [&](int id) { dialog.OnControl(id); };
    view.script = [&row](ScriptedDialog& d) {
      d.checked[809] = row.ticked;
      d.Press(row.pressed);
    };
    EXPECT_EQ(view.Run(), row.pressed);
    EXPECT_EQ(dialog.ShowAtStartup(), row.after);
    EXPECT_EQ(dialog.ShowAtStartupChanged(), row.changed);
    EXPECT_EQ(copies, 0);
  }
}

TEST(OnThisDayDialog, ResearchExportTrigger) {
  struct Row {
    const char* note;
    bool shift;
    int month, year, result;
    bool wanted;
  };
  const Row rows[] = {
      {"Shift, January 1971, OK", true, 1, 1971, 1, true},
      {"no Shift", false, 1, 1971, 1, false},
      {"another month", true, 2, 1971, 1, false},
      {"another year", true, 1, 1972, 1, false},
      {"closed with Copy", true, 1, 1971, 14, false},
      {"closed with Cancel", true, 1, 1971, 2, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(shell::ResearchExportRequested(row.shift, row.month, row.year, row.result), row.wanted);
  }
}

TEST(HistoryTemplate, ControlsOfThePart) {
  const auto& t = shell::HistoryTemplate();
  EXPECT_EQ(t.name, "HISTORY");
  EXPECT_EQ(t.caption, "On This Day");
  std::map<int, const platform::ControlSpec*> byId;
  std::vector<std::string> groups;
  for (const auto& c : t.controls) {
    if (c.id != 0) byId[c.id] = &c;
    if (c.kind == platform::ControlKind::GroupBox) groups.push_back(c.text);
    EXPECT_TRUE(c.place.right <= t.width && c.place.bottom <= t.height) << c.id;
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"On this day:", "Born this day:"}));
  ASSERT_TRUE(byId.count(810));
  EXPECT_EQ(byId[810]->maxLength, 19);
  for (int id = 801; id <= 808; ++id) {
    ASSERT_TRUE(byId.count(id)) << id;
    EXPECT_EQ(byId[id]->maxLength, 110) << id;
  }
  ASSERT_TRUE(byId.count(809));
  EXPECT_EQ(byId[809]->kind, platform::ControlKind::Check);
  EXPECT_EQ(byId[809]->text, "Display On This Day at Startup");
  EXPECT_TRUE(byId.count(1) && byId.count(14) && byId.count(2));
}

// A progress window that records its lines; Cancel is pressed while a given line is set.
class ScriptedProgress final : public platform::Progress {
 public:
  std::string cancelAt;  // the line ("3 OTHISDAY.TXT (50%)") during which Cancel is pressed
  std::vector<std::string> lines;
  bool running = true, visible = false;
  void Start(const std::string& first) override {
    lines.push_back("1 " + first);
    running = visible = true;
  }
  void SetLine2(const std::string& t) override { Set("2 " + t); }
  void SetLine3(const std::string& t) override { Set("3 " + t); }
  bool IsRunning() const override { return running; }
  void Hide() override { visible = false; }

 private:
  void Set(const std::string& line) {
    if (line == cancelAt) running = false;
    lines.push_back(line);
  }
};

// The table of the export: "On this day" texts as "text <id>" with one accented text,
// and London (the example record) as the first city.
std::string_view ExportStrings(int id) {
  static const std::map<int, std::string> fixed = {
      {366, "1879: Thérèse, a name with accents"},
      {3294, "London, England"}, {3295, "51"}, {3296, "30"}, {3297, "NW"},
      {3298, "0"}, {3299, "10"}, {3300, "0"}, {3301, "+00.0"},
  };
  if (const auto it = fixed.find(id); it != fixed.end()) return it->second;
  return IdText(id);
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A file's lines split at CR LF; *bare is set when a CR or LF stands alone.
std::vector<std::string> CrLfLines(const std::string& text, bool* bare) {
  std::vector<std::string> lines;
  *bare = false;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      *bare = true;  // no line end after the last line
      break;
    }
    lines.push_back(text.substr(at, end - at));
    if (lines.back().find_first_of("\r\n") != std::string::npos) *bare = true;
    at = end + 2;
  }
  return lines;
}

std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ResearchExport : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = std::filesystem::path(::testing::TempDir()) / ("research_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
    m_dir = m_root / "Sorvanta" / "RESEARCH";  // missing: the export creates it
  }
  void TearDown() override { std::filesystem::remove_all(m_root); }
  std::filesystem::path m_root, m_dir;
};

TEST_F(ResearchExport, BothFilesInTheirFormat) {
  ScriptedProgress progress;
  const auto result = shell::RunResearchExport(progress, m_dir.string(), ExportStrings);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.filesWritten, 2);
  EXPECT_EQ(FilesIn(m_dir), (std::vector<std::string>{"LOCATION.TXT", "OTHISDAY.TXT"}));

  bool bare = false;
  const auto days = CrLfLines(ReadAll(m_dir / "OTHISDAY.TXT"), &bare);
  EXPECT_FALSE(bare);
  ASSERT_EQ(days.size(), 366u * 10);
  const std::vector<std::string> firstDay = {
      "[ 366] 1 January ", "1879: Thérèse, a name with accents", "text 367", "text 368", "text 369",
      "text 370", "text 371", "text 372", "text 373", "", "[ 374] 2 January "};
  EXPECT_EQ(std::vector<std::string>(days.begin(), days.begin() + 11), firstDay);
  EXPECT_EQ(days[59 * 10], "[ 838] 29 February ");
  EXPECT_EQ(days[60 * 10], "[ 846] 1 March ");
  EXPECT_EQ(days[77 * 10], "[ 982] 18 March ");
  EXPECT_EQ(days[365 * 10], "[3286] 31 December ");
  EXPECT_EQ(days[365 * 10 + 8], "text 3293");
  EXPECT_EQ(days.back(), "");

  const auto cities = CrLfLines(ReadAll(m_dir / "LOCATION.TXT"), &bare);
  EXPECT_FALSE(bare);
  ASSERT_EQ(cities.size(), 682u * 3);
  const std::vector<std::string> firstCity = {"[3294] London, England", "51, 30, NW, 0, 10, 0, +00.0", "",
                                              "[3302] text 3302",
                                              "text 3303, text 3304, text 3305, text 3306, text 3307, text 3308, text 3309"};
  EXPECT_EQ(std::vector<std::string>(cities.begin(), cities.begin() + 5), firstCity);
  EXPECT_EQ(cities[681 * 3], "[8742] text 8742");
  EXPECT_EQ(cities[681 * 3 + 1], "text 8743, text 8744, text 8745, text 8746, text 8747, text 8748, text 8749");

  // The window: heading, then per file the folder, the name and each percent 0..100.
  EXPECT_EQ(progress.lines.front(), "1 Generating Sorvanta database...");
  EXPECT_FALSE(progress.visible);
  for (const std::string name : {"OTHISDAY.TXT", "LOCATION.TXT"}) {
    SCOPED_TRACE(name);
    const auto first = std::find(progress.lines.begin(), progress.lines.end(), "3 " + name);
    ASSERT_NE(first, progress.lines.end());
    EXPECT_EQ(*(first - 1), "2 " + m_dir.string());
    for (int p = 0; p <= 100; ++p)
      EXPECT_EQ(*(first + 1 + p), "3 " + name + " (" + std::to_string(p) + "%)") << p;
  }
  EXPECT_EQ(progress.lines.size(), 1u + 2 * (2 + 101));
}

// The research file is data: its dates stay English whatever the program speaks.
TEST_F(ResearchExport, TheDayFileIsTheSameInEveryLanguage) {
  const std::string english = shell::OnThisDayFileText(ExportStrings, nullptr);
  for (const char* code : {"de", "fr"}) {
    SCOPED_TRACE(code);
    const resources::ScopedLanguage language(code);
    EXPECT_TRUE(shell::OnThisDayFileText(ExportStrings, nullptr) == english);
  }
  EXPECT_EQ(english.rfind("[ 366] 1 January \r\n", 0), 0u);
}

TEST_F(ResearchExport, RealTableLineCountsAndLondon) {
  ScriptedProgress progress;
  const auto result = shell::RunResearchExport(progress, m_dir.string(), resources::String);
  ASSERT_TRUE(result.ok) << result.error;
  bool bare = false;
  const auto days = CrLfLines(ReadAll(m_dir / "OTHISDAY.TXT"), &bare);
  EXPECT_FALSE(bare);
  EXPECT_EQ(days.size(), 366u * 10);
  EXPECT_EQ(days[1], resources::String(366));
  const auto cities = CrLfLines(ReadAll(m_dir / "LOCATION.TXT"), &bare);
  EXPECT_FALSE(bare);
  EXPECT_EQ(cities.size(), 682u * 3);
  const auto london = std::find(cities.begin(), cities.end(), "[5414] London, England");
  ASSERT_NE(london, cities.end());
  EXPECT_EQ(*(london + 1), "51, 30, NW, 0, 10, 0, +00.0");
}

TEST_F(ResearchExport, CancelFinishesTheFileInProgressAndStartsNoOther) {
  ScriptedProgress progress;
  progress.cancelAt = "3 OTHISDAY.TXT (50%)";
  const auto result = shell::RunResearchExport(progress, m_dir.string(), ExportStrings);
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.filesWritten, 1);
  // Only the finished file: no LOCATION.TXT, no temporary file beside it.
  EXPECT_EQ(FilesIn(m_dir), std::vector<std::string>{"OTHISDAY.TXT"});
  bool bare = false;
  EXPECT_EQ(CrLfLines(ReadAll(m_dir / "OTHISDAY.TXT"), &bare).size(), 366u * 10);
  EXPECT_FALSE(bare);
  EXPECT_EQ(std::count(progress.lines.begin(), progress.lines.end(), "3 LOCATION.TXT"), 0);
  EXPECT_FALSE(progress.visible);
}

TEST_F(ResearchExport, WriteFailureIsReported) {
  struct Row {
    const char* note;
    std::filesystem::path dir;
    std::filesystem::path obstacle;  // what stands in the way
    bool obstacleIsFolder;
  };
  const Row rows[] = {
      {"a file where the research folder should be", m_root / "blocked" / "RESEARCH", m_root / "blocked", false},
      {"a folder where OTHISDAY.TXT should be", m_root / "taken", m_root / "taken" / "OTHISDAY.TXT", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    if (row.obstacleIsFolder) {
      std::filesystem::create_directories(row.obstacle);
    } else {
      std::ofstream(row.obstacle) << "not a folder";
    }
    ScriptedProgress progress;
    const auto result = shell::RunResearchExport(progress, row.dir.string(), ExportStrings);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.filesWritten, 0);
    EXPECT_NE(result.error.find("OTHISDAY.TXT"), std::string::npos) << result.error;
    EXPECT_FALSE(progress.visible);
    if (row.obstacleIsFolder) {
      EXPECT_EQ(FilesIn(row.dir), std::vector<std::string>{"OTHISDAY.TXT"});  // no temporary file left
    }
  }
}

}  // namespace
