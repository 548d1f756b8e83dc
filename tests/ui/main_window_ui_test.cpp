// The main window on the offscreen platform: its size, its menu, its keys, the toolbar,
// and a screenshot to look at.

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QKeyEvent>
#include <QPainter>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/clock.h"
#include "platform/fake/fakes.h"
#include "platform/instance_lock.h"
#include "platform/orbit_library.h"
#include "platform/qt/single_instance.h"
#include "program.h"
#include "run_folder.h"
#include "shell/main_window.h"
#include "shell/month_view.h"
#include "sorvanta/version.h"

namespace {

platform::LocalDateTime LocalAt(int year, int month, int day, int hour, int minute, int second) {
  const std::chrono::weekday weekday{std::chrono::sys_days{std::chrono::year{year} / month / day}};
  return {year, month, day, static_cast<int>(weekday.iso_encoding()) - 1, hour, minute, second};
}

// The clock of the window tests, far from any day they run on: a Tuesday of November, when
// London keeps no daylight saving (its clock is universal time, as the manual clock's is).
const platform::LocalDateTime kNow = LocalAt(2009, 11, 17, 10, 42, 5);

// The weekday (0 = Monday) of the first of kNow's month: the grid's layout.
int FirstWeekdayOfMonth() { return LocalAt(kNow.year, kNow.month, 1, 0, 0, 0).weekday; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Acts on the modal dialog that is open at the moment, once it appears.
void WhenModal(const std::string& name, std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->objectName().toStdString() != name) return;
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start(20);
}

QAbstractButton* Button(QWidget* dialog, const QString& text) {
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

class MainWindowUi : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = test::RunFolder() / "main_window";
    std::filesystem::remove_all(m_dir);
    std::string error;
    m_orbit = platform::OrbitLibrary::Load(platform::FindOrbitLibrary(platform::OrbitBuild::Fp), &error);
    ASSERT_TRUE(m_orbit) << error;
    m_program = std::make_unique<app::Program>(m_dir.string(), *m_orbit, m_clock);
    m_program->runFirstRunDialogs = false;
    m_program->Show();
    QApplication::processEvents();
  }
  void TearDown() override {
    m_program.reset();
    std::filesystem::remove_all(m_dir);
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&m_program->Frame(), static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
  }
  void Mouse(QEvent::Type type, int x, int y) {
    QWidget& w = m_program->ToolbarWindow();
    QMouseEvent e(type, QPointF(x, y), w.mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
    QApplication::processEvents();
  }

  std::filesystem::path m_dir;
  std::unique_ptr<platform::OrbitLibrary> m_orbit;
  platform::fake::ManualClock m_clock{kNow};
  std::unique_ptr<app::Program> m_program;
};

TEST_F(MainWindowUi, FirstStartWritesTheDefaultSettingsAndSizesTheWindow) {
  EXPECT_TRUE(m_program->FirstRun());
  const std::string ini = ReadFile((m_dir / "SORVANT4.INI").string());
  EXPECT_EQ(std::count(ini.begin(), ini.end(), '\n'), 51);
  EXPECT_EQ(ini.substr(0, 15), "+\r\n0\r\n0\r\n.\r\n0\r\n");
  EXPECT_EQ(m_program->Frame().width(), 286);
  EXPECT_EQ(m_program->Frame().height(), 242);
  EXPECT_EQ(m_program->Frame().windowTitle().toStdString(), "Sorvanta");
  EXPECT_EQ(m_program->ToolbarWindow().height(), 30) << "the inside of the 32-pixel toolbar with its border";
  ASSERT_TRUE(m_program->Location());
  EXPECT_EQ(m_program->Location()->LatitudeText, "[51\u00B030'N]") << "London, the default city";
}

TEST_F(MainWindowUi, FunctionKeysReachTheirItems) {
  Key(Qt::Key_F11);
  EXPECT_TRUE(m_program->Settings().AlwaysOnTop);
  EXPECT_TRUE(m_program->Frame().windowFlags() & Qt::WindowStaysOnTopHint);
  const std::string ini = ReadFile((m_dir / "SORVANT4.INI").string());
  EXPECT_EQ(ini.substr(30, 3), "1\r\n") << "line 11 of the file now holds the flag";
  Key(Qt::Key_F11);
  EXPECT_FALSE(m_program->Settings().AlwaysOnTop);
  Key(Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(m_program->Window().HelpMode());
  EXPECT_FALSE(m_program->Toolbar().IsEnabled(307)) << "the help-mode button is greyed meanwhile";
  Key(Qt::Key_Escape);
  EXPECT_FALSE(m_program->Window().HelpMode());
  EXPECT_TRUE(m_program->Toolbar().IsEnabled(307));
}

TEST_F(MainWindowUi, ToolbarPressMoveReleasePostsOnce) {
  const auto& help = m_program->Toolbar().Tools().back();  // 307, context help
  ASSERT_EQ(help.command, 307);
  const int x = help.rect.left + 10, y = help.rect.top + 10;
  Mouse(QEvent::MouseButtonPress, x, y);
  Mouse(QEvent::MouseMove, x + 60, y);
  Mouse(QEvent::MouseButtonRelease, x + 60, y);
  EXPECT_FALSE(m_program->Window().HelpMode()) << "released off the button";
  Mouse(QEvent::MouseButtonPress, x, y);
  Mouse(QEvent::MouseMove, x + 60, y);
  Mouse(QEvent::MouseMove, x, y);
  Mouse(QEvent::MouseButtonRelease, x, y);
  EXPECT_TRUE(m_program->Window().HelpMode());
  // Now greyed: a second click posts nothing (help mode would otherwise stay on anyway,
  // so watch the button's own state).
  Mouse(QEvent::MouseButtonPress, x, y);
  EXPECT_FALSE(m_program->Toolbar().Tools().back().pressed) << "a greyed button never looks pressed";
  Mouse(QEvent::MouseButtonRelease, x, y);
}

TEST_F(MainWindowUi, HoldingADayAndTheRightButton) {
  QWidget& frame = m_program->Frame();
  const auto press = [&](QEvent::Type type, Qt::MouseButton button, int x, int y) {
    QMouseEvent e(type, QPointF(x, y), frame.mapToGlobal(QPointF(x, y)), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&frame, &e);
    QApplication::processEvents();
  };
  ASSERT_EQ(m_program->DisplayedYear(), kNow.year);
  ASSERT_EQ(m_program->DisplayedMonth(), kNow.month) << "the clock's month at the start";
  press(QEvent::MouseButtonPress, Qt::LeftButton, 30, 130);  // row 3, column 1: the third Monday cell
  ASSERT_TRUE(m_program->Held());
  EXPECT_TRUE(m_program->Window().HeldDateActive) << "the timer waits while a day is held";
  const int heldDay = 15 - FirstWeekdayOfMonth();
  const std::string& band = m_program->Held()->dateBand;
  EXPECT_EQ(band.rfind("Mon, " + std::to_string(heldDay) + " ", 0), 0u) << band;
  EXPECT_NE(band.find("Week: "), std::string::npos) << band;
  const std::string fromToday = " (" + std::to_string(heldDay - kNow.day) + ")";
  ASSERT_GE(band.size(), fromToday.size());
  EXPECT_EQ(band.substr(band.size() - fromToday.size()), fromToday) << "days from the clock's today";
  const QImage held = frame.grab().toImage();
  test::SaveScreenshot(held, "held_day");
  EXPECT_EQ(held.pixelColor(1, 40), QColor(Qt::black)) << "the second frame of a held day's date band";
  press(QEvent::MouseButtonRelease, Qt::LeftButton, 30, 130);
  EXPECT_FALSE(m_program->Held());
  EXPECT_FALSE(m_program->Window().HeldDateActive);

  const bool sundayFirst = m_program->Settings().WeekStartSunday;
  press(QEvent::MouseButtonPress, Qt::RightButton, 100, 80);  // the weekday header
  EXPECT_NE(m_program->Settings().WeekStartSunday, sundayFirst);
  const std::string ini = ReadFile((m_dir / "SORVANT4.INI").string());
  int line = 0;
  size_t at = 0;
  while (line < 31) at = ini.find('\n', at) + 1, ++line;
  EXPECT_EQ(ini.substr(at, 1), m_program->Settings().WeekStartSunday ? "1" : "0") << "line 32 written";
  press(QEvent::MouseButtonPress, Qt::RightButton, 100, 80);
  // Browsing away and back with the right button: the clock's month again.
  m_program->Frame().SetYearRange(1753, 2153, 5, kNow.year - 13);
  m_program->Frame().SetMonth(kNow.month == 1 ? 2 : 1);
  press(QEvent::MouseButtonPress, Qt::RightButton, 100, 150);
  EXPECT_EQ(m_program->DisplayedYear(), kNow.year);
  EXPECT_EQ(m_program->DisplayedMonth(), kNow.month);
}

TEST_F(MainWindowUi, JulianSwitchShowsTheLastJulianMonth) {
  m_program->Frame().SetYearRange(1753, 2153, 5, 1996);
  m_program->Frame().SetMonth(9);
  bool done = false;
  WhenModal("PREFERENCES_3", [&](QWidget* p) {
    test::SaveScreenshot(p->grab(), "preferences");
    Button(p, "Julian Calendar")->click();
    Button(p, "OK")->click();
    done = true;
  });
  Key(Qt::Key_F8);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  EXPECT_TRUE(m_program->Settings().JulianCalendar);
  EXPECT_EQ(m_program->DisplayedYear(), 1752);
  EXPECT_EQ(m_program->DisplayedMonth(), 8) << "September 1996 becomes August 1752";
  EXPECT_FALSE(m_program->Settings().ShowNationalEvents) << "event details are off in the Julian calendar";
  EXPECT_FALSE(m_program->Toolbar().IsEnabled(203));
}

TEST_F(MainWindowUi, AboutShowsTheIconAboveTheName) {
  bool done = false;
  QRect icon, name;
  bool iconLoaded = false;
  WhenModal("ABOUT_R", [&](QWidget* w) {
    test::SaveScreenshot(w->grab(), "about");
    for (QLabel* l : w->findChildren<QLabel*>()) {
      if (l->text().toStdString() == std::string("Sorvanta, v") + sorvanta::kVersion) name = l->geometry();
      if (!l->pixmap().isNull()) {
        icon = l->geometry();
        iconLoaded = true;
      }
    }
    Button(w, "OK")->click();
    done = true;
  });
  m_program->Desk().OnCommand(shell::ids::kCmdAbout);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  EXPECT_TRUE(iconLoaded) << "the program's icon";
  EXPECT_LE(icon.bottom(), name.top()) << "the name line below the icon";
}

// The daylight-saving line follows the clock: London in November and in July.
TEST_F(MainWindowUi, WorldTimeZones) {
  const struct {
    platform::LocalDateTime now;
    const char* saving;
  } rows[] = {{kNow, "Inactive"}, {LocalAt(kNow.year, 7, 14, 12, 0, 0), "Active"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.saving);
    m_clock.Set(row.now);
    bool done = false;
    std::string place, saving;
    WhenModal("WORLDNEW", [&](QWidget* w) {
      if (&row == &rows[0])
        test::SaveScreenshot(w->grab(), "world_time_zones");
      for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->text().startsWith("London")) place = l->text().toStdString();
        if (l->text().startsWith("Daylight")) saving = l->text().toStdString();
      }
      Button(w, "OK")->click();
      done = true;
    });
    Key(Qt::Key_F7);
    for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
    ASSERT_TRUE(done);
    EXPECT_EQ(place, "London, England at [51\u00B030'N], [000\u00B010'W]");
    EXPECT_EQ(saving.rfind("Daylight Saving: Automatic (" + std::string(row.saving) + ")", 0), 0u) << saving;
  }
}

