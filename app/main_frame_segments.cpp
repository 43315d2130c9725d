// The segment commands of the 3D view: picking segments of the opening's
// surface, and the dialog that sets how opaque the picked ones are drawn.
#include "app/main_frame.h"
#include "dialogs/segment_properties_dialog.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "view3d/pane_interaction.h"
#include "widgets/dialog_environment.h"
#include "widgets/master_view.h"

namespace {

// The step of the pick-segments mode while it waits for the first pick.
constexpr int kPickSegmentsStep = 5;

}  // namespace

void CMainFrame::OnSegmentProperties() {
  CMasterView* view = GetActiveMasterView();
  CTeskraDoc* document = view == nullptr ? nullptr : view->GetDocument();
  if (document == nullptr || document->GetWedges() == nullptr) return;
  CEnt_Wedges& wedges = *document->GetWedges();
  CSegmentPropertiesDialog dialog(this);
  bool several = false;
  dialog.SetAlphaBlend(wedges.GetSelectedSegmentValue(several));
  dialog.SetView(view);
  RunModal(dialog);
  // Applied or not, the segments are no longer picked.
  wedges.SelectAllSegments(false);
  document->RedrawOpenGLViews();
}

// Chosen while picking, the command only ends the picking: ending the
// command resets the mode, so the mode is read before.
void CMainFrame::OnSetSegmentProperties() {
  CTeskraDoc* document = GetActiveTeskraDoc();
  if (document == nullptr) return;
  const bool was_picking = document->GetEditMode() == kMode3DPickSegments;
  EndInteractiveCommand();
  if (was_picking) return;
  document->SetEditMode(kMode3DPickSegments);
  document->SetEditStep(kPickSegmentsStep);
  document->UpdatePrompt();
}
