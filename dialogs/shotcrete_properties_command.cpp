/*
 * Runs the shotcrete property table on copies taken from the document and commits them after OK.
 * The property list and its table of old indices travel together through loading, the size check
 * and the commit, because the indices tell which former property each row was.
 */
#include "dialogs/shotcrete_properties_command.h"

#include <QApplication>

#include "dialogs/shotcrete_properties_dialog.h"
#include "document/document_host.h"
#include "document/teskra_doc.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/dialog_environment.h"

bool EditShotcreteProperties(CTeskraDoc& document, QWidget* parent) {
  // This comes before the copies are taken, so the dialog starts from the document as the ended
  // command leaves it.
  document.GetHost().EndInteractiveCommand();
  CShotcretePropertiesDialog dialog(document.GetProjectSettings().GetUnitSystem().GetType(), parent);
  dialog.SetProperties(document.GetContent().shotcrete_properties);
  dialog.SetOldIndices(document.GetShotcretePropertyIndexTable());
  dialog.SetRowToSelect(document.GetSupportDefaults().current_shotcrete_property);
  dialog.SetAcceptCheck([&] {
    return !document.RefuseOversizedModel(
        document.WithShotcreteProperties(dialog.GetProperties(), dialog.GetOldIndices()));
  });
  if (RunModal(dialog) != QDialog::Accepted) return false;
  return document.CommitShotcreteProperties(dialog.GetProperties(), dialog.GetOldIndices());
}

void RegisterShotcretePropertiesCommand(CAppRegistry& registry) {
  // The handler drops the result, and the item stays enabled whatever the document holds. The
  // active window is null when no window of the application has the focus, and the dialog then has
  // no parent.
  registry.DocumentCommands()
      .On(kIdEditShotcreteProperties,
          [](CTeskraDoc& document) { EditShotcreteProperties(document, QApplication::activeWindow()); })
      .OnUpdate(kIdEditShotcreteProperties, [](CTeskraDoc&, CCmdUi& ui) { ui.Enable(); });
}
