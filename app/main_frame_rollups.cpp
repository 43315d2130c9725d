// The roll-ups the main frame hosts: made on demand, one of each kind,
// brought up again while open, and forgotten as they close.
#include "app/developer_tools.h"
#include "app/main_frame.h"
#include "app/rollup_commands.h"
#include "dialogs/animation_rollup.h"
#include "dialogs/input_data_rollup.h"
#include "dialogs/lighting_options_rollup.h"
#include "document/document_host.h"
#include "document/registry_paths.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "view3d/pane_commands.h"
#include "widgets/cmd_ui.h"
#include "widgets/master_view.h"

namespace {

// Made for the view, or the one open given the view.
template <typename Rollup>
Rollup* ShowRollupFor(IModelessRollup*& slot, CMasterView* view, QWidget* parent) {
  CTeskraDoc* document = view == nullptr ? nullptr : view->GetDocument();
  if (slot != nullptr) {
    slot->SetContext(view, document);
    slot->OnContextChanged();
    slot->RollDown();
    return nullptr;
  }
  // Roll-ups keep their places under the program's own key.
  CModeless_Rollup::SetRollupRegistryRoot(kAppRegistryKey);
  auto* rollup = new Rollup(parent);
  rollup->SetContext(view, document);
  rollup->SetBackPointer(&slot);
  slot = rollup;
  rollup->show();
  return rollup;
}

bool Is3DView(const CMasterView* view) { return view != nullptr && Is3DViewKind(view->GetViewKind()); }

}  // namespace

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

void CMainFrame::OpenLightingRollup(CMasterView* view) {
  ShowRollupFor<CLightingOptionsRollup>(m_rollups[kLightingRollup], view, this);
}

void CMainFrame::OpenAnimationRollup(CMasterView* view) {
  if (auto* made = ShowRollupFor<CAnimationRollup>(m_rollups[kAnimationRollup], view, this)) made->SetMainFrame(this);
}

// A roll-up keeps its view as a plain pointer, and the Lighting roll-up's
// Apply works on its pane: one left on a view that is going would reach it
// once it is freed. It turns to the view in front when that shows the same
// model, or to none until a pane takes the focus again.
void CMainFrame::ForgetView(const CMasterView& view) {
  CMasterView* front = GetActiveMasterView();
  for (IModelessRollup* rollup : m_rollups) {
    if (rollup == nullptr || rollup->GetView() != &view) continue;
    CTeskraDoc* document = rollup->GetDocument();
    const bool follows = front != nullptr && front != &view && front->GetDocument() == document;
    rollup->SetContext(follows ? front : nullptr, document);
    rollup->OnContextChanged();
  }
}

bool CMainFrame::IsAnimationRollupShown() const {
  const auto* rollup = dynamic_cast<const QWidget*>(m_rollups[kAnimationRollup]);
  return rollup != nullptr && rollup->isVisible();
}

void CMainFrame::BindRollupCommands() {
  m_commands.On(kIdAnimation, [this] { OpenAnimationRollup(GetActiveMasterView()); })
      .OnUpdate(kIdAnimation, [this](CCmdUi& ui) { ui.Enable(Is3DView(GetActiveMasterView())); })
      .On(kIdLightingOptions, [this] { OpenLightingRollup(GetActiveMasterView()); })
      .OnUpdate(kIdLightingOptions, [this](CCmdUi& ui) {
        // Work in progress: offered only on a developer's work station.
        const CTeskraDoc* document = GetActiveTeskraDoc();
        if (document == nullptr || !document->GetHost().IsDeveloperFeatureOn(kDeveloperWorkStationBit)) {
          ui.Enable(false);
          ui.SetText("Under Development");
          return;
        }
        ui.SetText("&Lighting Options...");
        ui.Enable(document != nullptr && document->GetWedges() != nullptr);
      })
      .On(kCommandSegmentProperties, [this] { OnSegmentProperties(); })
      .OnUpdate(kCommandSegmentProperties, [this](CCmdUi& ui) {
        const CTeskraDoc* document = GetActiveTeskraDoc();
        ui.Enable(document != nullptr && document->GetWedges() != nullptr &&
                  document->GetWedges()->HasSelectedSegments());
      });
}
