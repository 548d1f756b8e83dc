// The calendar's and the almanac's texts in German and French: whole lines built from
// translated patterns (word order and punctuation of the language), and the forms that
// machine-readable output writes staying English under any language. Each test sets its
// language itself; the rest of the suite stays English.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "almanac/astro_data.h"
#include "almanac/eclipse_views.h"
#include "almanac/eclipses.h"
#include "almanac/events_list.h"
#include "calendar/events.h"
#include "calendar/holiday_table.h"
#include "calendar/statistics.h"
#include "calendar/text_helpers.h"
#include "resources/strings.h"
#include "resources/translate.h"
#include "support/orbit_builds.h"
#include "support/places.h"

namespace {

const orbit::Api& Fp() { return test::FpApi(); }

using test::PlaceAt;

const almanac::Location kTokyo = PlaceAt(35.68, -139.69, 9);
const almanac::CityRecord kLondonRecord = {"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"};

calendar::Settings Rules(int country, int dstMode, bool clock24) {
  calendar::Settings s;
  s.DstCountry = static_cast<int16_t>(country);
  s.DstMode = static_cast<int16_t>(dstMode);
  s.Clock24Hour = clock24;
  return s;
}

// The first event of a date named by its English key, in the current language.
calendar::DatedEvent EventKeyed(int day, int month, int year, int country, const std::string& key) {
  const calendar::Settings s = Rules(country, 0, true);
  for (const calendar::DatedEvent& e : calendar::DayEvents(day, month, year, {&s, 51.5, 0, &Fp(), nullptr}))
    if (e.key == key) return e;
  return {};
}

std::string TokyoEclipseOf3March2026() {
  const calendar::Settings s = Rules(8, 2, true);
  const almanac::ShownEclipse* e = almanac::EclipseOn(almanac::ShownEclipsesOfYear(Fp(), 2026, kTokyo, s), 3, 3, 2026);
  return e ? almanac::EclipseDayText(e->eclipse, true) : "no eclipse";
}

// London, 21 June 1997, noon on the summer clock, 12-hour clock, miles (the English
// lines are the astronomical data tests' first row).
almanac::Snapshot LondonSnapshot() {
  almanac::Location london;
  almanac::ReadCityRecord(kLondonRecord, london);
  calendar::Settings s;
  return almanac::FillSnapshot(Fp(), s, london, "London, England", {21, 6, 1997, 12, 0, 0, true});
}

TEST(Languages, WholeLinesInGermanAndFrench) {
  struct Row {
    const char* note;
    std::function<std::string()> line;
    const char* german;
    const char* french;
  };
  const Row rows[] = {
      {"a holiday's official name", [] { return EventKeyed(3, 4, 2026, 0, "Good Friday").name; }, "Karfreitag",
       "Vendredi saint"},
      {"Eire's 26 December", [] { return EventKeyed(26, 12, 2026, 4, "St. Stephen's Day").name; }, "Stephanstag",
       "Saint-Étienne"},
      {"a substitute day: the pattern around the translated name",
       [] { return EventKeyed(28, 12, 2026, 0, "Boxing Day (substitute)").text; }, "2. Weihnachtstag (Ersatztag)",
       "Lendemain de Noël (jour de remplacement)"},
      {"a clock change with its hour",
       [] { return EventKeyed(29, 3, 2026, 0, "British Summer Time Begins").text; },
       "Beginn der Britischen Sommerzeit (1:00 am)", "Début de l'heure d'été britannique (1:00 am)"},
      {"a season start with its time", [] { return calendar::SeasonText(3, 21, 48, false, 0, true); },
       "Winteranfang (21:48)", "Début de l'hiver (21:48)"},
      {"the March equinox in the south, 12-hour clock", [] { return calendar::SeasonText(0, 7, 5, true, 9, false); },
       "Herbstanfang (7:05 am)", "Début de l'automne (7:05 am)"},
      {"the U.S. fall has the autumn's names", [] { return calendar::SeasonText(2, 14, 5, false, 5, true); },
       "Herbstanfang (14:05)", "Début de l'automne (14:05)"},
      {"an eclipse as its day's event", TokyoEclipseOf3March2026, "Totale Mondfinsternis, sichtbar 17:44–23:24",
       "Éclipse totale de Lune, visible 17:44-23:24"},
      {"Astronomical Data: the date in words", [] { return LondonSnapshot()[0]; },
       "Samstag, 21. Juni 1997 n. Chr. um 12:00 pm", "samedi 21 juin 1997 apr. J.-C. à 12:00 pm"},
      {"Astronomical Data: daylight saving", [] { return LondonSnapshot()[3]; },
       "Sommerzeit: Automatisch (aktiv); Zeitzone: (+00.0)", "Heure d'été : Automatique (active) ; fuseau horaire : (+00.0)"},
      {"Astronomical Data: the Sun's day", [] { return LondonSnapshot()[4]; },
       "Sonnenaufgang: 4:43 am, Meridiandurchgang: 1:02 pm, Sonnenuntergang: 9:21 pm",
       "Lever du Soleil : 4:43 am, passage au méridien : 1:02 pm, coucher du Soleil : 9:21 pm"},
      {"Astronomical Data: the library's day length in the language's units", [] { return LondonSnapshot()[8]; },
       "Tageslänge: (16 h 38 min 24 s), bürgerliche Dämmerung: (0 h 48 min)",
       "Durée du jour : (16 h 38 min 24 s), crépuscule civil : (0 h 48 min)"},
      {"Astronomical Data: the Moon's events in their order, the later labels as the language writes them",
       [] { return LondonSnapshot()[10]; },
       "Meridiandurchgang: 1:14 am, Monduntergang: 5:45 am, Mondaufgang: 9:39 pm",
       "Passage au méridien : 1:14 am, coucher de la Lune : 5:45 am, lever de la Lune : 9:39 pm"},
      {"Astronomical Data: azimuths with the language's compass points", [] { return LondonSnapshot()[7]; },
       "Azimut beim Aufgang: 48.9\u00B0 (NO), Azimut beim Untergang: 311.1\u00B0 (NW)",
       "Azimut au lever : 48.9\u00B0 (NE), Azimut au coucher : 311.1\u00B0 (NO)"},
      {"Astronomical Data: the next phase", [] { return LondonSnapshot()[15]; },
       "Nächste Phase - Letztes Viertel: Fr, 27. Jun um 1:42 pm", "Phase suivante - Dernier quartier : ven. 27 juin à 1:42 pm"},
      {"statistics: the weekday before the day in German, none in French",
       [] { return calendar::CalendarStatistics({24, 12, 2026, 3}, 24, 12, 2026, Fp())[0]; },
       "Anfangsdatum: Donnerstag, 24. Dezember 2026", "Date de début : jeudi 24 décembre 2026"},
      {"statistics: the first of a month, French \"1er\"",
       [] { return calendar::CalendarStatistics({1, 1, 2026, 3}, 1, 1, 2026, Fp())[0]; },
       "Anfangsdatum: Donnerstag, 1. Januar 2026", "Date de début : jeudi 1er janvier 2026"},
      {"statistics: plurals", [] { return calendar::CalendarStatistics({5, 1, 1998, 0}, 11, 1, 1998, Fp())[3]; },
       "Arbeitstage: 5 (1 Woche, 0 Tage)", "Jours ouvrés : 5 (1 semaine, 0 jours)"},
      {"the events list's date", [] {
         almanac::EventEntry christmasEve;
         christmasEve.day = 24;
         christmasEve.month = 12;
         christmasEve.weekday = 3;  // a Thursday
         return almanac::EventDateText(christmasEve);
       },
       "Do, 24. Dez", "jeu. 24 déc."},
      {"the events title", [] { return almanac::EventsTitle(4, 2026); }, "Ereignisse (Irland): 2026 n. Chr.",
       "Événements (Irlande) : 2026 apr. J.-C."},
      {"a fixed-date day text (the string table holds the English)",
       [] {
         const calendar::Settings s = Rules(0, 0, true);
         const auto text = [](int id) { return std::string(resources::String(id)); };
         return calendar::FixedDateHeadline(14, 2, 2026, {&s, 51.5, 0, nullptr, text});
       },
       "Valentinstag", "Saint-Valentin"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.note);
    {
      resources::ScopedLanguage german("de");
      EXPECT_EQ(row.line(), row.german);
    }
    {
      resources::ScopedLanguage french("fr");
      EXPECT_EQ(row.line(), row.french);
    }
  }
}

// What the command line's tab-separated and JSON lines take from these layers: kind
// words, event keys, the eclipses' kind words, contacts and visibility. The same words in
// German as in English; the shown names change.
TEST(Languages, MachineReadableFormsStayEnglish) {
  using calendar::EventKind;
  const EventKind kinds[] = {EventKind::PublicHoliday, EventKind::BankHoliday, EventKind::ClockChange,
                             EventKind::Season,        EventKind::Feast,       EventKind::Observance,
                             EventKind::Eclipse};
  std::vector<std::string> englishKinds, germanKinds, shownKinds;
  for (EventKind k : kinds) englishKinds.push_back(calendar::KindWord(k));
  calendar::Settings s = Rules(0, 0, true);
  s.ShowChristianEvents = true;
  const auto list = [&] { return almanac::BuildEventsList(2026, s, {51.5, 0}, &Fp()); };
  const std::vector<almanac::EventEntry> english = list();
  std::vector<almanac::EventEntry> german;
  const almanac::Eclipse& eclipse = almanac::ShownEclipsesOfYear(Fp(), 2026, kTokyo, Rules(8, 2, true))[1].eclipse;
  const std::string visible = almanac::VisibleText(eclipse), contacts = almanac::ContactsText(eclipse);
  {
    resources::ScopedLanguage language("de");
    for (EventKind k : kinds) germanKinds.push_back(calendar::KindWord(k));
    for (EventKind k : kinds) shownKinds.push_back(calendar::KindText(k));
    german = list();
    EXPECT_EQ(almanac::VisibleText(eclipse), visible);
    EXPECT_EQ(almanac::ContactsText(eclipse), contacts);
    EXPECT_EQ(almanac::EclipseTitleKey(eclipse), "Total Lunar Eclipse");
    EXPECT_STREQ(almanac::EclipseKindWord(false, 3), "total");
    EXPECT_STREQ(calendar::MonthName(12), "December");
  }
  EXPECT_EQ(germanKinds, englishKinds);
  EXPECT_EQ(shownKinds[0], "gesetzlicher Feiertag");
  ASSERT_EQ(german.size(), english.size());
  size_t translated = 0;
  for (size_t i = 0; i < english.size(); ++i) {
    SCOPED_TRACE(english[i].name);
    EXPECT_EQ(german[i].key, english[i].name) << "the key is the English name";
    EXPECT_EQ(english[i].key, english[i].name);
    EXPECT_EQ(german[i].kind, english[i].kind);
    translated += german[i].name != english[i].name;
  }
  EXPECT_GT(translated, english.size() / 2) << "most names are shown in German";
}

// The day events are kept for the last year asked about: a list made in one language is
// not handed out in another (the command line asks in English inside a translated program).
TEST(Languages, TheKeptYearFollowsTheLanguage) {
  const calendar::Settings s = Rules(0, 0, true);
  const calendar::EventContext c{&s, 51.5, 0, &Fp(), nullptr};
  {
    resources::ScopedLanguage german("de");
    ASSERT_FALSE(calendar::DayEvents(25, 12, 2026, c).empty());
    EXPECT_EQ(calendar::DayEvents(25, 12, 2026, c).front().text, "1. Weihnachtstag");
    {
      resources::ScopedLanguage english("en");
      EXPECT_EQ(calendar::DayEvents(25, 12, 2026, c).front().text, "Christmas Day");
      EXPECT_EQ(calendar::EventsOfDate(25, 12, 2026, c), "Christmas Day");
    }
    EXPECT_EQ(calendar::DayHeadline(25, 12, 2026, c), "1. Weihnachtstag");
  }
  // A feast and a holiday of one name on one day stay one event in every language.
  calendar::Settings christian = s;
  christian.ShowChristianEvents = true;
  const calendar::EventContext cc{&christian, 51.5, 0, &Fp(), nullptr};
  const size_t english = calendar::DayEvents(25, 12, 2026, cc).size();
  resources::ScopedLanguage french("fr");
  EXPECT_EQ(calendar::DayEvents(25, 12, 2026, cc).size(), english);
  EXPECT_EQ(calendar::DayEvents(25, 12, 2026, cc).front().name, "Noël");
}

}  // namespace
