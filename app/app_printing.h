#pragma once

#include <memory>
#include <optional>

#include <functional>

#include <QPointer>

#include "widgets/print_preview.h"
#include "widgets/print_preview_host.h"
#include "widgets/print_services.h"

class CAppPrintManager;
class CAppRegistry;
class CApplicationPrinter;
class CCommandMap;
class CCommandTable;
class QWidget;
namespace teskra::platform {
class PrintPrompts;
}

// The program's printing for the whole run: the one printer, the print
// manager keyed to "\Print Settings" with its preset layouts and its
// wedge-information panel (a hidden child of the main window), and the
// print dialogs. The views reach them through GetPrintServices while this
// object lives. The preview's buttons take their pictures from `pictures`
// (borrowed; none: captions only).
class CAppPrinting : public IPrintPreviewHost {
 public:
  explicit CAppPrinting(QWidget* main_window, const CCommandTable* pictures = nullptr);
  ~CAppPrinting() override;
  CAppPrinting(const CAppPrinting&) = delete;
  CAppPrinting& operator=(const CAppPrinting&) = delete;

  CAppPrintManager& Manager() const { return *m_manager; }
  CApplicationPrinter& Printer() const { return *m_printer; }
  // Print dialogs of the caller's (scripted in tests); null puts the
  // toolkit's back. The printer too may be replaced (a PDF one in tests).
  void SetPrompts(teskra::platform::PrintPrompts* prompts);
  void SetPrinter(std::unique_ptr<CApplicationPrinter> printer);

  // Printer set-up (57606).
  void OnPrinterSetup();
  // "Page Set&up..." (57605): the current layout is selected again, so the
  // printer takes its orientation, then Page Setup runs on the manager.
  void OnPageSetup();

  // -- Print preview: shown where the place puts it (the main window, in
  // place of its child windows). One at a time: a request while one shows
  // leaves that one. Nothing shows before a place is given.
  void ShowPrintPreview(CMasterView& view, CPrintItem* item) override;
  CPrintPreview* GetPreview() const { return m_preview; }
  // Handed the preview as it opens and null as it ends.
  void SetPreviewPlace(std::function<void(CPrintPreview* shown)> place) { m_preview_place = std::move(place); }
  // Ends a preview that shows, at once; nothing without one.
  void EndPrintPreview();

 private:
  void Install();

  std::unique_ptr<CApplicationPrinter> m_printer;
  std::unique_ptr<CAppPrintManager> m_manager;
  std::unique_ptr<teskra::platform::PrintPrompts> m_qt_prompts;
  teskra::platform::PrintPrompts* m_prompts = nullptr;
  QWidget* m_main_window;
  std::optional<CPrintServices> m_services;
  std::optional<CScopedPrintServices> m_installed;
  const CCommandTable* m_pictures;
  QPointer<CPrintPreview> m_preview;
  std::function<void(CPrintPreview*)> m_preview_place;
};

// The printing commands' texts and pictures (the File menu lists them), and
// those of the print preview's buttons.
void RegisterPrintCommands(CAppRegistry& registry);
// The application's own printing commands.
void AddPrintCommandHandlers(CCommandMap& commands, CAppPrinting& printing);
