// Texts that fit in every language: each dialog's labels, buttons, boxes and titles keep
// their whole text (the layout grows or the text wraps where a longer translation needs
// it), English dialogs stay as their templates draw them, and the main window's bands
// hold the texts painted in them. A made-up language 40% longer than English (through
// the dialogs' test seam) shows the fitting at work before the catalogues are complete.

#include <QScrollArea>

#include <algorithm>

#include "dialogs/astro_data_dialog.h"
#include "dialogs/moon_data_dialog.h"
#include "dialogs/position_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs/system_info.h"
#include "main_window_fixture.h"
#include "platform/progress.h"
#include "platform/qt/frame.h"
#include "platform/qt/template_dialog.h"
#include "resources/translate.h"
#include "shell/month_input.h"
#include "shell/on_this_day_dialog.h"
#include "shell/preferences.h"
#include "shell/reports_dialog.h"
#include "text_clipping.h"

namespace {

using namespace ui_test;
using platform::qt::TemplateDialog;

const struct {
  const char* name;
  const platform::DialogTemplate& (*get)();
} kTemplates[] = {
    {"astro_data", dialogs::AstroDetailsTemplate},   {"moon_data", dialogs::MoonDataTemplate},
    {"position", dialogs::EarthPositionTemplate},    {"dst", dialogs::DstTemplate},
    {"welcome", dialogs::WelcomeTemplate},           {"internal_clock", dialogs::InternalClockTemplate},
    {"about", dialogs::AboutTemplate},               {"statistics", dialogs::StatisticsTemplate},
    {"system_info", dialogs::SystemInfoTemplate},    {"status", platform::StatusTemplate},
    {"world_time_zones", shell::WorldTimeZonesTemplate}, {"two_dates", shell::TwoDateTemplate},
    {"reports", shell::ReportsTemplate},             {"history", shell::HistoryTemplate},
    {"preferences", shell::PreferencesTemplate},
};

// A language of a run: a catalogue's, or English lengthened word by word.
struct Language {
  const char* code;
  bool lengthened;
  std::string Name() const { return lengthened ? "long" : code; }
};
const Language kLanguages[] = {{"en", false}, {"de", false}, {"fr", false}, {"en", true}};

// Sets the run's language for a scope, with the dialogs' texts lengthened where it says.
class LanguageScope {
 public:
  explicit LanguageScope(const Language& language) : m_language(language.code) {
    if (language.lengthened) TemplateDialog::testTextChange = test::Lengthened;
  }
  ~LanguageScope() { TemplateDialog::testTextChange = nullptr; }

