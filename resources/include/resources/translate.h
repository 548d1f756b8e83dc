#pragma once
// The program's texts in the user's language. The English texts in the code are the
// source texts and the keys: a language's catalogue (resources/translations/LANG/*.po,
// compiled in) maps each to its translation, and a text without one stays English.
// Pure standard C++, so the calendar's, the almanac's and the command line's texts go
// through the same catalogue as the windows'.
//
// Machine-readable output (tab-separated lines, JSON, the settings and city files, the
// iCalendar fields other than names) never calls these: it is English in every language.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a source text for the catalogue without translating it where it stands (a table
// row, a template); the code that shows it calls Tr on it.
#ifndef TR_NOOP
#define TR_NOOP(text) text
#endif

namespace resources {

// The languages with a catalogue, "en" first (English has none: it is the source).
std::vector<std::string_view> Languages();

// The language the texts are given in: "en" until set. An unknown code sets English.
void SetLanguage(std::string_view code);
std::string_view CurrentLanguage();

// The catalogue's language for a locale name or language list: "de_DE.UTF-8", "fr_CA",
// "de:en", "C". English when none of the named languages has a catalogue.
std::string_view LanguageOfLocale(std::string_view name);

// The language the environment asks for, as gettext reads it: LANGUAGE's list first
// (unless the locale is "C" or "POSIX"), then LC_ALL, LC_MESSAGES and LANG.
std::string_view LanguageFromEnvironment();

// The text in the current language; the source itself when the catalogue has none. The
// context tells apart one English word with two meanings (a month "May" and a verb).
std::string Tr(std::string_view source);
std::string TrC(std::string_view context, std::string_view source);

// Whether the language's catalogue translates the text (for the completeness check).
bool HasTranslation(std::string_view language, std::string_view source, std::string_view context = {});

// A pattern with %1..%9 filled in: "%1 to %2" with {"May", "June"}. A "%%" is one "%";
// a number without its argument is kept as it stands.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// Sets the language for a scope and puts the one before back after it (a machine-readable
// command inside a translated program, a test).
class ScopedLanguage {
 public:
  explicit ScopedLanguage(std::string_view code);
  ~ScopedLanguage();
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  std::string m_before;
};

}  // namespace resources
