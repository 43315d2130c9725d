/*
 * Runs the Bolt Properties dialog modally on copies of the document's list and usage table, and
 * hands both back to the document once it is accepted. The registered command does the same with
 * the active window as parent.
 */
#include "dialogs/bolt_properties_command.h"

#include <QApplication>

#include "dialogs/bolt_properties_dialog.h"
#include "document/teskra_doc.h"
#include "view3d/pane_commands.h"
#include "widgets/app_registry.h"
#include "widgets/dialog_environment.h"

bool EditBoltProperties(CTeskraDoc& document, QWidget* parent) {
  CBoltPropertiesDialog dialog(document.GetSupportDefaults().current_bolt_property,
                               document.GetProjectSettings().GetUnitSystem(), parent);
  dialog.SetProperties(document.GetBoltProperties());
  dialog.SetUsage(document.MakeBoltPropertyIndexTable());
  // Tests the edited copy before anything is written to the document. Capturing by reference works
  // because dialog and document both outlive the modal run.
  dialog.SetAcceptCheck([&] {
    return !document.RefuseOversizedModel(document.WithBoltProperties(dialog.GetProperties(), dialog.GetUsage()));
  });
  if (RunModal(dialog) != QDialog::Accepted) return false;
  return document.CommitBoltProperties(dialog.GetProperties(), dialog.GetUsage());
}

void RegisterBoltPropertiesCommand(CAppRegistry& registry) {
  registry.DocumentCommands().On(kCommandBoltPropertiesDialog, [](CTeskraDoc& document) {
    EditBoltProperties(document, QApplication::activeWindow());
  });
}
