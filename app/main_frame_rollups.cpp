// The roll-ups the main frame hosts: made on demand, one of each kind,
// brought up again while open, and forgotten as they close.
#include "app/main_frame.h"
#include "dialogs/input_data_rollup.h"
#include "document/registry_paths.h"
#include "document/teskra_doc.h"

bool CMainFrame::BringUpRollup(RollupSlot slot) {
  IModelessRollup* rollup = m_rollups[slot];
  if (rollup == nullptr) return false;
  rollup->RollDown();
  return true;
}

// Ending the interactive command closes the roll-ups, so an open one is
// brought up before that.
void CMainFrame::OnInputData() {
  if (BringUpRollup(kInputDataRollup)) return;
  EndInteractiveCommand();
  CTeskraDoc* document = GetActiveTeskraDoc();
  if (document == nullptr) return;
  // Roll-ups keep their places under the program's own key.
  CModeless_Rollup::SetRollupRegistryRoot(kAppRegistryKey);
  auto* rollup = new CInputDataRollup(this);
  rollup->SetContext(GetActiveMasterView(), document);
  rollup->SetBackPointer(&m_rollups[kInputDataRollup]);
  rollup->SetMainFrame(this);
  rollup->SetDocument(document);
  m_rollups[kInputDataRollup] = rollup;
  rollup->show();
}