// The almanac's own windows through their key or click: each opens, shows its lines and
// closes; screenshots go to the build tree.
TEST_F(MainWindowUi, AstronomicalDataByF5) {
  bool done = false;
  QStringList lines;
  WhenModal("ASTRO_DETAILS", [&](QWidget* w) {
    test::SaveScreenshot(w->grab(), "astro_data");
    for (QLabel* l : w->findChildren<QLabel*>()) lines << l->text();
    Button(w, "OK")->click();
    done = true;
  });
  Key(Qt::Key_F5);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  // The clock's instant to the minute: whole days from the Unix epoch (JD 2440587.5) and
  // the time of day.
  const double jd = std::chrono::sys_days{std::chrono::year{kNow.year} / kNow.month / kNow.day}
                        .time_since_epoch()
                        .count() +
                    2440587.5 + (kNow.hour * 60 + kNow.minute) / 1440.0;
  EXPECT_TRUE(lines.contains("Julian Date: " + QString::number(jd, 'f', 4))) << lines.join("|").toStdString();
  EXPECT_EQ(lines.filter(QRegularExpression("^London, England at ")).size(), 1);
  EXPECT_EQ(lines.filter(QRegularExpression("^Distance to Earth: ")).size(), 2) << "the Sun's and the Moon's";
}

