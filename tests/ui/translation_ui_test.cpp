// The windows in the user's language: a dialog made by the Qt platform shows its
// template's texts translated, the menus their items, and Qt's own buttons come from
// Qt's catalogue; under English nothing changes. The logic keeps hearing ids.

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>

#include "dialogs/astro_data_dialog.h"
#include "dialogs/position_dialog.h"
#include "main_window_fixture.h"
#include "platform/menu.h"
#include "platform/printing.h"
#include "platform/qt/frame.h"
#include "platform/qt/print_module.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/template_dialog.h"
#include "resources/translate.h"

namespace {

using namespace ui_test;

// A list as one line, so that a failure prints it readably.
std::string Joined(const QStringList& texts) { return texts.join(" | ").toStdString(); }

QStringList ButtonTexts(QWidget* w) {
  QStringList texts;
  for (QPushButton* b : w->findChildren<QPushButton*>()) texts << b->text();
  return texts;
}

TEST(TranslatedDialogUi, TheTemplateShowsTheLanguageAtCreation) {
  struct Row {
    const char* language;
    const char* caption;
    QStringList buttons;
    const char* sunGroup;
    const char* sunPicture;
    const char* cityField;  // the edit's name, from its translated label
  } const rows[] = {
      {"en", "Astronomical Data", {"Help", "Cancel", "OK", "Print", "&Night Chart"}, "Sun", "Picture of the Sun", "City"},
      {"de", "Astronomische Daten", {"Hilfe", "Abbrechen", "OK", "Drucken", "&Nachtdiagramm"}, "Sonne", "Bild der Sonne",
       "Stadt"},
      {"fr", "Données astronomiques", {"Aide", "Annuler", "OK", "Imprimer", "&Diagramme de nuit"}, "Soleil",
       "Image du Soleil", "Ville"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    const resources::ScopedLanguage language(row.language);
    platform::qt::TemplateDialog astro(nullptr, dialogs::AstroDetailsTemplate());
    EXPECT_EQ(astro.windowTitle().toStdString(), row.caption);
    EXPECT_EQ(astro.objectName(), "ASTRO_DETAILS") << "the name the program and tests look up stays";
    EXPECT_EQ(Joined(ButtonTexts(&astro)), Joined(row.buttons));
    QStringList groups;
    for (QGroupBox* g : astro.findChildren<QGroupBox*>()) groups << g->title();
    EXPECT_TRUE(groups.contains(row.sunGroup)) << groups.join("|").toStdString();
    bool described = false;
    for (QLabel* l : astro.findChildren<QLabel*>()) {
      if (l->accessibleDescription() != row.sunPicture) continue;
      described = true;
      EXPECT_FALSE(l->pixmap().isNull()) << "the picture's file name is not translated";
    }
    EXPECT_TRUE(described);

    // A field named by its label, and an edit's value, in the position dialog.
    platform::qt::TemplateDialog position(nullptr, dialogs::EarthPositionTemplate());
    QStringList names, values;
    for (QLineEdit* e : position.findChildren<QLineEdit*>()) {
      names << e->accessibleName();
      values << e->text();
    }
    EXPECT_TRUE(names.contains(row.cityField)) << names.join("|").toStdString();
    EXPECT_TRUE(values.contains("+00.0")) << "an edit's text is a value";
    // The logic still hears the button by its id.
    int heard = 0;
    astro.onControl = [&heard](int id) { heard = id; };
    Button(&astro, row.buttons[3])->click();
    EXPECT_EQ(heard, dialogs::kAstroPrint);
  }
}

// The texts of the pop-up that opens next and its sub-menus; it is then left by its action
// at `choose` (a top-level index), or closed.
void ReadNextMenu(QStringList* texts, QStringList* subTexts, int choose) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [=] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    timer->stop();
    timer->deleteLater();
    for (QAction* a : menu->actions()) {
      *texts << a->text();
      if (a->menu() != nullptr)
        for (QAction* inner : a->menu()->actions()) *subTexts << inner->text();
    }
    if (choose >= 0) menu->actions().at(choose)->trigger();
    menu->close();
  });
  timer->start(20);
}

