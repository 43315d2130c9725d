#pragma once

#include <memory>

#include "widgets/default_printer.h"

class QPrinter;

// The application's one printer: the default printer settings that print
// jobs, Page Setup and the preview start from. With no printer installed it
// prints to PDF files.
class CApplicationPrinter : public IDefaultPrinter {
 public:
  // The system's default printer, or a PDF printer when there is none.
  CApplicationPrinter();
  // A PDF printer at the given resolution (no system printer asked).
  explicit CApplicationPrinter(int pdf_resolution);
  ~CApplicationPrinter() override;
  CApplicationPrinter(const CApplicationPrinter&) = delete;
  CApplicationPrinter& operator=(const CApplicationPrinter&) = delete;

  QPrinter& Printer() const { return *m_printer; }
  bool PrintsToPdf() const { return m_pdf_only; }

  // -- IDefaultPrinter
  std::optional<CDefaultPrinterPage> GetPage() const override;
  bool SetOrientation(bool landscape) override;

 private:
  std::unique_ptr<QPrinter> m_printer;
  bool m_pdf_only = false;
};

// The page of a printer in device pixels at its resolution.
CPageMetrics PrinterPageMetrics(const QPrinter& printer);
