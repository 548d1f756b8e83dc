// The main window in German and French: every band text as the real label font measures
// it fits the band whole (no cut), and screenshots of both languages to look at.

#include "main_window_fixture.h"
#include "platform/fonts.h"
#include "resources/translate.h"
#include "shell/month_input.h"
#include "shell/month_reading.h"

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
  };
  const Case cases[] = {{"de", "November", "Di., 17. Nov. 2009, "},
                        {"fr", "novembre", "mar. 17 nov. 2009, "}};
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
  }
}

}  // namespace
