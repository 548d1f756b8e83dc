#include "resources/translate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears the locale variables for one test and puts the old values back.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      m_saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
  }
  ~LocaleEnvironment() {
    for (size_t i = 0; i < std::size(kNames); ++i) {
      if (m_saved[i])
        setenv(kNames[i], m_saved[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }
  void Set(const char* name, const char* value) { setenv(name, value, 1); }

 private:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> m_saved;
};

TEST(Translate, GermanAndFrenchHaveCataloguesAndEnglishIsTheSource) {
  const auto codes = resources::Languages();
  ASSERT_GE(codes.size(), 3u);
  EXPECT_EQ(codes.front(), "en");
  EXPECT_NE(std::find(codes.begin(), codes.end(), "de"), codes.end());
  EXPECT_NE(std::find(codes.begin(), codes.end(), "fr"), codes.end());
}

TEST(Translate, ATextIsGivenInTheCurrentLanguageAndStaysEnglishWithoutATranslation) {
  {
    resources::ScopedLanguage german("de");
    EXPECT_EQ(resources::CurrentLanguage(), "de");
    EXPECT_EQ(resources::Tr("File Error"), "Dateifehler");
    EXPECT_EQ(resources::Tr("Are you sure? "), "Sind Sie sicher? ");  // the trailing space is part of the key
    EXPECT_EQ(resources::Tr("No such source text"), "No such source text");
    {
      resources::ScopedLanguage french("fr");
      EXPECT_EQ(resources::Tr("File Error"), "Erreur de fichier");
    }
    EXPECT_EQ(resources::CurrentLanguage(), "de");
  }
  EXPECT_EQ(resources::CurrentLanguage(), "en");
  EXPECT_EQ(resources::Tr("File Error"), "File Error");
  resources::ScopedLanguage unknown("xx");
  EXPECT_EQ(resources::CurrentLanguage(), "en");
}

TEST(Translate, TheLocaleNamesItsLanguage) {
  struct Case {
    const char* name;
    const char* language;
  } cases[] = {
      {"de_DE.UTF-8", "de"}, {"de_AT", "de"},     {"fr_CA.UTF-8@euro", "fr"}, {"fr", "fr"},
      {"en_GB.UTF-8", "en"}, {"C", "en"},         {"", "en"},                 {"pt_BR:fr", "fr"},
      {"en:de", "en"},       {"sv:nl:de_CH", "de"},
  };
  for (const Case& c : cases) EXPECT_EQ(resources::LanguageOfLocale(c.name), c.language) << c.name;
}

TEST(Translate, TheEnvironmentIsReadAsGettextReadsIt) {
  struct Case {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
      {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},
      {nullptr, "en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "en"},
      {"fr:de", "de_DE.UTF-8", nullptr, nullptr, "fr"},  // LANGUAGE's list comes first
      {"fr", "C", nullptr, "de_DE.UTF-8", "en"},         // but not in the plain C locale
      {"fr", nullptr, nullptr, nullptr, "en"},           // no locale at all is C
      {nullptr, nullptr, nullptr, nullptr, "en"},
  };
  for (const Case& c : cases) {
    LocaleEnvironment env;
    if (c.language) env.Set("LANGUAGE", c.language);
    if (c.lcAll) env.Set("LC_ALL", c.lcAll);
    if (c.lcMessages) env.Set("LC_MESSAGES", c.lcMessages);
    if (c.lang) env.Set("LANG", c.lang);
    EXPECT_EQ(resources::LanguageFromEnvironment(), c.expected)
        << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
        << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST(Translate, FillPutsTheArgumentsInTheirPlaces) {
  EXPECT_EQ(resources::Fill("%1 to %2", {"May", "June"}), "May to June");
  EXPECT_EQ(resources::Fill("%2, %1", {"a", "b"}), "b, a");  // a translation may turn them round
  EXPECT_EQ(resources::Fill("100%% of %1", {"it"}), "100% of it");
  EXPECT_EQ(resources::Fill("%1 and %3", {"x"}), "x and %3");
  EXPECT_EQ(resources::Fill("ends in %", {}), "ends in %");
  EXPECT_EQ(resources::Fill("%1%1", {"ab"}), "abab");
}

}  // namespace
