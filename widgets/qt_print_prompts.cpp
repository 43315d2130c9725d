/*
 * Runs Qt's modal print and page set-up dialogs on the application's QPrinter, which keeps the
 * settings the user accepts, and translates an accepted print dialog into a PrintChoice.
 */
#include "widgets/qt_print_prompts.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "widgets/application_printer.h"

using teskra::platform::PrintChoice;
using teskra::platform::PrintRequest;

std::optional<PrintChoice> CQtPrintPrompts::PromptPrint(const PrintRequest& request) {
  QPrinter& printer = m_printer.Printer();
  QPrintDialog dialog(&printer, m_parent);
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile;
  // A one-page job, such as 1 to 1, is offered no range.
  if (request.max_page > request.min_page) {
    options |= QAbstractPrintDialog::PrintPageRange;
    dialog.setMinMax(request.min_page, request.max_page);
  }
  dialog.setOptions(options);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  PrintChoice choice;
  // Without a chosen range the page fields keep PrintChoice's defaults, and a cancelled dialog has
  // already returned nullopt.
  if (printer.printRange() == QPrinter::PageRange) {
    choice.from_page = printer.fromPage();
    choice.to_page = printer.toPage();
  }
  if (printer.outputFormat() == QPrinter::PdfFormat) choice.output_file = printer.outputFileName().toStdString();
  return choice;
}

bool CQtPrintPrompts::PromptPrinterSetup() {
  QPageSetupDialog dialog(&m_printer.Printer(), m_parent);
  return dialog.exec() == QDialog::Accepted;
}
