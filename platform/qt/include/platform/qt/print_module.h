#pragma once
// Printing lives in a module of its own, libsorvanta_print.so, found like the chime's
// (src/own_module.h): linking Qt's print support cost the start about 1.5 M instructions of
// the dynamic loader's work, for printouts few runs ever make. The module is loaded after
// the first paint, or at the first printout or System Info before that.
//
// Both sides are built together by the same compiler, so C++ types cross the boundary;
// the functions are extern "C" only to be found by unmangled names.

#include <string>

class QWidget;

namespace platform {
class Printer;
}

extern "C" {
// A printer on Qt's print support (platform/qt/qt_printer.h), its dialogs over parent,
// its texts in the language given ("en", "de", ...: the module holds its own copy of the
// catalogues, which does not see the program's choice); the caller owns it. Its code
// stays in the module, which is never unloaded.
using SorvantaPrinterNew = platform::Printer* (*)(QWidget* parent, const char* language);
// The system's default printer into *name, "" when none is set up.
using SorvantaDefaultPrinterName = void (*)(std::string* name);
}

inline constexpr char kPrintModuleFile[] = "libsorvanta_print.so";

namespace platform::qt {

// The module's functions, loaded once on the first call (from any thread); null when the
// module is missing or does not hold them.
struct PrintModule {
  SorvantaPrinterNew newPrinter = nullptr;
  SorvantaDefaultPrinterName defaultPrinterName = nullptr;
};
const PrintModule* LoadPrintModule();

}  // namespace platform::qt
