#pragma once
// The texts Qt draws by itself (message box and dialog buttons, the print and file
// dialogs) in the program's language: Qt's own catalogues, as the desktop installs them.

#include <string_view>

namespace platform::qt {

// Puts Qt's catalogue for the language ("de", "fr") in force on the running application,
// in place of one an earlier call put there; English (or a language Qt has no catalogue
// for on this machine) leaves Qt's own English. Call after the QApplication is made and
// the program's language is set: InstallQtTranslations(resources::CurrentLanguage()).
// Returns whether a catalogue is now in force.
bool InstallQtTranslations(std::string_view language);

}  // namespace platform::qt
