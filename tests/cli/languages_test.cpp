// sorvanta-cli and the year reports in German and French: the data commands stay
// English byte for byte, what a person reads is translated, and the reports keep their
// columns and their file form.

#include "cli/almanac.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "reports/report_text.h"
#include "reports/year_reports.h"
#include "resources/strings.h"
#include "resources/translate.h"
#include "support/orbit_builds.h"
#include "support/shell_command.h"

namespace {

using testing_support::RunShell;

struct Outcome {
  int status;
  std::string out, err;
};

// In-process with the real string table, no home place, and the language as the
// program's main() would hand it over.
Outcome RunIn(const std::string& language, const std::vector<std::string>& args) {
  std::string error;
  const platform::OrbitLibrary* library = test::Orbit(platform::OrbitBuild::Fp, &error);
  if (library == nullptr) return {-1, "", error};
  const cli::Environment env{.api = &library->Api(),
                             .strings = resources::String,
                             .configFolder = "",
                             .now = {2025, 1, 20, 2025, 1, 20, 9, 30, 0},
                             .language = language};
  std::ostringstream out, err;
  const int status = cli::Run(args, env, out, err);
  return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TempFolder {
 public:
  TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/sorvanta_lang_XXXXXX";
    m_path = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempFolder() {
    if (!m_path.empty()) std::filesystem::remove_all(m_path);
  }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

// The export's stamp is the moment of the run; everything else must agree.
std::string WithoutStamps(const std::string& text) {
  std::string out;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    if (text.compare(start, 8, "DTSTAMP:") != 0) out += text.substr(start, end + 1 - start);
  return out;
}

// The built program under an environment of its own: the language variables as a user
// sets them (the locales need not be installed: the program reads the variables itself).
// Every data command's bytes are those of the C locale; the almanac, run the same way,
// shows that the language did arrive.
TEST(SorvantaCliLanguages, DataIsTheSameInEveryLanguage) {
  TempFolder config;  // no settings of the user's own
  ASSERT_FALSE(config.Path().empty());
  const char* commands[] = {
      "sun 2025-03 --city London",
      "moon 2025-03 --city Adelaide --header",
      "sun 2024-06-10 2024-06-20 --lat 69.65 --lon 18.96 --tz 1 --json",
      "day 2025-02-10 2025-02-20 --city London",
      "day 2025-04-18",
      "events 2025 --city London",
      "events 2026 --country 4",
      "phases 2025 --city London",
      "seasons 2025 --city Adelaide",
      "dark 2025-06 --city London --json",
      "eclipses 2026 --city Madrid",
      "eclipses 2026 --city Madrid --json",
      "ics 2025 --city London --include holidays,feasts,phases,seasons,dst,eclipses",
      "cities 2",
      "onthisday 07-14",
  };
  const char* environments[] = {
      "LANGUAGE=de LC_ALL=de_DE.UTF-8", "LANGUAGE=fr LC_ALL=fr_FR.UTF-8", "LC_ALL=de_DE.UTF-8", "LANG=fr_FR.UTF-8",
      "LC_MESSAGES=de_AT.UTF-8",
  };
  const std::string base = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG XDG_CONFIG_HOME=" + config.Path() + " ";
  for (const char* command : commands) {
    SCOPED_TRACE(command);
    int status = -1;
    const std::string english = RunShell(base + "LC_ALL=C " + SORVANTA_CLI + " " + command + " 2>&1", &status);
    ASSERT_EQ(status, 0) << english;
    EXPECT_GT(english.size(), 20u);
    for (const char* environment : environments) {
      SCOPED_TRACE(environment);
      const std::string shown = RunShell(base + environment + " " + SORVANTA_CLI + " " + command + " 2>&1", &status);
      EXPECT_EQ(status, 0);
      EXPECT_EQ(WithoutStamps(shown), WithoutStamps(english));
    }
  }
  struct Almanac {
    const char* environment;
    const char* sunrise;
  };
  const Almanac almanacs[] = {
      {"LC_ALL=C", "Sunrise 07:16, sunset 17:14\n"},
      {"LANGUAGE=de LC_ALL=de_DE.UTF-8", "Sonnenaufgang 07:16, Sonnenuntergang 17:14\n"},
      {"LC_ALL=de_DE.UTF-8", "Sonnenaufgang 07:16, Sonnenuntergang 17:14\n"},
      {"LANGUAGE=fr LC_ALL=fr_FR.UTF-8", "Lever du Soleil 07:16, coucher 17:14\n"},
      {"LANGUAGE=fr:de LANG=de_DE.UTF-8", "Lever du Soleil 07:16, coucher 17:14\n"},
      {"LANGUAGE=fr LC_ALL=C", "Sunrise 07:16, sunset 17:14\n"},  // the C locale overrides LANGUAGE
  };
  for (const Almanac& a : almanacs) {
    SCOPED_TRACE(a.environment);
    int status = -1;
    const std::string shown =
        RunShell(base + a.environment + " " + SORVANTA_CLI + " 2025-02-14 --city London --dst none 2>&1", &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(shown.find(a.sunrise), std::string::npos) << shown;
  }
}

// In-process: the language comes only through the Environment. A data command's output
// and its English refusal text do not change; the message on standard error does.
TEST(SorvantaCliLanguages, MessagesInTheUsersLanguage) {
  struct Row {
    const char* note;
    std::vector<std::string> args;
    int status;
    const char* en;
    const char* de;
    const char* fr;
  };
  const Row rows[] = {
      {"a date",
       {"sun", "2025-13-01"},
       2,
       "no such date: \"2025-13-01\"",
       "dieses Datum gibt es nicht: \"2025-13-01\"",
       "cette date n'existe pas : \"2025-13-01\""},
      {"a range filled in",
       {"sun", "--lat", "90.5", "--lon", "0"},
       2,
       "bad latitude (a number -90 to 90): \"90.5\"",
       "ungültige Breite (eine Zahl von -90 bis 90): \"90.5\"",
       "latitude incorrecte (un nombre de -90 à 90) : \"90.5\""},
      {"an option",
       {"phases", "2025", "--bogus"},
       2,
       "unknown option: --bogus",
       "unbekannte Option: --bogus",
       "option inconnue : --bogus"},
      {"a command",
       {"sunn"},
       2,
       "unknown command: \"sunn\" (try --help)",
       "unbekannter Befehl: \"sunn\" (siehe --help)",
       "commande inconnue : \"sunn\" (voir --help)"},
      {"a month word of the pattern",
       {"report", "riseset", "1582", "--julian", "--city", "Tromso", "--month", "10"},
       2,
       "the Julian calendar's last month of 1582 is September",
       "der letzte Monat des julianischen Kalenders 1582 ist der September",
       "le dernier mois du calendrier julien en 1582 est septembre"},
      {"a usage line keeps its syntax",
       {"easter"},
       2,
       "usage: easter YEAR [YEAR2]",
       "Aufruf: easter YEAR [YEAR2]",
       "usage : easter YEAR [YEAR2]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    const char* expected[] = {row.en, row.de, row.fr};
    const char* languages[] = {"en", "de", "fr"};
    for (int i = 0; i < 3; ++i) {
      const Outcome o = RunIn(languages[i], row.args);
      EXPECT_EQ(o.status, row.status);
      EXPECT_EQ(o.out, "");
      EXPECT_EQ(o.err, std::string("sorvanta-cli: ") + expected[i] + "\n");
    }
  }
  // The caller's language is back after the run.
  {
    const resources::ScopedLanguage french("fr");
    RunIn("de", {"sun", "2025-13-01"});
    EXPECT_EQ(resources::CurrentLanguage(), "fr");
  }
  EXPECT_EQ(resources::CurrentLanguage(), "en");
  // A data command in a translated program: the same bytes as in English.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"day", "2025-02-14"},
                                             {"events", "2025", "--city", "London"},
                                             {"sun", "2025-01", "--city", "Tromso", "--json"}}) {
    const Outcome english = RunIn("en", args);
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(RunIn("de", args).out, english.out);
    EXPECT_EQ(RunIn("fr", args).out, english.out);
  }
}

// The almanac without a command: each line in the language asked for.
TEST(SorvantaCliLanguages, AlmanacAndAstroTranslated) {
  const std::vector<std::string> args = {"2025-06-21", "--city", "Tromso"};
  struct Row {
    const char* language;
    std::vector<std::string> starts;  // the beginnings of the lines, in order (no headline check)
  };
  const Row rows[] = {
      {"en",
       {"2025-06-21 Saturday, Tromso, Norway", "", "Sunrise -, sunset - (polar-day)", "Moonrise ",
        "Moon: ", "Next phase: "}},
      {"de",
       {"2025-06-21 Samstag, Tromso, Norway", "", "Sonnenaufgang -, Sonnenuntergang - (Polartag)", "Mondaufgang ",
        "Mond: ", "Nächste Phase: "}},
      {"fr",
       {"2025-06-21 samedi, Tromso, Norway", "", "Lever du Soleil -, coucher - (jour polaire)", "Lever de la Lune ",
        "Lune : ", "Phase suivante : "}},
  };
  std::string englishFraction;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    const Outcome o = RunIn(row.language, args);
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = Lines(o.out);
    ASSERT_EQ(lines.size(), row.starts.size()) << o.out;
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(row.starts[i], 0), 0u) << lines[i];
    // The lit part is the snapshot's number in every language, not an empty text.
    const size_t percent = lines[4].find('%');
    ASSERT_NE(percent, std::string::npos) << lines[4];
    const std::string fraction =
        lines[4].substr(lines[4].rfind(' ', percent) + 1, percent + 1 - lines[4].rfind(' ', percent) - 1);
    if (englishFraction.empty()) englishFraction = fraction;
    EXPECT_EQ(fraction, englishFraction);
    EXPECT_GT(lines[5].size(), std::string(row.starts[5]).size() + 5) << "the next phase is named";
  }
  // A day without an event has its day text, translated; the day command's stays English.
  for (const auto& [language, text] : {std::pair{"en", "Feast of St. Valentine"}, std::pair{"de", "Valentinstag"},
                                       std::pair{"fr", "Saint-Valentin"}}) {
    SCOPED_TRACE(language);
    const std::vector<std::string> lines = Lines(RunIn(language, {"2025-02-14", "--city", "London"}).out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], text);
    EXPECT_EQ(RunIn(language, {"day", "2025-02-14"}).out, "Feast of St. Valentine\tday text\n");
  }
  // astro is for a person too: its refusals are in the language, its lines the snapshot's
  // as they read in it (the same count in every language).
  for (const char* language : {"en", "de", "fr"}) {
    SCOPED_TRACE(language);
    const Outcome astro = RunIn(language, {"astro", "2025-06-21", "10:00", "--city", "London"});
    ASSERT_EQ(astro.status, 0) << astro.err;
    EXPECT_EQ(Lines(astro.out).size(), 18u);
  }
  EXPECT_EQ(RunIn("de", {"astro", "2025-06-21", "25:00"}).err, "sorvanta-cli: keine Uhrzeit (HH:MM): \"25:00\"\n");
}

