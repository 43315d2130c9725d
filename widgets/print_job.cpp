/*
 * Runs one print job from the choice of layout to the last page. RunPrintJob has the print manager
 * prepare the item, counts pages and asks for the user's choice in a callback, then paints the
 * chosen range on the printer. One CPrintInfo passes through these steps, so a page count found
 * before the dialog also bounds the page loop. Each return comes after OnEndPrinting, which ends
 * the job in the manager.
 */
#include "widgets/print_job.h"

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "platform/print_prompts.h"
#include "platform_qt/qt_printer_surface.h"
#include "widgets/app_print_manager.h"
#include "widgets/application_printer.h"
#include "widgets/model_open_hold.h"
#include "widgets/print_services.h"

namespace {

using teskra::platform::PrintChoice;
using teskra::platform::PrintRequest;

// A job to a PDF file the dialog named; the printer's own output comes back
// afterwards.
class CJobOutput {
 public:
  // The old format and file name are read before the body changes them, so that the destructor can
  // put them back.
  CJobOutput(QPrinter& printer, const PrintChoice& choice)
      : m_printer(printer), m_format(printer.outputFormat()), m_file(printer.outputFileName()) {
    if (choice.output_file.empty()) return;
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setOutputFileName(QString::fromStdString(choice.output_file));
  }
  ~CJobOutput() {
    m_printer.setOutputFormat(m_format);
    m_printer.setOutputFileName(m_file);
  }
  CJobOutput(const CJobOutput&) = delete;
  CJobOutput& operator=(const CJobOutput&) = delete;

 private:
  QPrinter& m_printer;
  QPrinter::OutputFormat m_format;
  QString m_file;
};

void PrintPages(CPrintManager& manager, QPrinter& printer, CPrintContext& dc, CPrintInfo& info,
                const PrintChoice& choice) {
  const int first = std::max(1, choice.from_page);
  // With 5 pages in all, a choice of 2 to 9 prints 2 to 5; a to_page of 0 sets no limit of its
  // own.
  const int last = choice.to_page > 0 ? std::min(choice.to_page, info.max_page) : info.max_page;
  for (int page = first; page <= last && info.continue_printing; ++page) {
    // Painting starts on a fresh page, so only the later ones need newPage.
    if (page > first) printer.newPage();
    info.current_page = page;
    manager.PreparePage(dc, info);
    manager.PrintPage(dc, info);
  }
}

// A text that pages itself counts its pages before the dialog offers the
// range: a measuring pass on a picture with the printer's page metrics.
void CountPagesBeforeTheDialog(CPrintManager& manager, const QPrinter& printer, CPrintInfo& info) {
  if (info.max_page != kUnknownPageCount || !manager.HasMultiPageItem()) return;
  const CPageMetrics metrics = PrinterPageMetrics(printer);
  // The image only lends its resolution: 600 pixels per inch become 23622 dots per metre.
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(qRound(metrics.pixels_per_inch_x / 0.0254));
  device.setDotsPerMeterY(qRound(metrics.pixels_per_inch_y / 0.0254));
  QPainter painter(&device);
  CQtPrinterSurface surface(painter, {metrics.printable_width, metrics.printable_height}, metrics.pixels_per_inch_x,
                            metrics.pixels_per_inch_y);
  CPrintContext dc{surface, &painter, metrics};
  manager.PreparePage(dc, info);
}

}  // namespace

// A model opened while the dialog asks would end the preview being printed
// and leave its item without pages: it waits until the job is over.
PrintJobResult RunPrintJob(CPrintServices& services, CMasterView* view, CPrintItem* item, bool show_dialog) {
  const CModelOpenHold hold;
  CAppPrintManager& manager = services.manager;
  QPrinter& printer = services.printer.Printer();
  manager.PreparePrintJob(item);
  CPrintInfo info;
  PrintChoice choice;
  // CPrintManager runs this callback after registering the item, which the page count in it relies
  // on.
  const bool confirmed = manager.OnPreparePrinting(view, item, info, [&](CPrintInfo& asked) {
    CountPagesBeforeTheDialog(manager, printer, asked);
    if (!show_dialog && !services.printer.PrintsToPdf()) return true;
    // An unknown page count goes to the dialog as 0.
    const PrintRequest request{1, asked.max_page == kUnknownPageCount ? 0 : asked.max_page,
                               services.printer.PrintsToPdf()};
    const auto answer = services.prompts.PromptPrint(request);
    if (answer) choice = *answer;
    // When only a file can be written, an answer without a file name counts as cancelled.
    return answer.has_value() && (!request.to_file_only || !answer->output_file.empty());
  });
  if (!confirmed) {
    manager.OnEndPrinting(item);
    return PrintJobResult::Cancelled;
  }
  // Declared before the painter and so destroyed after it: the output settings are in place when
  // painting begins and go back only once it is over.
  const CJobOutput output(printer, choice);
  QPainter painter;
  if (!painter.begin(&printer)) {
    manager.OnEndPrinting(item);
    return PrintJobResult::Failed;
  }
  const CPageMetrics metrics = PrinterPageMetrics(printer);
  CQtPrinterSurface surface(painter, {metrics.printable_width, metrics.printable_height}, metrics.pixels_per_inch_x,
                            metrics.pixels_per_inch_y);
  CPrintContext dc{surface, &painter, metrics};
  manager.OnBeginPrinting(dc, info, item);
  PrintPages(manager, printer, dc, info, choice);
  painter.end();
  manager.OnEndPrinting(item);
  return PrintJobResult::Printed;
}