TEST_F(MainWindowUi, MoonDataByTheBottomBand) {
  QWidget& frame = m_program->Frame();
  bool done = false;
  QStringList lines;
  QImage shot;
  WhenModal("BORDLGDIALOG", [&](QWidget* w) {
    shot = w->grab().toImage();
    test::SaveScreenshot(shot, "moon_data");
    for (QLabel* l : w->findChildren<QLabel*>()) lines << l->text();
    Button(w, "OK")->click();
    done = true;
  });
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(100, 230), frame.mapToGlobal(QPointF(100, 230)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&frame, &down);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  EXPECT_EQ(lines.filter(QRegularExpression("^Illuminated Fraction: \\d+\\.\\d\\d%$")).size(), 1)
      << lines.join("|").toStdString();
  EXPECT_EQ(lines.filter(QRegularExpression("^Latitude: \\[51")).size(), 1);
  // The drawn Moon: a black outline on the grey ground, white or grey inside.
  int black = 0;
  for (int x = 0; x < shot.width(); ++x)
    if (shot.pixelColor(x, shot.height() / 2) == QColor(Qt::black)) ++black;
  EXPECT_GE(black, 2) << "the disc's outline crosses the middle row";
}

TEST_F(MainWindowUi, MoonPhasesByF2FollowsTheMonth) {
  const auto phasesWindow = []() -> QWidget* {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle().startsWith("Moon Phases: ")) return w;
    return nullptr;
  };
  m_program->Frame().SetYearRange(1753, 2153, 5, 2023);
  m_program->Frame().SetMonth(8);  // two full moons: 1 and 31 August 2023
  QApplication::processEvents();
  Key(Qt::Key_F2);
  QWidget* w = phasesWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle().toStdString(), "Moon Phases: Aug 2023 AD (+00.0)");
  EXPECT_TRUE(m_program->Window().WindowOpen(202));
  EXPECT_FALSE(m_program->Toolbar().IsEnabled(202)) << "one window at most";
  test::SaveScreenshot(w->grab(), "moon_phases_window");
  const QImage image = w->grab().toImage();
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(150, 22 * 4 - 1), QColor(Qt::white)) << "the fourth separator";

  m_program->Frame().SetMonth(9);
  QApplication::processEvents();
  EXPECT_EQ(w->windowTitle().toStdString(), "Moon Phases: Sep 2023 AD (+00.0)") << "follows the month at once";

  w->close();
  for (int i = 0; i < 20 && m_program->Window().WindowOpen(202); ++i) QTest::qWait(10);
  EXPECT_FALSE(m_program->Window().WindowOpen(202));
  EXPECT_TRUE(m_program->Toolbar().IsEnabled(202));
}