 private:
  resources::ScopedLanguage m_language;
};

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

// The controls' places on the dialog's page, sorted (the page's children are in stacking
// order, not the template's).
std::vector<std::string> PlacesOnPage(const QWidget& dialog) {
  std::vector<std::string> places;
  const QWidget* page = dialog.findChild<QScrollArea*>()->widget();
  for (const QObject* o : page->children())
    if (const auto* w = qobject_cast<const QWidget*>(o)) places.push_back(Text(w->geometry()));
  std::sort(places.begin(), places.end());
  return places;
}

std::vector<std::string> TemplatePlaces(const platform::DialogTemplate& t) {
  std::vector<std::string> places;
  for (const platform::ControlSpec& c : t.controls)
    places.push_back(Text(QRect(c.place.left, c.place.top, c.place.right - c.place.left, c.place.bottom - c.place.top)));
  std::sort(places.begin(), places.end());
  return places;
}

QSize PageSize(const QWidget& dialog) { return dialog.findChild<QScrollArea*>()->widget()->size(); }

// Each dialog of the program built from its template, shown: no text is cut in any
// language; in English every control keeps its template's place; in the lengthened
// language the dialogs that needed it grew, and their pictures are saved to look at.
TEST(TextFit, EveryDialogTemplateHoldsItsTexts) {
  int grown = 0;
  for (const Language& language : kLanguages) {
    LanguageScope scope(language);
    for (const auto& row : kTemplates) {
      SCOPED_TRACE(std::string(row.name) + " in " + language.Name());
      const platform::DialogTemplate& t = row.get();
      TemplateDialog dialog(nullptr, t);
      dialog.show();
      QApplication::processEvents();
      EXPECT_TRUE(test::ClippedTexts(dialog).empty()) << Joined(test::ClippedTexts(dialog));
      const QSize page = PageSize(dialog);
      EXPECT_GE(page.width(), t.width);
      EXPECT_GE(page.height(), t.height);
      if (language.Name() == "en") {
        EXPECT_EQ(page, QSize(t.width, t.height));
        EXPECT_EQ(PlacesOnPage(dialog), TemplatePlaces(t));
      }
      if (language.lengthened) {
        if (page != QSize(t.width, t.height)) ++grown;
        test::SaveScreenshot(dialog.grab(), std::string("text_fit_long_") + row.name);
      }
      dialog.close();
    }
  }
  EXPECT_GE(grown, 5) << "a language 40% longer than English needs room in several dialogs";
}

// A label whose text the dialog's logic sets gets its room too, whether set before the
// dialog opens (fitted as it opens) or while it is open, and gives the room back when its
// text becomes short again.
TEST(TextFit, ALabelSetLaterGetsItsRoomAndGivesItBack) {
  const platform::DialogTemplate t{"FIT_TEST", "Fit", 200, 60,
                                   {{7, platform::ControlKind::Static, "", {10, 10, 110, 30}},
                                    {1, platform::ControlKind::DefaultButton, "OK", {120, 10, 190, 40}}}};
  const std::string longText = "A text of many words that cannot stay on one short line of a hundred pixels";
  for (const bool beforeShown : {true, false}) {
    SCOPED_TRACE(beforeShown ? "set before the dialog opens" : "set while it is open");
    TemplateDialog dialog(nullptr, t);
    if (beforeShown) dialog.SetText(7, longText);
    dialog.show();
    QApplication::processEvents();
    if (!beforeShown) dialog.SetText(7, longText);
    EXPECT_TRUE(test::ClippedTexts(dialog).empty()) << Joined(test::ClippedTexts(dialog));
    EXPECT_NE(PageSize(dialog), QSize(200, 60)) << "the label needed more than the dialog had";
    dialog.SetText(7, "Short");
    EXPECT_EQ(PlacesOnPage(dialog), TemplatePlaces(t));
    EXPECT_EQ(PageSize(dialog), QSize(200, 60));
  }
}

// Passes everything to the window's painter and keeps each centred text with its width in
// the font it is drawn in.
class CentredTextRecorder final : public platform::Painter {
 public:
  explicit CentredTextRecorder(platform::Painter& inner) : m_inner(inner) {}
  struct Drawn {
    platform::Rect rect;
    std::string text;
    int width;
  };
  std::vector<Drawn> drawn;

  void SetPen(platform::Color c) override { m_inner.SetPen(c); }
  void SetNoPen() override { m_inner.SetNoPen(); }
  void SetBrush(platform::Color c) override { m_inner.SetBrush(c); }
  void SetNoBrush() override { m_inner.SetNoBrush(); }
  void SetFont(const platform::FontSpec& f) override { m_inner.SetFont(f); }
  void SetTextColor(platform::Color c) override { m_inner.SetTextColor(c); }
  void Rectangle(int l, int t, int r, int b) override { m_inner.Rectangle(l, t, r, b); }
  void Ellipse(int l, int t, int r, int b) override { m_inner.Ellipse(l, t, r, b); }
  void Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2) override { m_inner.Pie(l, t, r, b, x1, y1, x2, y2); }
  void FloodFill(int x, int y, platform::Color border) override { m_inner.FloodFill(x, y, border); }
  void MoveTo(int x, int y) override { m_inner.MoveTo(x, y); }
  void LineTo(int x, int y) override { m_inner.LineTo(x, y); }
  void TextOut(int x, int y, std::string_view text) override { m_inner.TextOut(x, y, text); }
  void DrawTextCentered(const platform::Rect& rect, std::string_view text) override {
    drawn.push_back({rect, std::string(text), m_inner.TextWidth(text)});
    m_inner.DrawTextCentered(rect, text);
  }
  int TextWidth(std::string_view text) override { return m_inner.TextWidth(text); }
  void DrawBitmap(const std::string& name, int x, int y, platform::BitmapMode mode) override {
    m_inner.DrawBitmap(name, x, y, mode);
  }
  void SetClip(const platform::Rect* rect) override { m_inner.SetClip(rect); }

