/*
 * Keeps the printer, the print manager and the prompts for the run and hands them out as one
 * services bundle. Install builds that bundle again whenever the prompts or the printer change. A
 * preview opens through ShowPrintPreview, which passes the widget to the place callback; its
 * closed signal clears m_preview and calls the callback with null. The free functions at the end
 * register the command texts and bind two of them to a CAppPrinting.
 */
#include "app/app_printing.h"

#include <QAction>
#include <QKeySequence>

#include "app/print_command_pictures.h"
#include "dialogs/page_setup_dialog.h"
#include "document/registry_paths.h"
#include "platform/print_prompts.h"
#include "widgets/app_print_manager.h"
#include "widgets/app_registry.h"
#include "widgets/application_printer.h"
#include "widgets/command_map.h"
#include "widgets/dialog_environment.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_preview.h"
#include "widgets/qt_print_prompts.h"

CAppPrinting::CAppPrinting(QWidget* main_window, const CCommandTable* pictures)
    : m_printer(std::make_unique<CApplicationPrinter>()),
      m_manager(std::make_unique<CAppPrintManager>(LocaleMeasuresInInches())),
      m_main_window(main_window),
      m_pictures(pictures) {
  m_manager->SetRegistryKey(kAppRegistryKey);
  m_manager->CreateWedgeInfoControl(main_window);
  // Null selects the Qt prompts; the call also runs Install, so m_services exists from here on.
  SetPrompts(nullptr);
  m_manager->SetPreviewHooks([this] { return !m_preview.isNull(); }, [this] {
    if (m_preview) m_preview->Redraw();
  });
  m_manager->ResetLayouts();
}

// The preview was built on *m_services, so it goes here in the body, before the members are
// destroyed; deleting a null one does nothing.
CAppPrinting::~CAppPrinting() { delete m_preview; }

void CAppPrinting::SetPrompts(teskra::platform::PrintPrompts* prompts) {
  m_prompts = prompts;
  Install();
}

void CAppPrinting::SetPrinter(std::unique_ptr<CApplicationPrinter> printer) {
  m_printer = std::move(printer);
  Install();
}

void CAppPrinting::Install() {
  // The scoped registration points at m_services, so it ends before emplace destroys the old
  // bundle and starts again last, on the new one.
  m_installed.reset();
  // Bound to the printer object, so a replaced printer needs new prompts too.
  m_qt_prompts = std::make_unique<CQtPrintPrompts>(*m_printer, m_main_window);
  m_manager->SetDefaultPrinter(m_printer.get());
  m_services.emplace(CPrintServices{*m_manager, *m_printer, m_prompts != nullptr ? *m_prompts : *m_qt_prompts, this});
  m_installed.emplace(&*m_services);
}

void CAppPrinting::OnPrinterSetup() { m_services->prompts.PromptPrinterSetup(); }

void CAppPrinting::OnPageSetup() {
  if (!m_preview) m_manager->SetCurrentLayout(m_manager->GetCurrentLayoutIndex(), true);
  CPageSetupDialog dialog(*m_manager, m_services->prompts, m_main_window);
  dialog.SetData(m_manager->GetPageSetupData());
  RunModal(dialog);
}

void CAppPrinting::ShowPrintPreview(CMasterView& view, CPrintItem* item) {
  if (m_preview || !m_preview_place) return;
  auto* preview = new CPrintPreview(*m_services, view, item, [this] { OnPageSetup(); }, m_pictures, m_main_window);
  m_preview = preview;
  // Ended is gone for the program, though the widget itself goes later.
  QObject::connect(preview, &CPrintPreview::closed, [this] {
    // Cleared first, so GetPreview is already null inside the callback.
    m_preview = nullptr;
    if (m_preview_place) m_preview_place(nullptr);
  });
  m_preview_place(preview);
}

// Closing ends it at once; the widget goes now too, so nothing of it is
// left for a later event to reach.
void CAppPrinting::EndPrintPreview() {
  // Closing makes the closed handler clear m_preview, so this copy is what still reaches the
  // widget for the delete.
  CPrintPreview* preview = m_preview;
  if (preview == nullptr) return;
  preview->close();
  delete preview;
}

void RegisterPrintCommands(CAppRegistry& registry) {
  CCommandTable& commands = registry.Commands();
  commands.Add({kIdFilePrint, "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P), "Print the active view", "Print", {}});
  commands.Add({kIdFilePrintDirect, "Print", {}, "Print the active view without asking", "Print", {}});
  commands.Add({kIdFilePrintPreview, "Print Pre&view", {}, "Show the page as it will print", "Print Preview", {}});
  commands.Add({kIdFilePageSetup, "Page Set&up...", {}, "Change the printing options", "Page Setup", {}});
  commands.Add({kIdFilePrintSetup, "Print Set&up...", {}, "Change the printer and printing options", "Print Setup", {}});
  commands.Add({kIdPreviewZoomIn, "Zoom &In", {}, "Show the page larger", "Zoom In", {}});
  commands.Add({kIdPreviewZoomOut, "Zoom &Out", {}, "Show more of the page", "Zoom Out", {}});
  commands.Add({kIdPreviewNextPage, "&Next Page", {}, "Go to the next page", "Next Page", {}});
  commands.Add({kIdPreviewPrevPage, "Pre&v Page", {}, "Go to the previous page", "Previous Page", {}});
  commands.Add({kIdPreviewClose, "&Close", {}, "Close the print preview", "Close Preview", {}});
  // Runs after the Adds, as GetAction looks up ids registered above; direct print, preview and
  // printer set-up get no picture here.
  for (const int id : {kIdFilePrint, kIdFilePageSetup, kIdPreviewZoomIn, kIdPreviewZoomOut, kIdPreviewNextPage,
                       kIdPreviewPrevPage, kIdPreviewClose}) {
    commands.GetAction(id)->setIcon(PrintCommandPicture(id));
  }
}

// The handlers keep a reference, so `printing` must stay alive for as long as the map can run
// them.
void AddPrintCommandHandlers(CCommandMap& commands, CAppPrinting& printing) {
  commands.On(kIdFilePrintSetup, [&printing] { printing.OnPrinterSetup(); })
      .On(kIdFilePageSetup, [&printing] { printing.OnPageSetup(); });
}