TEST_F(MainWindowUi, EventsByF3) {
  m_program->Frame().SetYearRange(1753, 2153, 5, 2025);
  QApplication::processEvents();
  Key(Qt::Key_F3);
  QWidget* events = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle().startsWith("Events (")) events = w;
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->windowTitle().toStdString(), "Events (England): 2025 AD");
  const QImage image = events->grab().toImage();
  test::SaveScreenshot(image, "events");
  // Holidays are red (smoothed text: pixels where red dominates).
  bool red = false;
  for (int y = 0; y < image.height() && !red; ++y)
    for (int x = 0; x < image.width() && !red; ++x) {
      const QColor c = image.pixelColor(x, y);
      red = c.red() > 180 && c.green() < 90 && c.blue() < 90;
    }
  EXPECT_TRUE(red);
  events->close();
  for (int i = 0; i < 20 && m_program->Window().WindowOpen(203); ++i) QTest::qWait(10);
  EXPECT_FALSE(m_program->Window().WindowOpen(203));
}

TEST_F(MainWindowUi, OnThisDayByF4) {
  bool done = false;
  QStringList lines;
  WhenModal("HISTORY", [&](QWidget* w) {
    test::SaveScreenshot(w->grab(), "on_this_day");
    for (QLabel* l : w->findChildren<QLabel*>()) lines << l->text();
    Button(w, "Copy")->click();
    done = true;
  });
  Key(Qt::Key_F4);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  // The clock's day: "17 November".
  const QString today = QString::number(kNow.day) + " " + QLocale::c().monthName(kNow.month);
  EXPECT_TRUE(lines.contains(today)) << lines.join("|").toStdString();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(today)) << "Copy puts the day on the clipboard";
}