 private:
  platform::Painter& m_inner;
};

// The dialogs of the main window's keys and its bottom band, opened in each language with
// the texts their logic sets: no text of them is cut, and in English nothing moved. Their
// pictures in German, French and the lengthened language are saved.
TEST_F(MainWindowUi, TheAlmanacsDialogsHoldTheirTextsInEveryLanguage) {
  const struct {
    const char* name;
    int key;  // 0: a click on the bottom band
    const platform::DialogTemplate& (*get)();
  } rows[] = {{"astro_data", Qt::Key_F5, dialogs::AstroDetailsTemplate},
              {"position", Qt::Key_F9, dialogs::EarthPositionTemplate},
              {"preferences", Qt::Key_F8, shell::PreferencesTemplate},
              {"moon_data", 0, dialogs::MoonDataTemplate}};
  for (const Language& language : kLanguages) {
    LanguageScope scope(language);
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " in " + language.Name());
      bool done = false;
      std::string name;
      std::vector<std::string> cut, places;
      ui_test::WhenModal("", [&](QWidget* modal) {
        name = modal->objectName().toStdString();
        cut = test::ClippedTexts(*modal);
        places = PlacesOnPage(*modal);
        if (language.Name() != "en")
          test::SaveScreenshot(modal->grab(), "text_fit_" + language.Name() + "_" + row.name + "_shown");
        modal->close();
        done = true;
      });
      if (row.key != 0) Key(row.key);
      else PressBottomBand(m_program->Frame());
      for (int i = 0; i < 200 && !done; ++i) QTest::qWait(10);
      ASSERT_TRUE(done);
      EXPECT_TRUE(cut.empty()) << name << Joined(cut);
      EXPECT_EQ(name, row.get().name);
      // English texts, the logic's included, fit the places they were drawn for.
      if (language.Name() == "en") {
        EXPECT_EQ(places, TemplatePlaces(row.get()));
      }
    }
  }
}

// The bands' texts as the main window paints them, in its label font: each is narrower
// than the inside of its band.
TEST_F(MainWindowUi, TheBandsHoldTheirTextsInEveryLanguage) {
  platform::qt::Frame& frame = m_program->Frame();
  for (const Language& language : kLanguages) {
    if (language.lengthened) continue;  // the seam lengthens dialogs only
    resources::ScopedLanguage scope(language.code);
    SCOPED_TRACE(language.code);
    QImage image(frame.size(), QImage::Format_RGB32);
    QPainter qp(&image);
    const std::unique_ptr<platform::Painter> painter = platform::qt::MakePainter(qp);
    CentredTextRecorder recorder(*painter);
    frame.onPaint(recorder);
    int bands = 0;
    for (const platform::Rect& band : {shell::kDateBand, shell::kSunBand, shell::kEventBand})
      for (const CentredTextRecorder::Drawn& d : recorder.drawn) {
        if (d.rect.left != band.left || d.rect.right != band.right || d.rect.top != band.top + 3) continue;
        ++bands;
        // Inside the band's frame lines (right and bottom excluded).
        EXPECT_LE(d.width, band.right - band.left - 2) << "\"" << d.text << "\"";
      }
    EXPECT_EQ(bands, 3) << "the date, sun and event bands each paint one text";
  }
}

}  // namespace
