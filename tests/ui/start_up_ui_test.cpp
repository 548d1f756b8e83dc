// The program's start: the first run's dialogs, and a second start raising the first.

#include "main_window_fixture.h"
#include "platform/qt/locale_habits_qt.h"

// Qt, GoogleTest and the program come with the fixture.

namespace {

using namespace ui_test;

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

// The locale of the user, as Qt reads it (here set for the test alone): a first run's
// clock, date order and first weekday, and the separators of Astronomical Data's figures.
TEST(FirstRunUi, TheLocaleSetsTheFirstRunDefaultsAndTheDialogsFigures) {
  struct Row {
    const char* locale;
    bool clock24, monthFirst, sunday;
    const char* dateLine;
    const char* julianDate;  // the pattern of the Julian Date line
    const char* distance;    // the pattern of the Sun's distance
  };
  const Row rows[] = {
      {"de_DE", true, false, false, "Tuesday, 17 November, 2009 AD at 10:42", "^Julian Date: 2455152,\\d{4}$",
       "^Distance to Earth: \\d{2}\\.\\d{3}\\.\\d{3},\\d miles$"},
      {"en_US", false, true, true, "Tuesday, November 17, 2009 AD at 10:42 am", "^Julian Date: 2455152\\.\\d{4}$",
       "^Distance to Earth: \\d{2},\\d{3},\\d{3}\\.\\d miles$"},
  };
  std::string error;
  const auto orbit = platform::OrbitLibrary::Load(platform::FindOrbitLibrary(platform::OrbitBuild::Fp), &error);
  ASSERT_TRUE(orbit) << error;
  const platform::fake::ManualClock clock(kNow);
  const QLocale before;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.locale);
    const std::filesystem::path dir = test::RunFolder() / "first_run_locale";
    std::filesystem::remove_all(dir);
    QLocale::setDefault(QLocale(QString::fromLatin1(row.locale)));
    auto program = std::make_unique<app::Program>(dir.string(), *orbit, clock, platform::qt::LocaleHabitsOf(QLocale()));
    QLocale::setDefault(before);
    ASSERT_TRUE(program->FirstRun());
    EXPECT_EQ(program->Settings().Clock24Hour, row.clock24);
    EXPECT_EQ(program->Settings().DateFormatMDY, row.monthFirst);
    EXPECT_EQ(program->Settings().WeekStartSunday, row.sunday);
    program->runFirstRunDialogs = false;
    program->Show();
    QApplication::processEvents();
    QStringList lines;
    bool done = false;
    WhenModal("ASTRO_DETAILS", [&](QWidget* w) {
      for (QLabel* l : w->findChildren<QLabel*>()) lines << l->text();
      test::SaveScreenshot(w->grab(), std::string("astro_data_") + row.locale);
      w->close();
      done = true;
    });
    QTest::keyClick(&program->Frame(), Qt::Key_F5);
    for (int i = 0; i < 200 && !done; ++i) QTest::qWait(10);
    ASSERT_TRUE(done);
    const std::string shown = lines.join("|").toStdString();
    EXPECT_TRUE(lines.contains(row.dateLine)) << shown;
    EXPECT_EQ(lines.filter(QRegularExpression(row.julianDate)).size(), 1) << shown;
    EXPECT_EQ(lines.filter(QRegularExpression(row.distance)).size(), 1) << shown;
    // The labels of the dialog a function key opens, read and the dialog closed.
    const auto labelsOf = [&](const char* dialog, Qt::Key key) {
      QStringList labels;
      bool read = false;
      WhenModal(dialog, [&](QWidget* w) {
        for (QLabel* l : w->findChildren<QLabel*>()) labels << l->text();
        w->close();
        read = true;
      });
      QTest::keyClick(&program->Frame(), key);
      for (int i = 0; i < 200 && !read; ++i) QTest::qWait(10);
      EXPECT_TRUE(read) << dialog;
      return labels;
    };
    // World Time Zones' zone figure too, "(+00,0)" under German, and the REPORTS dialog's.
    const QString zone = QString("+00") + (row.clock24 ? "," : ".") + "0";
    const QStringList zones = labelsOf("WORLDNEW", Qt::Key_F7);
    EXPECT_EQ(zones.filter("Time Zone: (" + zone + ")").size(), 1) << zones.join("|").toStdString();
    const QStringList reports = labelsOf("REPORTS", Qt::Key_F6);
    EXPECT_TRUE(reports.contains(zone)) << reports.join("|").toStdString();
    program.reset();
    // What the first run wrote is the user's from now on: the next start keeps it under
    // the other locale.
    const platform::LocaleHabits other = row.clock24 ? platform::LocaleHabits{false, false, true, ".", ","}
                                                     : platform::LocaleHabits{true, true, false, ",", "."};
    app::Program again(dir.string(), *orbit, clock, other);
    EXPECT_FALSE(again.FirstRun());
    EXPECT_EQ(again.Settings().Clock24Hour, row.clock24);
    EXPECT_EQ(again.Settings().DateFormatMDY, row.monthFirst);
    EXPECT_EQ(again.Settings().WeekStartSunday, row.sunday);
    std::filesystem::remove_all(dir);
  }
}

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