TEST_F(MainWindowUi, StatisticsByAltClick) {
  QWidget& frame = m_program->Frame();
  bool done = false;
  QStringList lines;
  WhenModal("STATISTICS", [&](QWidget* w) {
    test::SaveScreenshot(w->grab(), "statistics");
    for (QLabel* l : w->findChildren<QLabel*>()) lines << l->text();
    Button(w, "OK")->click();
    done = true;
  });
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(30, 130), frame.mapToGlobal(QPointF(30, 130)), Qt::LeftButton,
                   Qt::LeftButton, Qt::AltModifier);
  QApplication::sendEvent(&frame, &down);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  EXPECT_EQ(lines.filter(QRegularExpression("^Start Date: ")).size(), 1) << lines.join("|").toStdString();
}

TEST_F(MainWindowUi, SystemInfoByF10) {
  bool done = false;
  QStringList lines;
  WhenModal("SYSTEM_INFO", [&](QWidget* w) {
    test::SaveScreenshot(w->grab(), "system_info_by_f10");
    for (QLabel* l : w->findChildren<QLabel*>()) lines << l->text();
    Button(w, "OK")->click();
    done = true;
  });
  Key(Qt::Key_F10);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  // The kernel's release as the system reports it stands among the lines.
  EXPECT_TRUE(lines.contains(QSysInfo::kernelVersion())) << lines.join("|").toStdString();
}