// The help text is for a person too; the manual page is made from the English one.
TEST(SorvantaCliLanguages, HelpInTheUsersLanguage) {
  const Outcome german = RunIn("de", {"--help"}), french = RunIn("fr", {"-h"}), english = RunIn("en", {"--help"});
  EXPECT_EQ(english.out, cli::HelpText());
  EXPECT_EQ(german.out.rfind("Aufruf: sorvanta-cli BEFEHL [ARGUMENTE] [OPTIONEN]\n\n", 0), 0u) << german.out;
  EXPECT_EQ(french.out.rfind("usage : sorvanta-cli COMMANDE [ARGUMENTS] [OPTIONS]\n\n", 0), 0u) << french.out;
  // Every command and option is still named, as typed.
  for (const char* word : {"\n  day [DATE|YYYY-MM|YYYY [LAST]]\n", "\n  report cal|lun|riseset YEAR\n", "--twilight",
                           "--no-saints", "--utf8", "LC_MESSAGES"}) {
    EXPECT_NE(german.out.find(word), std::string::npos) << word;
    EXPECT_NE(french.out.find(word), std::string::npos) << word;
  }
  int status = -1;
  const std::string shown =
      RunShell(std::string("env -u LANGUAGE LC_ALL=de_DE.UTF-8 ") + SORVANTA_CLI + " --help", &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(shown, german.out) << "the program's own start reads the language too";
}

// ---- The reports -----------------------------------------------------------------------

// The start column of each word of a heading line.
std::vector<size_t> WordColumns(const std::string& utf8) {
  std::vector<size_t> columns;
  bool inWord = false;
  size_t column = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    const bool space = utf8[i] == ' ';
    if (!space && !inWord) columns.push_back(column);
    inWord = !space;
    ++column;
  }
  return columns;
}

