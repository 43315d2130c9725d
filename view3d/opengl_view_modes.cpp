/*
 * Runs the commands that start or end a 3D pane's editing modes or act on the picked wedge or
 * bolt, and sets the state of their menu items. OnModeCommand carries a command out;
 * OnUpdateModeCommand sets enabling, check mark and text, and passes ids it doesn't know to
 * OnUpdatePickedItemCommand. All three need the pane to have a document, since they dereference it
 * at once. The edit mode, the lock and the pick are read from that document on each call, so the
 * menu follows it and not a copy in the pane. Dialogs and filters are left to the main frame,
 * reached through RouteCommand.
 */
#include "document/document_host.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "engine/bolts/bolt_model.h"
#include "model/spot_bolts_entity.h"
#include "view3d/opengl_view.h"
#include "view3d/pane_commands.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/input_events.h"
#include "widgets/main_frame_interface.h"
#include "widgets/mouse_action.h"

namespace {

// The flag of HasSpotBoltsOn is tried both ways, so bolts under either value are enough. A
// document without a spot bolt entity counts as having none.
bool HasSpotBolts(const CTeskraDoc& document)
{
    const CEnt_SpotBolts* bolts = document.GetSpotBolts();
    return bolts != nullptr && (bolts->HasSpotBoltsOn(false) || bolts->HasSpotBoltsOn(true));
}

// Null without wedges as well as without a picked bolt. A non-null result therefore also proves
// that GetWedges() is not null, which the swatch code below relies on.
const CBoltModel* PickedBolt(const CTeskraDoc& document)
{
    return document.GetWedges() != nullptr ? document.GetWedges()->GetPickedBolt() : nullptr;
}

// -1 stands for no wedge, so a caller that has ruled it out may use GetWedges() unchecked.
int PickedWedge(const CTeskraDoc& document)
{
    return document.GetWedges() != nullptr ? document.GetWedges()->GetPickedWedge() : -1;
}

}  // namespace

void COpenGLView::RouteCommand(int id)
{
    // Without a main frame the command is dropped silently.
    if (IMainFrame* frame = GetMainFrame())
        frame->RouteCommand(id);
}

bool COpenGLView::IsRoutedCommandEnabled(int id) const
{
    IMainFrame* frame = GetMainFrame();
    return frame != nullptr && frame->IsCommandEnabled(id);
}

void COpenGLView::SetRegisteredText(CCmdUi& ui) const
{
    // Until SetMenus has supplied a registry, or when the table lacks the id, the item keeps the
    // text it has.
    if (m_registry == nullptr)
        return;
    if (const CCommandEntry* entry = m_registry->Commands().Find(ui.GetId()))
        ui.SetText(entry->text);
}

bool COpenGLView::OnModeCommand(int id)
{
    CTeskraDoc& document = *CMasterView::GetDocument();
    switch (id) {
    case kCommandMeasure: m_interaction.EnterLineMode(kMode3DMeasure); return true;
    case kCommandVisibilityLimits: m_interaction.EnterLineMode(kMode3DVisibilityLimits); return true;
    case kCommandMoveSpotBolts:
    case kCommandMoveThisSpotBolt: m_interaction.EnterMoveSpotBolts(); return true;
    case kCommandSetSegmentProperties: m_interaction.EnterPickSegments(); return true;
    case kCommandSelectAllSegments: m_interaction.SelectAllSegments(); return true;
    // Cancelling goes back to the rotate mode and redraws every OpenGL view, not just this pane,
    // because the mode belongs to the document.
    case kCommandCancelSegments:
        document.SetEditMode(kMode3DRotate);
        document.RedrawOpenGLViews();
        return true;
    // Sent through the same entry as real mouse input, as a "done" action, so the menu and the
    // mouse finish a selection along one path.
    case kCommandModifySelectedSegments: {
        CMouseAction done(this, kInputDone);
        DispatchMouseAction(done);
        return true;
    }
    case kCommandLockWedgeView: document.SetWedgeViewLocked(!document.GetWedgeViewLocked()); return true;
    case kCommandColourByJoints:
        // The document switches first; the views, side bar and 3D panes are refreshed afterwards
        // so that they show the new colouring.
        document.OnColourByJoints();
        document.UpdateAllViewsAndSideBar();
        document.RedrawOpenGLViews();
        return true;
    case kCommandWedgeInformationFilter: RouteCommand(kCommandFilterWedgeInformation); return true;
    case kCommandBoltInformationFilter: RouteCommand(kCommandFilterBoltInformation); return true;
    case kCommandBoltProperties:
        // The dialog opens on the picked bolt's property.
        if (const CBoltModel* bolt = PickedBolt(document)) {
            document.GetSupportDefaults().current_bolt_property = bolt->GetBoltPropertyIndex();
            RouteCommand(kCommandBoltPropertiesDialog);
        }
        // True even with no bolt picked: the command counts as handled and nothing opens.
        return true;
    default: return false;
    }
}

