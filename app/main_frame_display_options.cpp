// What the main frame's windows do when a model's display options change.
#include "app/main_frame.h"
#include "dialogs/input_data_rollup.h"

// The Input Data roll-up draws its joints and wedges in the model's colours.
void CMainFrame::OnDisplayOptionsChanged(CTeskraDoc& document) {
  if (auto* rollup = dynamic_cast<CInputDataRollup*>(m_rollups[kInputDataRollup])) {
    rollup->OnDisplayOptionsChanged(&document);
  }
}
