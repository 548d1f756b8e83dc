#pragma once
// The printouts on a real printer or a PDF file, through Qt's print support: the chosen
// printer kept for the whole run, the print dialog where the request or a missing
// printer asks for it, and every page in a fixed-pitch face sized to its widest line.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/printing.h"

class QPrinter;
class QWidget;

namespace platform::qt {

class QtPrinter final : public Printer {
 public:
  explicit QtPrinter(QWidget* parent);
  ~QtPrinter() override;

  PrintResult Print(const PrintRequest& request) override;
  void Setup() override;

  // A printer of the system is chosen: one-page printouts then print without a dialog.
  bool HasPrinter() const;

  // The print dialog: sets up the device (printer or PDF file, page range, copies) and
  // says whether to print. Replaceable, so that tests answer it without a window.
  std::function<bool(QPrinter& device, const PrintRequest& request)> printDialog;
  // Tests: every printout goes to this PDF file, and a printer counts as chosen.
  std::optional<std::string> pdfForTests;

  // What the last printout measured (device units), for tests.
  struct Metrics {
    int fontHeight = 0, lineHeight = 0, pageWidth = 0, pageHeight = 0, advance = 0;
    double pointSize = 0;
    bool fixedPitch = false;
  };
  const Metrics& LastMetrics() const { return m_metrics; }

 private:
  QWidget* m_parent;
  std::unique_ptr<QPrinter> m_device;
  Metrics m_metrics;
};

}  // namespace platform::qt
