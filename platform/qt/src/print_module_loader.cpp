// The program's side of print_module.h; this file does not include Qt's print support.
#include "platform/qt/print_module.h"

#include <dlfcn.h>

#include "own_module.h"

namespace platform::qt {

const PrintModule* LoadPrintModule() {
  static const PrintModule* const loaded = []() -> const PrintModule* {
    void* module = OpenOwnModule(kPrintModuleFile);
    if (module == nullptr) return nullptr;
    static PrintModule functions;
    functions.newPrinter = reinterpret_cast<SorvantaPrinterNew>(dlsym(module, "sorvanta_printer_new"));
    functions.defaultPrinterName =
        reinterpret_cast<SorvantaDefaultPrinterName>(dlsym(module, "sorvanta_default_printer_name"));
    if (functions.newPrinter == nullptr || functions.defaultPrinterName == nullptr) return nullptr;
    return &functions;
  }();
  return loaded;
}

}  // namespace platform::qt
