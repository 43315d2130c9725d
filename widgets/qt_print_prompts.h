#pragma once

#include "platform/print_prompts.h"

class CApplicationPrinter;
class QWidget;

// The toolkit's print dialog and page set-up on the application's printer.
class CQtPrintPrompts : public teskra::platform::PrintPrompts {
 public:
  // Both borrowed; the parent may be null.
  CQtPrintPrompts(CApplicationPrinter& printer, QWidget* parent) : m_printer(printer), m_parent(parent) {}

  std::optional<teskra::platform::PrintChoice> PromptPrint(const teskra::platform::PrintRequest& request) override;
  bool PromptPrinterSetup() override;

 private:
  CApplicationPrinter& m_printer;
  QWidget* m_parent;
};