TEST(TranslatedMenuUi, ItemsInTheLanguageChosenByTheirIds) {
  using platform::MenuItem;
  struct Row {
    const char* language;
    QStringList items, sub, system;
  } const rows[] = {
      {"en", {"Print", "", "Help", "Zzyzx"}, {"About"}, {"Mi&nimize", "&Close\tAlt+F4"}},
      {"de", {"Drucken", "", "Hilfe", "Zzyzx"}, {"Über"}, {"Mi&nimieren", "&Schließen\tAlt+F4"}},
      {"fr", {"Imprimer", "", "Aide", "Zzyzx"}, {"À propos"}, {"Réd&uire", "&Fermer\tAlt+F4"}},
  };
  platform::qt::Frame frame("Sorvanta", 200, 100);
  frame.show();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    const resources::ScopedLanguage language(row.language);
    // A text without a translation (a city's name) stays as the logic gave it.
    std::vector<MenuItem> items = {MenuItem::Command(31, "Print"), MenuItem::Separator(0),
                                   MenuItem::Popup("Help", {MenuItem::Command(32, "About")}),
                                   MenuItem::Command(33, "Zzyzx")};
    QStringList texts, sub;
    ReadNextMenu(&texts, &sub, 0);
    EXPECT_EQ(frame.ShowPopupMenu(items, 10, 10), std::optional<int>(31));
    EXPECT_EQ(Joined(texts), Joined(row.items));
    EXPECT_EQ(Joined(sub), Joined(row.sub));
    EXPECT_EQ(items[0].text, "Print") << "the logic's items keep their English";

    QStringList system, none;
    ReadNextMenu(&system, &none, -1);
    frame.ShowSystemMenu();
    EXPECT_EQ(Joined(system), Joined(row.system));
  }
}

TEST(QtTranslationsUi, QtsOwnButtonsFollowTheLanguage) {
  struct Restore {
    ~Restore() { platform::qt::InstallQtTranslations("en"); }
  } restore;
  const auto cancelText = [] {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove('&');
  };
  struct Row {
    const char* language;
    bool installed;
    const char* cancel;
  } const rows[] = {
      {"de", true, "Abbrechen"},
      {"fr", true, "Annuler"},  // in place of the German one
      {"en", false, "Cancel"},
      {"xx", false, "Cancel"},  // no catalogue: Qt's English
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    EXPECT_EQ(platform::qt::InstallQtTranslations(row.language), row.installed)
        << "Qt's catalogues come with qt6-translations-l10n (tools/setup.sh)";
    EXPECT_EQ(cancelText().toStdString(), row.cancel);
  }
}

// Astronomical Data opened from the main window in German and French, saved as
// screenshots: its caption and buttons in the language.
TEST_F(MainWindowUi, AstronomicalDataInTheUsersLanguage) {
  for (const auto& [code, caption, cancel] : {std::tuple{"de", "Astronomische Daten", "Abbrechen"},
                                              std::tuple{"fr", "Données astronomiques", "Annuler"}}) {
    SCOPED_TRACE(code);
    const resources::ScopedLanguage language(code);
    QString title;
    bool cancelShown = false, done = false;
    WhenModal("ASTRO_DETAILS", [&, code = std::string(code), cancel = QString(cancel)](QWidget* w) {
      QTest::qWait(50);
      title = w->windowTitle();
      cancelShown = Button(w, cancel) != nullptr;
      test::SaveScreenshot(w->grab(), "astro_data_" + code);
      w->close();
      done = true;
    });
    Key(Qt::Key_Return);
    for (int i = 0; i < 200 && !done; ++i) QTest::qWait(10);
    ASSERT_TRUE(done);
    EXPECT_EQ(title.toStdString(), caption);
    EXPECT_TRUE(cancelShown);
  }
}

// The print module holds its own copy of the catalogues: the program hands it the language
// with each printer it makes, and the module's Printer Setup speaks it.
TEST(TranslatedPrintModuleUi, PrinterSetupInTheLanguageGiven) {
  const platform::qt::PrintModule* module = platform::qt::LoadPrintModule();
  ASSERT_NE(module, nullptr) << kPrintModuleFile << " not loaded";
  for (const auto& [code, caption, pageSetup] :
       {std::tuple{"de", "Druckereinrichtung", "Seite einrichten..."},
        std::tuple{"fr", "Configuration de l'imprimante", "Mise en page..."},
        std::tuple{"en", "Printer Setup", "Page Setup..."}}) {
    SCOPED_TRACE(code);
    const std::unique_ptr<platform::Printer> printer(module->newPrinter(nullptr, code));
    QString title;
    QStringList buttons;
    ui_test::WhenModal("", [&](QWidget* modal) {
      title = modal->windowTitle();
      buttons = ButtonTexts(modal);
      modal->close();
    });
    printer->Setup();
    EXPECT_EQ(title.toStdString(), caption);
    EXPECT_TRUE(buttons.contains(pageSetup)) << Joined(buttons);
  }
}

}  // namespace
