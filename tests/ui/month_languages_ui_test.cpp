// The main window in German and French: every band text as the real label font measures
// it fits the band whole (no cut), and screenshots of both languages to look at.

#include "main_window_fixture.h"
#include "platform/fonts.h"
#include "resources/translate.h"
#include "almanac/moon_phase_list.h"
#include "shell/month_input.h"
#include "shell/month_reading.h"
#include "shell/eclipses_window.h"
#include "shell/moon_phases_window.h"
#include "shell/night_chart.h"

// Qt, GoogleTest and the program come with the fixture.

namespace {

using namespace ui_test;

// A painter over a scratch image: the Qt platform's text measure in the band's font.
struct RealMeasure {
  QImage image{8, 8, QImage::Format_RGB32};
  QPainter qt{&image};
  std::unique_ptr<platform::Painter> painter = platform::qt::MakePainter(qt);
  RealMeasure() { painter->SetFont(platform::LabelFont()); }
  int Width(const std::string& text) { return painter->TextWidth(text); }
};

// The Qt painter, writing down where each text it draws begins and ends by its own measure.
class ExtentPainter final : public platform::Painter {
 public:
  struct Extent {
    int left, right;
    std::string text;
  };
  explicit ExtentPainter(platform::Painter& real) : m_real(real) {}
  std::vector<Extent> texts;

  void SetPen(platform::Color c) override { m_real.SetPen(c); }
  void SetNoPen() override { m_real.SetNoPen(); }
  void SetBrush(platform::Color c) override { m_real.SetBrush(c); }
  void SetNoBrush() override { m_real.SetNoBrush(); }
  void SetFont(const platform::FontSpec& f) override { m_real.SetFont(f); }
  void SetTextColor(platform::Color c) override { m_real.SetTextColor(c); }
  void Rectangle(int l, int t, int r, int b) override { m_real.Rectangle(l, t, r, b); }
  void Ellipse(int l, int t, int r, int b) override { m_real.Ellipse(l, t, r, b); }
  void Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2) override { m_real.Pie(l, t, r, b, x1, y1, x2, y2); }
  void FloodFill(int x, int y, platform::Color border) override { m_real.FloodFill(x, y, border); }
  void MoveTo(int x, int y) override { m_real.MoveTo(x, y); }
  void LineTo(int x, int y) override { m_real.LineTo(x, y); }
  void TextOut(int x, int y, std::string_view text) override {
    texts.push_back({x, x + m_real.TextWidth(text), std::string(text)});
    m_real.TextOut(x, y, text);
  }
  void DrawTextCentered(const platform::Rect& r, std::string_view text) override {
    const int w = m_real.TextWidth(text), left = (r.left + r.right - w) / 2;
    texts.push_back({left, left + w, std::string(text)});
    m_real.DrawTextCentered(r, text);
  }
  int TextWidth(std::string_view text) override { return m_real.TextWidth(text); }
  void DrawBitmap(const std::string& name, int x, int y, platform::BitmapMode mode) override {
    m_real.DrawBitmap(name, x, y, mode);
  }
  void SetClip(const platform::Rect* r) override { m_real.SetClip(r); }

 private:
  platform::Painter& m_real;
};

almanac::Location City(const almanac::CityRecord& record) {
  almanac::Location loc;
  almanac::ReadCityRecord(record, loc);
  return loc;
}

