/*
 * Prints or previews a view's print item through the application's print services and binds both
 * actions to the view's commands. The bound handlers look up the services and the item afresh at
 * each call, so what is enabled follows changes made after binding. They capture the view by
 * reference, so it must outlive their use.
 */
#include "widgets/view_print_commands.h"

#include "platform/prompts.h"
#include "widgets/cmd_ui.h"
#include "widgets/command_map.h"
#include "widgets/dialog_environment.h"
#include "widgets/master_view.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_job.h"
#include "widgets/print_preview_host.h"
#include "widgets/print_services.h"

PrintJobResult PrintView(CMasterView& view, bool show_dialog) {
  CPrintServices* services = GetPrintServices();
  if (services == nullptr || view.GetPrintItem() == nullptr) return PrintJobResult::Failed;
  const PrintJobResult result = RunPrintJob(*services, &view, view.GetPrintItem(), show_dialog);
  // Only a job that was tried and failed reaches the message; missing services or a missing item
  // return Failed silently above.
  if (result != PrintJobResult::Failed) return result;
  teskra::platform::MessageRequest request;
  request.text = "The printer could not be started.";
  request.icon = teskra::platform::MessageIcon::Warning;
  GetDialogPrompts().ShowMessage(request);
  return result;
}

void PreviewView(CMasterView& view) {
  CPrintServices* services = GetPrintServices();
  if (services == nullptr || services->preview == nullptr || view.GetPrintItem() == nullptr) return;
  services->preview->ShowPrintPreview(view, view.GetPrintItem());
}

void BindViewPrintCommands(CCommandMap& commands, CMasterView& view) {
  const auto can_print = [&view](CCmdUi& ui) { ui.Enable(GetPrintServices() != nullptr && view.GetPrintItem() != nullptr); };
  commands.On(kIdFilePrint, [&view] { PrintView(view, true); })
      .OnUpdate(kIdFilePrint, can_print)
      .On(kIdFilePrintDirect, [&view] { PrintView(view, false); })
      .OnUpdate(kIdFilePrintDirect, can_print)
      .On(kIdFilePrintPreview, [&view] { PreviewView(view); })
      .OnUpdate(kIdFilePrintPreview, [&view](CCmdUi& ui) {
        // Preview also needs a preview host, so it can be disabled while both print commands are
        // enabled.
        const CPrintServices* services = GetPrintServices();
        ui.Enable(services != nullptr && services->preview != nullptr && view.GetPrintItem() != nullptr);
      });
}