TEST_F(MainWindowUi, ReportsByF6WriteTheThreeFiles) {
  // The documents folder of a home of the test's own.
  const QByteArray home = qgetenv("HOME"), configHome = qgetenv("XDG_CONFIG_HOME");
  const std::filesystem::path fakeHome = m_dir / "home";
  std::filesystem::create_directories(fakeHome);
  qputenv("HOME", QByteArray::fromStdString(fakeHome.string()));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((fakeHome / ".config").string()));
  m_program->Frame().SetYearRange(1753, 2153, 5, 1998);
  m_program->Frame().SetMonth(3);
  QApplication::processEvents();
  bool done = false;
  WhenModal("REPORTS", [&](QWidget* w) {
    test::SaveScreenshot(w->grab(), "reports_by_f6");
    Button(w, "OK")->click();
    done = true;
  });
  Key(Qt::Key_F6);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  for (int i = 0; i < 100 && !std::filesystem::exists(fakeHome / "Documents/Sorvanta/DATA/MAR_1998.TXT"); ++i)
    QTest::qWait(10);
  qputenv("HOME", home);
  if (configHome.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
  else qputenv("XDG_CONFIG_HOME", configHome);
  ASSERT_TRUE(done);
  const std::filesystem::path data = fakeHome / "Documents/Sorvanta/DATA";
  for (const char* name : {"CAL_1998.TXT", "LUN_1998.TXT", "MAR_1998.TXT"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(std::filesystem::exists(data / name));
    EXPECT_NE(ReadFile((data / name).string()).find("\r\n"), std::string::npos) << "CR LF line ends";
  }
  EXPECT_NE(ReadFile((data / "MAR_1998.TXT").string()).find("London, England"), std::string::npos);
}

TEST_F(MainWindowUi, Screenshot) {
  const QPixmap shot = m_program->Frame().grab();
  EXPECT_EQ(shot.width(), 286);
  ASSERT_TRUE(test::SaveScreenshot(shot, "main_window"));
  // The toolbar's face is light grey; the month view's bands light yellow and green.
  const QImage image = shot.toImage();
  EXPECT_EQ(image.pixelColor(150, 29), QColor(192, 192, 192));
  EXPECT_EQ(m_program->ToolbarWindow().height(), 30) << "the toolbar's inside, rows 0-29";
  EXPECT_EQ(image.pixelColor(3, 35), QColor(255, 255, 128)) << "date band";
  EXPECT_EQ(image.pixelColor(3, 190), QColor(255, 255, 128)) << "sun band";
  EXPECT_EQ(image.pixelColor(3, 225), QColor(0, 255, 128)) << "event band";
  EXPECT_EQ(image.pixelColor(24, 75), QColor(192, 192, 192)) << "weekday header";
  // Right of the week numbers no month draws anything (further left, at x 240, a Sunday's
  // two-digit number does in some months).
  EXPECT_EQ(image.pixelColor(260, 160), QColor(255, 255, 255)) << "grid area";
  // Today's number stands in a light yellow box: the clock's day, in its weekday's column
  // and its week's row, just inside the box's left edge.
  const int todayRow = (kNow.day + FirstWeekdayOfMonth() - 1) / 7;  // 0..5
  const int boxLeft = 25 + 32 * kNow.weekday - 2, boxTop = 87 + 16 * todayRow + 2;
  EXPECT_EQ(image.pixelColor(boxLeft, boxTop + 8), QColor(Qt::black)) << "today's box: its left edge";
  EXPECT_EQ(image.pixelColor(boxLeft + 1, boxTop + 8), QColor(255, 255, 128)) << "today's box: its fill";
  // Each band's frame on its row: a band shifted by a pixel fails here.
  struct Edge {
    const char* band;
    int top;
    QColor fill;
  };
  // The date band's top line is the toolbar's bottom border, on row 30.
  for (const int x : {3, 150, 280}) {
    SCOPED_TRACE("x " + std::to_string(x));
    EXPECT_EQ(image.pixelColor(x, 29), QColor(192, 192, 192)) << "the toolbar's face";
    EXPECT_EQ(image.pixelColor(x, 30), QColor(Qt::black)) << "date: the top frame";
    EXPECT_EQ(image.pixelColor(x, 31), QColor(255, 255, 128)) << "date: the fill";
  }
  EXPECT_EQ(image.pixelColor(3, 49), QColor(Qt::black)) << "date: the bottom frame";
  EXPECT_EQ(image.pixelColor(3, 48), QColor(255, 255, 128)) << "date: the fill";
  EXPECT_EQ(image.pixelColor(3, 50), QColor(Qt::white)) << "date: the grid below";
  for (const Edge& e : {Edge{"sun", 186, QColor(255, 255, 128)}, Edge{"event", 221, QColor(0, 255, 128)}}) {
    EXPECT_EQ(image.pixelColor(3, e.top - 1) == QColor(Qt::black), false) << e.band << ": nothing above";
    EXPECT_EQ(image.pixelColor(3, e.top), QColor(Qt::black)) << e.band << ": the frame";
    EXPECT_EQ(image.pixelColor(3, e.top + 1), e.fill) << e.band << ": the fill";
  }
}

}  // namespace

