// The module's side: what the program reaches through print_module.h.
#include "platform/qt/print_module.h"

#include <QPrinterInfo>

#include "platform/qt/qt_printer.h"
#include "resources/translate.h"

#define SORVANTA_MODULE_EXPORT __attribute__((visibility("default")))

extern "C" {

SORVANTA_MODULE_EXPORT platform::Printer* sorvanta_printer_new(QWidget* parent, const char* language) {
  resources::SetLanguage(language);
  return new platform::qt::QtPrinter(parent);
}

SORVANTA_MODULE_EXPORT void sorvanta_default_printer_name(std::string* name) {
  *name = QPrinterInfo::defaultPrinterName().toStdString();
}

}  // extern "C"

// The program looks the functions up by these names; a mismatch fails to compile here.
[[maybe_unused]] static constexpr SorvantaPrinterNew kNew = sorvanta_printer_new;
[[maybe_unused]] static constexpr SorvantaDefaultPrinterName kDefaultName = sorvanta_default_printer_name;
