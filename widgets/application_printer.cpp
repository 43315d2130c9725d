/*
 * Wraps a single QPrinter and reports its page in device pixels. The constructors settle whether
 * it stands for the system's printer or writes PDF, and the flag records that choice. Page size
 * and orientation are read afresh at each call, so a change made through Printer() shows up in the
 * next GetPage.
 */
#include "widgets/application_printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

CApplicationPrinter::CApplicationPrinter() {
  const QPrinterInfo system = QPrinterInfo::defaultPrinter();
  if (system.isNull()) {
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_pdf_only = true;
    return;
  }
  m_printer = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
}

CApplicationPrinter::CApplicationPrinter(int pdf_resolution)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_pdf_only(true) {
  m_printer->setOutputFormat(QPrinter::PdfFormat);
  m_printer->setResolution(pdf_resolution);
}

CApplicationPrinter::~CApplicationPrinter() = default;

std::optional<CDefaultPrinterPage> CApplicationPrinter::GetPage() const {
  const CPageMetrics metrics = PrinterPageMetrics(*m_printer);
  if (metrics.physical_width <= 0 || metrics.physical_height <= 0) return std::nullopt;
  return CDefaultPrinterPage{metrics, m_printer->pageLayout().orientation() == QPageLayout::Portrait};
}

bool CApplicationPrinter::SetOrientation(bool landscape) {
  const auto wanted = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  // False means that nothing changed: the page already lay that way, or the printer refused.
  if (m_printer->pageLayout().orientation() == wanted) return false;
  return m_printer->setPageOrientation(wanted);
}

CPageMetrics PrinterPageMetrics(const QPrinter& printer) {
  const int resolution = printer.resolution();
  const QPageLayout layout = printer.pageLayout();
  const QRect full = layout.fullRectPixels(resolution);
  const QRect paint = layout.paintRectPixels(resolution);
  // QPrinter has one resolution, so it serves for both directions.
  return {paint.left(), paint.top(), resolution, resolution, full.width(), full.height(), paint.width(), paint.height()};
}