namespace {

TEST(ProgressWindowUi, CancelTakesEffectBetweenSteps) {
  QWidget parent;
  auto progress = platform::qt::MakeProgressWindow(&parent);
  std::vector<std::string> written;
  std::vector<platform::ProgressStep> steps;
  for (const char* name : {"A.TXT", "B.TXT", "C.TXT"}) {
    steps.push_back({"Making", name, [&, name] {
                       written.push_back(name);
                       if (written.size() == 1) {
                         // The user clicks Cancel while the first file is written.
                         for (QWidget* w : QApplication::topLevelWidgets()) {
                           if (w->windowTitle() != "Reports Status") continue;
                           for (QPushButton* b : w->findChildren<QPushButton*>())
                             if (b->text() == "Cancel") QTest::mouseClick(b, Qt::LeftButton);
                         }
                       }
                     }});
  }
  EXPECT_EQ(platform::RunWithProgress(*progress, "Generating Sorvanta reports...", steps), 1);
  EXPECT_EQ(written, std::vector<std::string>{"A.TXT"}) << "the file in progress is finished, no other started";
  EXPECT_FALSE(progress->IsRunning());
  progress->Start("again");
  EXPECT_TRUE(progress->IsRunning()) << "a new run after a cancelled one";
  progress->Hide();
}

TEST(ClipboardUi, EmptyTextLeavesTheClipboard) {
  platform::qt::Frame frame("t", 10, 10);
  ASSERT_TRUE(frame.CopyTextToClipboard("23 September"));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "23 September");
  EXPECT_FALSE(frame.CopyTextToClipboard(""));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "23 September");
}

}  // namespace

namespace {

// The device context's conventions, pixel by pixel on an image.
TEST(QtPainter, RectanglesLinesAndFills) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter qp(&image);
    auto p = platform::qt::MakePainter(qp);
    p->SetPen(platform::kBlack);
    p->SetBrush({255, 0, 0});
    p->Rectangle(2, 2, 7, 7);  // pixels 2..6
    p->MoveTo(0, 10);
    p->LineTo(5, 10);  // pixels 0..4: the end point is left out
    p->SetNoBrush();
    p->Rectangle(10, 10, 18, 18);
    p->SetBrush({0, 0, 255});
    p->FloodFill(14, 14, platform::kBlack);
    p->SetPen({0, 255, 0});
    p->MoveTo(0, 0);
    p->LineTo(3, 0);  // the pen survives the fill
  }
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(6, 6), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(7, 7), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(4, 4), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(4, 10), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(5, 10), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(14, 14), QColor(0, 0, 255)) << "filled inside the border";
  EXPECT_EQ(image.pixelColor(19, 19), QColor(Qt::white)) << "and not beyond it";
  EXPECT_EQ(image.pixelColor(1, 0), QColor(0, 255, 0));
}

}  // namespace