bool COpenGLView::OnUpdateModeCommand(CCmdUi& ui)
{
    const CTeskraDoc& document = *CMasterView::GetDocument();
    const int mode = document.GetEditMode();
    const CEnt_Wedges* wedges = document.GetWedges();
    const CBoltModel* bolt = PickedBolt(document);
    switch (ui.GetId()) {
    case kCommandMeasure:
        ui.Enable(document.HasOpeningSection());
        ui.SetCheck(mode == kMode3DMeasure ? 1 : 0);
        return true;
    case kCommandVisibilityLimits:
        if (!document.GetHost().IsDeveloperFeatureOn(kDeveloperWorkInProgressBit)) {
            ui.Enable(false);
            ui.SetText(kUnderDevelopment);
            return true;
        }
        // The branch above may have replaced the item's text, so the table's own text is put back
        // once the feature is on.
        SetRegisteredText(ui);
        ui.Enable(document.HasOpeningSection());
        ui.SetCheck(mode == kMode3DVisibilityLimits ? 1 : 0);
        return true;
    case kCommandMoveSpotBolts:
        ui.Enable(document.HasOpeningSection() && HasSpotBolts(document));
        ui.SetCheck(mode == kMode3DMoveSpotBolts ? 1 : 0);
        return true;
    // A picked bolt with spot bolt index -1 is not a spot bolt and can't be moved by this command.
    case kCommandMoveThisSpotBolt: ui.Enable(bolt != nullptr && bolt->GetSpotBoltIndex() != -1); return true;
    case kCommandSetSegmentProperties:
        ui.Enable(wedges != nullptr);
        ui.SetCheck(mode == kMode3DPickSegments ? 1 : 0);
        return true;
    case kCommandSelectAllSegments:
    case kCommandCancelSegments: ui.Enable(true); return true;
    case kCommandModifySelectedSegments: ui.Enable(wedges != nullptr && wedges->HasSelectedSegments()); return true;
    case kCommandLockWedgeView:
        ui.Enable(true);
        ui.SetCheck(document.GetWedgeViewLocked() ? 1 : 0);
        return true;
    case kCommandColourByJoints:
        ui.Enable(true);
        ui.SetCheck(document.GetDisplayOptions().GetColourByJoint() != 0 ? 1 : 0);
        return true;
    default: return OnUpdatePickedItemCommand(ui);
    }
}

// The commands on the wedge or bolt of the last right click.
bool COpenGLView::OnUpdatePickedItemCommand(CCmdUi& ui)
{
    const CTeskraDoc& document = *CMasterView::GetDocument();
    const CBoltModel* bolt = PickedBolt(document);
    switch (ui.GetId()) {
    case kCommandWedgeInformationFilter: ui.Enable(IsRoutedCommandEnabled(kCommandFilterWedgeInformation)); return true;
    case kCommandBoltInformationFilter: ui.Enable(IsRoutedCommandEnabled(kCommandFilterBoltInformation)); return true;
    case kCommandBoltProperties:
        // Both a picked bolt and a main frame ready to run the dialog are needed. The swatch
        // depends on the bolt alone, so it is set even while the item is disabled.
        ui.Enable(bolt != nullptr && IsRoutedCommandEnabled(kCommandBoltPropertiesDialog));
        if (bolt != nullptr)
            ui.SetSwatch(document.GetWedges()->GetBoltPropertyColour(bolt->GetBoltPropertyIndex()));
        return true;
    case kCommandScaleWedge:
        // The text only: whoever runs the dialog decides the rest (nobody:
        // the router disables it).
        if (const int slot = PickedWedge(document); slot != -1)
            ui.SetText(QString::fromStdString("Scale Wedge: " + document.GetWedges()->GetWedgeListLabel(slot)));
        else
            SetRegisteredText(ui);
        return false;
    default: return false;
    }
}
