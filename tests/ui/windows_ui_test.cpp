// The windows the main window opens, on the offscreen platform: each by its key or
// click, with what it shows for the fixture's day.

#include "main_window_fixture.h"

// Qt, GoogleTest and the program come with the fixture.
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QToolBar>

#include "platform/qt/frame.h"

namespace {

using namespace ui_test;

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
  PressBottomBand(frame);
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

}  // namespace

namespace {

using namespace ui_test;

// Records whether the window is blocked by a modal dialog, as Qt tells it.
class BlockedWatch final : public QObject {
 public:
  bool blocked = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowBlocked) blocked = true;
    if (e->type() == QEvent::WindowUnblocked) blocked = false;
    return false;
  }
};

// Help opened by a dialog's Help button takes clicks and keys while the dialog is open:
// a click on Contents and a search work, and the main window stays blocked.
TEST_F(MainWindowUi, HelpFromADialogTakesInput) {
  bool done = false, helpBlocked = true, mainBlocked = false;
  QString afterClick;
  int hits = 0;
  BlockedWatch helpWatch, mainWatch;
  m_program->Frame().installEventFilter(&mainWatch);
  Key(Qt::Key_F1);  // the help window exists before the dialog, so its blocking is seen
  ASSERT_NE(m_program->Frame().HelpViewer(), nullptr);
  m_program->Frame().HelpViewer()->installEventFilter(&helpWatch);
  WhenModal("ASTRO_DETAILS", [&](QWidget* w) {
    Button(w, "Help")->click();
    QApplication::processEvents();
    platform::qt::HelpWindow* help = m_program->Frame().HelpViewer();
    if (help != nullptr && help->isVisible()) {
      helpBlocked = helpWatch.blocked;
      QWidget* contents = help->findChild<QToolBar*>()->widgetForAction(help->ContentsAction());
      QTest::mouseClick(contents, Qt::LeftButton);
      afterClick = QFileInfo(help->Browser()->source().toLocalFile()).fileName();
      QTest::mouseClick(help->SearchField(), Qt::LeftButton);
      QTest::keyClicks(help->SearchField(), "twilight");
      QTest::keyClick(help->SearchField(), Qt::Key_Return);
      hits = help->Results()->count();
      test::SaveScreenshot(help->grab(), "help_over_dialog");
      help->close();
    }
    mainBlocked = mainWatch.blocked;
    Button(w, "OK")->click();
    done = true;
  });
  Key(Qt::Key_F5);
  for (int i = 0; i < 200 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  EXPECT_FALSE(helpBlocked);
  EXPECT_EQ(afterClick.toStdString(), "1001.html") << "the click on Contents reached the help";
  EXPECT_GT(hits, 1);
  EXPECT_TRUE(mainBlocked) << "the dialog stays modal to the main window";
}

}  // namespace

namespace {

using namespace ui_test;

TEST_F(MainWindowUi, ExportDialogSaysWhatItExports) {
  bool done = false;
  QString scope;
  WhenModal("ICS_EXPORT", [&](QWidget* w) {
    test::SaveScreenshot(w->grab(), "calendar_export");
    for (QLabel* l : w->findChildren<QLabel*>())
      if (l->text().startsWith("The year")) scope = l->text();
    EXPECT_NE(Button(w, "Help"), nullptr);
    Button(w, "Cancel")->click();
    done = true;
  });
  m_program->Desk().OnSystemCommand(shell::ids::kExportCalendar);
  for (int i = 0; i < 100 && !done; ++i) QTest::qWait(10);
  ASSERT_TRUE(done);
  EXPECT_TRUE(scope.startsWith(QString("The year %1 AD at London, England").arg(kNow.year))) << scope.toStdString();
}

}  // namespace
