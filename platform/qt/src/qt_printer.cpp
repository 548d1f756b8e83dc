#include "platform/qt/qt_printer.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "resources/translate.h"

namespace platform::qt {

namespace {

// The largest size the printouts use; smaller only when the widest line needs it.
constexpr double kPointSize = 10.0;

QString Tr(std::string_view source) { return QString::fromStdString(resources::Tr(source)); }

bool RunPrintDialog(QWidget* parent, QPrinter& device, const PrintRequest& request) {
  QPrintDialog dialog(&device, parent);
  dialog.setWindowTitle(QString::fromStdString(request.title));
  const int pages = static_cast<int>(request.pages.size());
  dialog.setMinMax(1, std::max(1, pages));
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, request.document && pages > 1);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}

QString DeviceName(const QPrinter& device) {
  if (device.outputFormat() == QPrinter::PdfFormat) return device.outputFileName();
  return device.printerName();
}

// Why a printout failed, in the user's language, naming the printer or file.
std::string Failure(std::string_view pattern, const QPrinter& device) {
  return resources::Fill(pattern, {DeviceName(device).toStdString()});
}

}  // namespace

QtPrinter::QtPrinter(QWidget* parent) : m_parent(parent), m_device(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printDialog = [this](QPrinter& device, const PrintRequest& request) {
    return RunPrintDialog(m_parent, device, request);
  };
}

QtPrinter::~QtPrinter() = default;

bool QtPrinter::HasPrinter() const {
  if (pdfForTests) return true;
  return m_device->outputFormat() == QPrinter::NativeFormat && !m_device->printerName().isEmpty();
}

namespace {

// The face and size of a printout on the device's page: fixed pitch keeps the columns, and
// the size fits the widest line across the page.
QFont PrintFont(QPrinter& device, const QRect& page, const PrintRequest& request) {
  QFont font("Liberation Mono");
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSizeF(kPointSize);
  const int widest = std::max(1, WidestLine(request));
  const double advance = QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char('0'));
  if (advance * widest > page.width()) {
    // Sizes step by a tenth of a point, so the widest line always falls inside.
    font.setPointSizeF(std::floor(kPointSize * page.width() / (advance * widest) * 10.0) / 10.0);
    while (font.pointSizeF() > 1 && QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char('0')) * widest > page.width())
      font.setPointSizeF(font.pointSizeF() - 0.1);
  }
  return font;
}

// The request's pages as the device's sheets take them, each page continued as needed.
PrintRequest OnSheets(QPrinter& device, const PrintRequest& request) {
  const QRect page = device.pageLayout().paintRectPixels(device.resolution());
  const QFontMetrics metrics(PrintFont(device, page, request), &device);
  PrintRequest sheets = request;
  sheets.pages = SheetsOf(request.pages, LinesOnPage(page.height(), PrintLineHeight(metrics.height())));
  return sheets;
}

}  // namespace