// Every column of the rise/set, lunar and calendar reports stands where the English one
// does: each heading starts at its column, the day lines are as wide, the phase names end
// in one column, the weekday heads sit over the day numbers.
TEST(ReportLanguages, TranslatedColumnsKeepTheirPlaces) {
  struct Case {
    const char* note;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"rise/set, twilight", {"report", "riseset", "2005", "--city", "Tromso", "--month", "6"}},
      {"rise/set, azimuths, indented", {"report", "riseset", "2005", "--azimuths", "--indent", "--month", "12"}},
      {"rise/set, 24-hour clock", {"report", "riseset", "1998", "--city", "London", "--clock24", "--month", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const std::vector<std::string> english = Lines(RunIn("en", c.args).out);
    ASSERT_GT(english.size(), 40u);
    for (const char* language : {"de", "fr"}) {
      SCOPED_TRACE(language);
      const std::vector<std::string> shown = Lines(RunIn(language, c.args).out);
      ASSERT_EQ(shown.size(), english.size());
      EXPECT_NE(shown[6], english[6]) << "the headings are translated";
      // The headings: same number of names, each at the English column (a name of two
      // words counts as its words, so compare the first word of each heading).
      const std::vector<size_t> englishColumns = WordColumns(english[6]), shownColumns = WordColumns(shown[6]);
      for (size_t column : englishColumns)
        EXPECT_NE(std::find(shownColumns.begin(), shownColumns.end(), column), shownColumns.end())
            << "a heading at column " << column << " in\n"
            << english[6] << "\n"
            << shown[6];
      // The table: every line as wide, the times where they were.
      for (size_t i = 8; i < english.size(); ++i) {
        EXPECT_EQ(reports::text::CharacterCount(shown[i]), reports::text::CharacterCount(english[i]))
            << english[i] << "\n"
            << shown[i];
        const size_t colon = english[i].find(':');
        if (colon != std::string::npos) {
          EXPECT_EQ(shown[i].find(':'), colon) << shown[i];
        }
      }
    }
  }
  const std::vector<std::string> lunar = {"report", "lun", "1998", "--city", "London"};
  for (const char* language : {"de", "fr"}) {
    SCOPED_TRACE(language);
    const std::vector<std::string> english = Lines(RunIn("en", lunar).out), shown = Lines(RunIn(language, lunar).out);
    ASSERT_EQ(shown.size(), english.size());
    int phases = 0;
    for (size_t i = 7; i + 3 < shown.size(); ++i) {
      if (shown[i].empty() || shown[i][0] == '-') continue;
      ++phases;
      // The name ends with its colon in column 13; the year stands where the English one does.
      const size_t colon = shown[i].find(':');
      ASSERT_NE(colon, std::string::npos) << shown[i];
      EXPECT_EQ(reports::text::CharacterCount(shown[i].substr(0, colon + 1)), 14) << shown[i];
      EXPECT_EQ(reports::text::CharacterCount(shown[i].substr(0, shown[i].find("1998"))),
                reports::text::CharacterCount(english[i].substr(0, english[i].find("1998"))))
          << shown[i];
    }
    EXPECT_GE(phases, 48);
  }
  const std::vector<std::string> calendar = {"report", "cal", "1998", "--city", "London"};
  const std::vector<std::string> german = Lines(RunIn("de", calendar).out), english = Lines(RunIn("en", calendar).out);
  ASSERT_GT(german.size(), 60u);
  EXPECT_EQ(german[2], "Januar                1998          Februar               1998          ");
  EXPECT_EQ(german[3], "Mo  Di  Mi  Do  Fr  Sa  So          Mo  Di  Mi  Do  Fr  Sa  So");
  EXPECT_EQ(german[11], "M\u00E4rz                  1998          April                 1998          ");
  for (size_t i = 4; i < 10; ++i) EXPECT_EQ(german[i], english[i]) << "the day numbers do not move";
}

// The German rise/set report written as the REPORTS dialog writes it: Windows-1252 with
// CR LF, its umlauts as single bytes, and the same column widths as the English file.
TEST(ReportLanguages, GermanFileInWindows1252) {
  TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::string german = folder.Path() + "/MAR_1998.TXT", english = folder.Path() + "/MAR_1998_en.TXT";
  const std::vector<std::string> args = {"report", "riseset", "1998", "--city", "London", "--month", "3", "-o"};
  std::vector<std::string> de = args, en = args;
  de.push_back(german);
  en.push_back(english);
  ASSERT_EQ(RunIn("de", de).status, 0);
  ASSERT_EQ(RunIn("en", en).status, 0);
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string bytes = read(german), englishBytes = read(english);
  EXPECT_NE(bytes.find("M\xE4rz 1998, April 1998\r\n"), std::string::npos) << "ä is the byte 0xE4";
  EXPECT_NE(bytes.find(" Datum   Morgen Aufg./Merid./Unterg.  Abend     Mond Aufg./Merid./Unterg. Nacht\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("So.  1:  06:12  06:46  12:13  17:40  18:14  A: 08:15  M: 14:47  U: 21:34   9:22\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("[51\xB0"
                       "30'N]"),
            std::string::npos);
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "no UTF-8 in the file";
  EXPECT_EQ(bytes.find("\n\n"), std::string::npos) << "every line end is CR LF";
  // Line by line as wide as the English file's (one byte a character in both).
  std::vector<size_t> widths, englishWidths;
  for (const auto& [text, out] : {std::pair{&bytes, &widths}, std::pair{&englishBytes, &englishWidths}})
    for (size_t start = 0, end; (end = text->find("\r\n", start)) != std::string::npos; start = end + 2)
      out->push_back(end - start);
  ASSERT_EQ(widths.size(), englishWidths.size());
  for (size_t i = 7; i < widths.size(); ++i) EXPECT_EQ(widths[i], englishWidths[i]) << "line " << i + 1;
}

// German and French letters each have their byte in the code page: the file stays
// Windows-1252 instead of switching to UTF-8.
TEST(ReportText, GermanAndFrenchLettersInWindows1252) {
  const std::vector<std::string> lines = {"\u00E4\u00F6\u00FC\u00DF \u00C4\u00D6\u00DC",
                                          "\u00E9\u00E8\u00E0\u00E7\u0153 \u00C9\u00C8\u00C0\u00C7\u0152 "
                                          "\u00EA\u00EB\u00EE\u00EF\u00F4\u00FB\u00F9\u00FF\u0178"};
  EXPECT_FALSE(reports::NeedsUtf8(lines));
  EXPECT_EQ(reports::FileBytes(lines),
            "\xE4\xF6\xFC\xDF \xC4\xD6\xDC\r\n"
            "\xE9\xE8\xE0\xE7\x9C \xC9\xC8\xC0\xC7\x8C \xEA\xEB\xEE\xEF\xF4\xFB\xF9\xFF\x9F\r\n");
}

// A translated word in a column: cut or padded by characters, never by bytes.
TEST(ReportText, FitCountsCharacters) {
  struct Row {
    const char* note;
    const char* text;
    int width;
    const char* left;
    const char* right;
  };
  const Row rows[] = {
      {"shorter, two-byte letter", "d\u00E9c", 5, "d\u00E9c  ", "  d\u00E9c"},
      {"exact", "M\u00E4rz", 4, "M\u00E4rz", "M\u00E4rz"},
      {"cut after a two-byte letter", "Cr\u00E9puscule", 4, "Cr\u00E9p", "Cr\u00E9p"},
      {"cut before a two-byte letter", "\u00DCber", 1, "\u00DC", "\u00DC"},
      {"nothing", "", 3, "   ", "   "},
      {"no room", "abc", 0, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    EXPECT_EQ(reports::text::Fit(row.text, row.width), row.left);
    EXPECT_EQ(reports::text::FitRight(row.text, row.width), row.right);
  }
}

}  // namespace
