#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace platform::qt {

bool InstallQtTranslations(std::string_view language) {
  // One translator for the program's life: a second call replaces its catalogue.
  static std::unique_ptr<QTranslator> installed;
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  if (language.empty() || language == "en") return false;
  auto translator = std::make_unique<QTranslator>();
  // qtbase holds the texts of the widgets the program uses (the buttons, the print and
  // file dialogs); the package qt6-translations-l10n puts it in Qt's translations folder.
  const QString name = QStringLiteral("qtbase_") + QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
  if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  if (!QCoreApplication::installTranslator(translator.get())) return false;
  installed = std::move(translator);
  return true;
}

}  // namespace platform::qt