PrintResult QtPrinter::Print(const PrintRequest& asked) {
  QPrinter& device = *m_device;
  const bool chosen = HasPrinter();
  device.setDocName(QString::fromStdString(asked.title));
  if (pdfForTests) {
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QString::fromStdString(*pdfForTests));
  } else if (chosen) {
    device.setOutputFileName(QString());  // a file chosen by an earlier dialog is not reused unasked
  } else {
    // Printing to a file: this job's own name in the documents folder, not the last job's file.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    device.setOutputFileName(folder + "/" + QString::fromStdString(PrintFileName(asked.title)));
  }
  device.setPrintRange(QPrinter::AllPages);
  device.setFromTo(0, 0);
  device.setCopyCount(1);
  if (asked.document || !chosen) {
    // The dialog counts the sheets the pages take on the paper it starts with.
    if (!printDialog(device, OnSheets(device, asked))) return {PrintOutcome::Cancelled, ""};
  }
  // Again on the paper chosen in the dialog.
  const PrintRequest request = OnSheets(device, asked);
  PrintChoice choice;
  if (device.printRange() == QPrinter::PageRange) {
    choice.fromPage = device.fromPage();
    choice.toPage = device.toPage();
  }
  // The copies are drawn here, each from the range's first page, whatever the device
  // can do by itself.
  choice.copies = std::max(1, device.copyCount());
  device.setCopyCount(1);
  const std::vector<int> sequence = PageSequence(static_cast<int>(request.pages.size()), choice);
  if (sequence.empty()) return {};

  QPainter painter;
  if (!painter.begin(&device))
    return {PrintOutcome::Failed, Failure(resources::Tr("The printer %1 could not be opened."), device)};

  const QRect page = device.pageLayout().paintRectPixels(device.resolution());
  const QFont font = PrintFont(device, page, request);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetrics metrics(font, &device);
  const int lineHeight = PrintLineHeight(metrics.height());
  m_metrics = {metrics.height(), lineHeight, page.width(), page.height(), metrics.horizontalAdvance(QLatin1Char('0')),
               font.pointSizeF(), QFontInfo(font).fixedPitch()};

  bool first = true;
  for (const int number : sequence) {
    if (!first && !device.newPage()) {
      painter.end();
      return {PrintOutcome::Failed, Failure(resources::Tr("A new page could not be started on %1."), device)};
    }
    first = false;
    const PrintPage& lines = request.pages[static_cast<size_t>(number - 1)];
    for (size_t k = 0; k < lines.size(); ++k) {
      if (lines[k].empty()) continue;
      // The line's top stands at (2 + k) line heights; text is placed by its baseline.
      painter.drawText(QPoint(0, (2 + static_cast<int>(k)) * lineHeight + metrics.ascent()),
                       QString::fromStdString(lines[k]));
    }
  }
  painter.end();
  if (device.printerState() == QPrinter::Error)
    return {PrintOutcome::Failed, Failure(resources::Tr("Printing to %1 failed."), device)};
  return {};
}

void QtPrinter::Setup() {
  // Our own small dialog: a print dialog here would read as a print command.
  QDialog dialog(m_parent);
  dialog.setWindowTitle(Tr("Printer Setup"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* printers = new QComboBox(&dialog);
  printers->setObjectName("printers");
  const QStringList names = QPrinterInfo::availablePrinterNames();
  printers->addItems(names);
  printers->addItem(Tr("None (the printouts ask where to print, e.g. a PDF file)"));
  const int current = names.indexOf(m_device->outputFormat() == QPrinter::NativeFormat ? m_device->printerName() : "");
  printers->setCurrentIndex(current >= 0 ? current : printers->count() - 1);
  form->addRow(Tr("Printer:"), printers);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QPushButton* paper = buttons->addButton(Tr("Page Setup..."), QDialogButtonBox::ActionRole);
  layout->addWidget(buttons);
  const QPageLayout before = m_device->pageLayout();
  QObject::connect(paper, &QPushButton::clicked, &dialog, [&] {
    if (printers->currentIndex() < names.size()) {
      m_device->setOutputFormat(QPrinter::NativeFormat);
      m_device->setPrinterName(printers->currentText());
    }
    QPageSetupDialog(m_device.get(), &dialog).exec();
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  const QString beforeName = m_device->printerName();
  const QPrinter::OutputFormat beforeFormat = m_device->outputFormat();
  if (dialog.exec() != QDialog::Accepted) {
    m_device->setOutputFormat(beforeFormat);
    if (beforeFormat == QPrinter::NativeFormat) m_device->setPrinterName(beforeName);
    m_device->setPageLayout(before);
    return;
  }
  if (printers->currentIndex() < names.size()) {
    m_device->setOutputFormat(QPrinter::NativeFormat);
    m_device->setPrinterName(printers->currentText());
  } else {
    m_device->setPrinterName(QString());
    m_device->setOutputFormat(QPrinter::PdfFormat);
  }
}

}  // namespace platform::qt