namespace {

// Months drawn to images for a person to look at, with a pixel check each.
TEST(MonthViewImages, SeveralMonths) {
  std::string error;
  const auto orbit = platform::OrbitLibrary::Load(platform::FindOrbitLibrary(platform::OrbitBuild::Fp), &error);
  ASSERT_TRUE(orbit) << error;
  almanac::Location london;
  almanac::ReadCityRecord({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}, london);
  struct Case {
    const char* file;
    int year, month;
    bool sundayFirst, julian, astroWatch;
  };
  const Case cases[] = {{"feb_1996", 1996, 2, false, false, false},
                        {"mar_2026_sunday_first", 2026, 3, true, false, true},
                        {"aug_1752_julian", 1752, 8, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    calendar::Settings s;
    s.WeekStartSunday = c.sundayFirst;
    s.JulianCalendar = c.julian;
    s.AstroWatch = c.astroWatch;
    QImage image(286, 242, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter qp(&image);
      auto painter = platform::qt::MakePainter(qp);
      const shell::MonthViewState state{&s, &london, &orbit->Api(), [](int) { return std::string("A day text 0"); },
                                        {2026, 12, 22, 1, 12, 20, 0}, c.year, c.month,
                                        shell::SunRiseSet{8, 4, 15, 54, false}};
      shell::PaintMonthView(*painter, state);
    }
    ASSERT_TRUE(test::SaveScreenshot(image, c.file));
    EXPECT_EQ(image.pixelColor(3, 230), c.astroWatch ? QColor(Qt::black) : QColor(0, 255, 128)) << "bottom band";
    const bool leap = c.year % 4 == 0 && (c.julian || c.year % 100 != 0 || c.year % 400 == 0);
    EXPECT_EQ(image.pixelColor(210, 69) == QColor(Qt::black), leap) << "the leap-year line under the year";
  }
}

}  // namespace

namespace {

TEST(FirstRunUi, WelcomeThenPositionWritesBothFiles) {
  const std::filesystem::path dir = test::RunFolder() / "first_run";
  std::filesystem::remove_all(dir);
  std::string error;
  const auto orbit = platform::OrbitLibrary::Load(platform::FindOrbitLibrary(platform::OrbitBuild::Fp), &error);
  ASSERT_TRUE(orbit) << error;
  const platform::fake::ManualClock clock(kNow);
  app::Program program(dir.string(), *orbit, clock);
  ASSERT_TRUE(program.FirstRun());
  bool sawWelcome = false, sawPosition = false;
  WhenModal("WELCOME", [&](QWidget* w) {
    sawWelcome = true;
    test::SaveScreenshot(w->grab(), "welcome");
    QTest::mouseClick(Button(w, "OK"), Qt::LeftButton);
    WhenModal("EARTH_POSITION", [&](QWidget* p) {
      sawPosition = true;
      Button(p, "Europe")->click();  // a radio button answers clicks on its label only
      auto* list = p->findChild<QComboBox*>();
      ASSERT_NE(list, nullptr);
      list->setCurrentIndex(list->findText("Zurich, Switzerland"));
      test::SaveScreenshot(p->grab(), "position_dialog");
      QTest::mouseClick(Button(p, "OK"), Qt::LeftButton);
    });
  });
  program.Show();
  for (int i = 0; i < 200 && (!sawWelcome || !sawPosition || program.FirstRun()); ++i) {
    QApplication::processEvents();
    QTest::qWait(10);
  }
  EXPECT_TRUE(sawWelcome);
  EXPECT_TRUE(sawPosition);
  EXPECT_FALSE(program.FirstRun());
  const std::string ini = ReadFile((dir / "SORVANT4.INI").string());
  std::vector<std::string> lines;
  std::istringstream in(ini);
  for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - 1));
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines[0] + lines[1] + lines[2] + lines[3] + lines[4], "+01.0") << "the zone of Zurich";
  EXPECT_EQ(lines[19], "6") << "DstCountry: Europe";
  EXPECT_EQ(lines[32], "9") << "CityRegion";
  EXPECT_EQ(lines[33], "165") << "CityIndex: Zurich, the last of Europe";
  EXPECT_EQ(lines[35] + "," + lines[36], "9,165") << "the first run's recent list starts with the new place";
  EXPECT_EQ(lines[37] + "," + lines[38], "2,135");
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST(SingleInstanceUi, ASecondStartRaisesTheFirst) {
  std::string error;
  EXPECT_EQ(platform::InstanceFolder(&error), (test::RunFolder() / "runtime").string())
      << "the lock and the socket in this run's private folder " << error;
  platform::qt::SingleInstance first;  // the start that takes the lock listens
  ASSERT_FALSE(first.AnotherIsRunning()) << "the run's own XDG_RUNTIME_DIR holds no other lock";
  int raised = 0;
  first.Listen([&raised] { ++raised; });
  platform::qt::SingleInstance second;
  EXPECT_TRUE(second.AnotherIsRunning());
  for (int i = 0; i < 50 && raised == 0; ++i) QTest::qWait(10);
  EXPECT_EQ(raised, 1);
}

}  // namespace
