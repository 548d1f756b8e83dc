// Months drawn to images for a person to look at, with a pixel check each.

#include "main_window_fixture.h"

// Qt, GoogleTest and the program come with the fixture.

namespace {

using namespace ui_test;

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
