#pragma once

class CApplicationPrinter;
class CAppPrintManager;
class IPrintPreviewHost;
namespace teskra::platform {
class PrintPrompts;
}

// What a view's print commands reach without being handed it: the
// application's print manager, its printer and the print dialogs. The
// application installs them at start-up; a test installs its own (a PDF
// printer, scripted dialogs) with CScopedPrintServices.
struct CPrintServices {
  CAppPrintManager& manager;
  CApplicationPrinter& printer;
  teskra::platform::PrintPrompts& prompts;
  // Where previews show; none: the views offer no preview.
  IPrintPreviewHost* preview = nullptr;
};

// Null until installed: the views' print commands are then disabled.
CPrintServices* GetPrintServices();

// Installs the services for its lifetime and puts the previous ones back.
class CScopedPrintServices {
 public:
  explicit CScopedPrintServices(CPrintServices* services);
  ~CScopedPrintServices();
  CScopedPrintServices(const CScopedPrintServices&) = delete;
  CScopedPrintServices& operator=(const CScopedPrintServices&) = delete;

 private:
  CPrintServices* m_previous;
};
