// "Segment Properties...": the dialog that sets how opaque the segments
// picked in a 3D pane are drawn. The pane's pick-segments mode routes the
// command here when it is done.
#include "app/main_frame.h"
#include "dialogs/segment_properties_dialog.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "widgets/dialog_environment.h"
#include "widgets/master_view.h"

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