TEST_F(MainWindowUi, EveryBandTextFitsWholeInGermanAndFrench) {
  RealMeasure measure;
  const orbit::Api& api = m_orbit->Api();
  const almanac::Location london = City({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"});
  const almanac::Location north = City({"Longyearbyen", "78", "13", "NE", "15", "38", "8", "+01.0"});
  const auto fixed = [](int) { return std::string(); };
  for (const char* language : {"de", "fr"}) {
    const resources::ScopedLanguage scoped(language);
    // Each text once per clock: the 12-hour one is the longer.
    for (const bool clock24 : {false, true}) {
      calendar::Settings s;
      s.Clock24Hour = clock24;
      s.ShowEarthPosition = true;
      std::vector<std::pair<std::string, std::string>> texts;  // why, text
      // The widest date: a Wednesday of September at 10:42, week and days of two and three digits.
      texts.push_back({"date band", shell::DateBandText(s, LocalAt(2027, 9, 22, 10, 42, 0))});
      texts.push_back({"sun band", shell::SunBandText(s, london, shell::ComputeSunRiseSet(api, s, london, 22, 9, 2027))});
      texts.push_back({"polar day", shell::SunBandText(s, north, {-1, 0, -1, 0, true})});
      texts.push_back({"polar night", shell::SunBandText(s, north, {-1, 0, -1, 0, false})});
      texts.push_back({"astro watch", shell::AstroWatchText(api, s, london, LocalAt(2027, 9, 22, 10, 42, 0))});
      for (const bool sun : {true, false}) {
        // A Wednesday of September far from today (five-digit difference) and a polar day.
        const shell::HeldBands far = shell::HeldDateBands(api, s, london, kNow, {22, 9, 2047}, sun, fixed);
        texts.push_back({sun ? "held date band" : "held date band (moon)", far.dateBand});
        texts.push_back({sun ? "held sun band" : "held moon band", far.sunBand});
        const shell::HeldBands polar = shell::HeldDateBands(api, s, north, kNow, {21, 6, 2025}, sun, fixed);
        texts.push_back({sun ? "held polar sun" : "held polar moon", polar.sunBand});
      }
      for (const auto& [why, text] : texts) {
        SCOPED_TRACE(std::string(language) + ", " + why + (clock24 ? ", 24-hour" : ", 12-hour") + ": " + text);
        EXPECT_EQ(text.find("%"), std::string::npos) << "a placeholder left unfilled";
        EXPECT_LE(measure.Width(text), shell::kBandTextRoom);
        EXPECT_EQ(shell::FittedText(*measure.painter, text, shell::kBandTextRoom), text);
      }
    }
  }
}

TEST_F(MainWindowUi, TheMonthViewInGermanAndFrench) {
  struct Case {
    const char* language;
    const char* title;      // kNow's month as the grid's title
    const char* dateStart;  // the date band for kNow, Tuesday 17 November 2009
    const char* heldStart;  // a held Monday's date band
    const char* heldEvent;  // its event band: the day text of 9 November
  };
  const Case cases[] = {{"de", "November", "Di., 17. Nov. 2009, ", "Mo., ", "Fall der Berliner Mauer, 1989"},
                        {"fr", "novembre", "mar. 17 nov. 2009, ", "lun. ", "Chute du mur de Berlin, 1989"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const resources::ScopedLanguage scoped(c.language);
    m_program->Frame().update();
    QApplication::processEvents();
    const QImage image = m_program->Frame().grab().toImage();
    test::SaveScreenshot(image, std::string("main_window_") + c.language);
    EXPECT_EQ(shell::NameOfMonth(kNow.month), c.title);
    EXPECT_EQ(shell::DateBandText(m_program->Settings(), kNow).rfind(c.dateStart, 0), 0u)
        << shell::DateBandText(m_program->Settings(), kNow);
    // The date band's text is drawn whole: its ink reaches neither edge of the window.
    const auto inkAt = [&](int x) {
      for (int y = shell::kDateBand.top + 2; y < shell::kDateBand.bottom - 1; ++y)
        if (image.pixelColor(x, y).lightness() < 100) return true;
      return false;
    };
    EXPECT_FALSE(inkAt(2) || inkAt(image.width() - 3)) << "the date band's text runs to the window's edge";

    // A held day (row 3, column 1, a Monday) shows its own bands in the language.
    QWidget& frame = m_program->Frame();
    const auto press = [&](QEvent::Type type) {
      QMouseEvent e(type, QPointF(30, 130), frame.mapToGlobal(QPointF(30, 130)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&frame, &e);
      QApplication::processEvents();
    };
    press(QEvent::MouseButtonPress);
    ASSERT_TRUE(m_program->Held());
    EXPECT_EQ(m_program->Held()->dateBand.rfind(c.heldStart, 0), 0u) << m_program->Held()->dateBand;
    EXPECT_EQ(m_program->Held()->eventBand, c.heldEvent);
    test::SaveScreenshot(frame.grab(), std::string("held_day_") + c.language);
    press(QEvent::MouseButtonRelease);
  }
}

// The moon phases, night chart and eclipses windows in both languages: every text inside its window
// (the phase names before the date column), with screenshots of each.
TEST(WindowsInLanguages, MoonPhasesAndNightChartTextsStayInside) {
  std::string error;
  const auto orbit = platform::OrbitLibrary::Load(platform::FindOrbitLibrary(platform::OrbitBuild::Fp), &error);
  ASSERT_TRUE(orbit) << error;
  const orbit::Api& api = orbit->Api();
  const almanac::Location london = City({"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"});
  for (const char* language : {"de", "fr"}) {
    const resources::ScopedLanguage scoped(language);
    for (const bool clock24 : {false, true}) {
      SCOPED_TRACE(std::string(language) + (clock24 ? ", 24-hour" : ", 12-hour"));
      calendar::Settings s;
      s.Clock24Hour = clock24;
      {
        QImage image(shell::kMoonPhasesWidth, shell::kMoonPhasesTallHeight, QImage::Format_RGB32);
        QPainter qt(&image);
        const auto real = platform::qt::MakePainter(qt);
        ExtentPainter p(*real);
        // September 2027's four phases.
        shell::PaintMoonPhases(p, s, almanac::MonthMoonPhases(api, s, london, 9, 2027));
        qt.end();
        if (!clock24) test::SaveScreenshot(image, std::string("moon_phases_") + language);
        const int dateColumn = 147 + (clock24 ? 8 : 0);
        for (const auto& t : p.texts) {
          SCOPED_TRACE(t.text);
          EXPECT_GE(t.left, shell::kPhaseNameMinX);
          if (t.left < dateColumn) {
            EXPECT_LT(t.right, dateColumn - 2) << "runs into the date";
          }
          EXPECT_LE(t.right, shell::kMoonPhasesWidth - 2);
        }
      }
      {
        // A year without computed eclipses: the window's one line.
        QImage image(shell::kEclipsesWidth, shell::EclipsesWindowHeight(0), QImage::Format_RGB32);
        QPainter qt(&image);
        const auto real = platform::qt::MakePainter(qt);
        ExtentPainter p(*real);
        shell::PaintEclipses(p, {}, false);
        ASSERT_EQ(p.texts.size(), 1u);
        EXPECT_LE(p.texts[0].right, shell::kEclipsesWidth - 4) << p.texts[0].text;
      }
      for (const shell::NightPage page : {shell::NightPage::Day, shell::NightPage::Year}) {
        QImage image(shell::kNightChartWidth, shell::kNightChartHeight, QImage::Format_RGB32);
        QPainter qt(&image);
        const auto real = platform::qt::MakePainter(qt);
        ExtentPainter p(*real);
        const shell::NightChartData data = shell::NightChartOf(api, s, {london.Latitude, london.Longitude, london.TimeZoneHours},
                                                               "London, England", 22, 9, 2027, 22, 9, 2027);
        shell::PaintNightChart(p, data, page, shell::LightNightColours());
        qt.end();
        if (!clock24)
          test::SaveScreenshot(image, std::string("night_chart_") + (page == shell::NightPage::Day ? "day_" : "year_") + language);
        for (const auto& t : p.texts) {
          SCOPED_TRACE(t.text);
          EXPECT_GE(t.left, 0);
          EXPECT_LE(t.right, shell::kNightChartWidth - 4);
        }
      }
    }
  }
}

}  // namespace
