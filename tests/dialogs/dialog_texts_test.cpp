// The dialogs' texts in German and French: every text a template shows has both, keeps
// its mnemonic, and no two mnemonics of one translated dialog collide; what the
// template gives as a file name or a value stays as it is.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "almanac/city_table.h"
#include "dialogs/astro_data_dialog.h"
#include "dialogs/moon_data_dialog.h"
#include "dialogs/position_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs/system_info.h"
#include "platform/dialog_reading.h"
#include "platform/progress.h"
#include "resources/translate.h"
#include "sorvanta/version.h"

namespace {

using platform::ControlKind;
using platform::DialogTemplate;

std::vector<const DialogTemplate*> AllTemplates() {
  return {&dialogs::AstroDetailsTemplate(), &dialogs::MoonDataTemplate(),    &dialogs::StatisticsTemplate(),
          &dialogs::SystemInfoTemplate(),   &dialogs::EarthPositionTemplate(), &dialogs::DstTemplate(),
          &dialogs::WelcomeTemplate(),      &dialogs::InternalClockTemplate(), &dialogs::AboutTemplate(),
          &platform::StatusTemplate()};
}

// Texts no catalogue holds on purpose: punctuation, the lines with the version, and the
// region names, which are the almanac's table (translated with it).
bool NeedsNoTranslation(const std::string& text) {
  bool letters = false;
  for (const char c : text) letters = letters || std::isalpha(static_cast<unsigned char>(c));
  if (!letters || text.find(sorvanta::kVersion) != std::string::npos) return true;
  for (const almanac::Region& r : almanac::kRegions)
    if (text == r.label) return true;
  return false;
}

// The letter after the one '&' of a text (lower case), or 0; -1 when there are two.
int Mnemonic(const std::string& text) {
  int found = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (found != 0) return -1;
    found = std::tolower(static_cast<unsigned char>(text[i + 1]));
  }
  return found;
}

TEST(DialogTexts, EveryShownTextHasGermanAndFrench) {
  for (const char* language : {"de", "fr"}) {
    for (const DialogTemplate* t : AllTemplates()) {
      SCOPED_TRACE(std::string(language) + " " + t->name);
      std::vector<std::string> shown = {t->caption};
      for (const platform::ControlSpec& c : t->controls) {
        if (c.kind != ControlKind::Picture && c.kind != ControlKind::Edit) shown.push_back(c.text);
        shown.push_back(c.name);
        shown.push_back(c.description);
      }
      for (const std::string& text : shown) {
        if (text.empty() || NeedsNoTranslation(text)) continue;
        EXPECT_TRUE(resources::HasTranslation(language, text)) << "no translation of \"" << text << "\"";
      }
    }
  }
}

TEST(DialogTexts, MnemonicsSurviveTranslationWithoutColliding) {
  for (const char* language : {"de", "fr"}) {
    const resources::ScopedLanguage scoped(language);
    for (const DialogTemplate* t : AllTemplates()) {
      SCOPED_TRACE(std::string(language) + " " + t->name);
      const DialogTemplate translated = platform::TranslatedTemplate(*t);
      std::map<int, std::string> taken;
      for (size_t i = 0; i < t->controls.size(); ++i) {
        const std::string& source = t->controls[i].text;
        const std::string& text = translated.controls[i].text;
        if (Mnemonic(source) == 0) continue;
        const int letter = Mnemonic(text);
        EXPECT_GT(letter, 0) << "\"" << text << "\" has no single mnemonic as \"" << source << "\" has";
        const auto [at, fresh] = taken.emplace(letter, text);
        EXPECT_TRUE(fresh) << "\"" << text << "\" and \"" << at->second << "\" share a mnemonic";
      }
    }
  }
}

TEST(TranslatedTemplate, TranslatesTextsButNotFileNamesOrValues) {
  DialogTemplate t{"SAMPLE", "Moon Data", 200, 100, {}};
  t.controls.push_back({0, ControlKind::Static, "City:", {0, 0, 40, 20}});
  // A value that happens to be a catalogue word (a region typed in) is still a value.
  t.controls.push_back({10, ControlKind::Edit, "Europe", {40, 0, 100, 20}});
  t.controls.back().name = "Latitude degrees";
  t.controls.push_back({11, ControlKind::Picture, "sun_1444", {0, 30, 44, 74}});
  t.controls.back().description = "Picture of the Sun";
  t.controls.push_back({12, ControlKind::Button, "Zzyzx", {50, 30, 100, 50}});
  struct Row {
    const char* language;
    const char* caption;
    const char* label;
    const char* name;
    const char* description;
  } const rows[] = {
      {"en", "Moon Data", "City:", "Latitude degrees", "Picture of the Sun"},  // English is the source
      {"de", "Monddaten", "Stadt:", "Breite, Grad", "Bild der Sonne"},
      {"fr", "Données de la Lune", "Ville :", "Latitude, degrés", "Image du Soleil"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    const resources::ScopedLanguage scoped(row.language);
    const DialogTemplate out = platform::TranslatedTemplate(t);
    EXPECT_EQ(out.name, "SAMPLE") << "the name tests and code look up";
    EXPECT_EQ(out.caption, row.caption);
    EXPECT_EQ(out.controls[0].text, row.label);
    EXPECT_EQ(out.controls[1].text, "Europe");
    EXPECT_EQ(out.controls[1].name, row.name);
    EXPECT_EQ(out.controls[2].text, "sun_1444");
    EXPECT_EQ(out.controls[2].description, row.description);
    EXPECT_EQ(out.controls[3].text, "Zzyzx") << "a text without a translation stays";
    // The field is named by its translated label where it has no name of its own.
    DialogTemplate unnamed = t;
    unnamed.controls[1].name.clear();
    const std::string label = row.label;
    EXPECT_EQ(platform::FieldName(platform::TranslatedTemplate(unnamed), 1), label.substr(0, label.find_first_of(" :")));
  }
}

}  // namespace
