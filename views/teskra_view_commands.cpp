// The commands the section view answers: the editing modes, zoom and pan,
// the snapping switches, DXF and image export, the clipboard, View Limits
// and deleting the section.

#include <QImage>

#include "dialogs/section_editor_dialogs.h"
#include "dialogs/view_limits_dialog.h"
#include "document/edit_modes.h"
#include "document/document_host.h"
#include "document/teskra_doc.h"
#include "drawing/vtr_database.h"
#include "model/opening_section_entity.h"
#include "platform_qt/qt_clipboard.h"
#include "views/section_command_ids.h"
#include "views/teskra_view.h"
#include "views/teskra_view_input.h"
#include "widgets/cmd_ui.h"
#include "widgets/dialog_environment.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/view_image_exporter.h"
#include "widgets/view_print_commands.h"

namespace {

// OnZoomBy gets 0.9 for zooming in and 1 / 0.9, about 1.11, for zooming out. The two are
// reciprocal, so one step in and one step out multiply to 1; deriving the second from the first
// keeps them matched if the value changes.
constexpr double kZoomInFactor = 0.9;

}  // namespace

// Fills one command map from three groups. m_input has to exist by now, because BindModeCommands
// dereferences it and its handlers keep the reference.
void CTeskraView::BindCommands()
{
    BindModeCommands();
    BindViewCommands();
    BindViewPrintCommands(m_commands, *this);
}

// The handlers capture the input object itself, not the view, so m_input must not be replaced once
// they are bound. At destruction m_commands goes before m_input, being declared after it, so no
// handler outlives the object it refers to.
void CTeskraView::BindModeCommands()
{
    CTeskraViewInput& input = *m_input;
    // On gives the action and OnUpdate the state of its menu item or button. Some ids share an
    // action: Done and Cancel of adding vertices both run FinishAddVertices, and kIdPan and
    // kIdPanDone both run OnPan. The three popup move commands differ only in the mode they pass.
    m_commands.On(kIdAddOpeningSection, [&input] { input.OnAddOpeningSection(); })
        .OnUpdate(kIdAddOpeningSection, [&input](CCmdUi& ui) { input.UpdateAddOpeningSection(ui); })
        .On(kIdAddVertices, [&input] { input.OnAddVertices(); })
        .OnUpdate(kIdAddVertices, [&input](CCmdUi& ui) { input.UpdateSectionCommand(ui, kEditModeAddVertices); })
        .On(kIdDeleteVertices, [&input] { input.OnDeleteVertices(); })
        .OnUpdate(kIdDeleteVertices,
                  [&input](CCmdUi& ui) { input.UpdateSectionCommand(ui, kEditModeDeleteVertices); })
        .On(kIdMoveVertices, [&input] { input.OnMoveVertices(); })
        .OnUpdate(kIdMoveVertices, [&input](CCmdUi& ui) { input.UpdateSectionCommand(ui, kEditModeMoveVerticesTo); })
        .On(kIdMoveVertexTo, [&input] { input.OnMoveVertexFromPopup(kEditModeMoveVerticesTo); })
        .On(kIdMoveVertexRelative, [&input] { input.OnMoveVertexFromPopup(kEditModeMoveVerticesRelative); })
        .On(kIdMoveVertexDistanceAngle,
            [&input] { input.OnMoveVertexFromPopup(kEditModeMoveVerticesDistanceAngle); })
        .On(kIdDeleteVertex, [&input] { input.OnDeleteVertex(); })
        .OnUpdate(kIdDeleteVertex, [&input](CCmdUi& ui) { input.UpdateDeleteVertex(ui); })
        .On(kIdVertexSelectionDone, [&input] { input.OnVertexSelectionDone(); })
        .OnUpdate(kIdVertexSelectionDone, [&input](CCmdUi& ui) { input.UpdateVertexSelectionDone(ui); })
        .On(kIdCloseBoundary, [&input] { input.OnCloseBoundary(); })
        .OnUpdate(kIdCloseBoundary, [&input](CCmdUi& ui) { input.UpdateCloseBoundary(ui); })
        .On(kIdDrawArc, [&input] { input.OnArc(); })
        .OnUpdate(kIdDrawArc, [&input](CCmdUi& ui) { input.UpdateArc(ui); })
        .On(kIdDrawUndo, [&input] { input.OnDrawUndo(); })
        .OnUpdate(kIdDrawUndo, [&input](CCmdUi& ui) { input.UpdateDrawUndo(ui); })
        .On(kIdCoordinateTable, [&input] { input.OnCoordinateTable(); })
        .OnUpdate(kIdCoordinateTable, [&input](CCmdUi& ui) { input.UpdateCoordinateTable(ui); })
        .On(kIdVertexAddDone, [&input] { input.FinishAddVertices(); })
        .OnUpdate(kIdVertexAddDone, [&input](CCmdUi& ui) { input.UpdateVertexAddDone(ui); })
        .On(kIdVertexAddCancel, [&input] { input.FinishAddVertices(); })
        .OnUpdate(kIdVertexAddCancel, [&input](CCmdUi& ui) { input.UpdateVertexAddCancel(ui); })
        .On(kIdPan, [&input] { input.OnPan(); })
        .OnUpdate(kIdPan, [&input](CCmdUi& ui) { input.UpdatePan(ui); })
        .On(kIdPanDone, [&input] { input.OnPan(); })
        .On(kIdEditSpotBolt, [&input] { input.OnPickSpotBolts(kEditModePickSpotBoltToEdit); })
        .OnUpdate(kIdEditSpotBolt,
                  [&input](CCmdUi& ui) { input.UpdatePickSpotBolts(ui, kEditModePickSpotBoltToEdit); })
        .On(kIdPopupDeleteSpotBolt, [&input] { input.OnPopupDeleteSpotBolt(); })
        .On(kIdDeleteSpotBolt, [&input] { input.OnPickSpotBolts(kEditModePickSpotBoltToDelete); })
        .OnUpdate(kIdDeleteSpotBolt,
                  [&input](CCmdUi& ui) { input.UpdatePickSpotBolts(ui, kEditModePickSpotBoltToDelete); });
}

void CTeskraView::BindViewCommands()
{
    // The qualified name is needed because this class overrides GetDocument from CViewServices
    // with a CDocumentLink result; the CMasterView one gives the full document. It must already be
    // attached, and the lambdas below keep a reference to it.
    CTeskraDoc& document = *CMasterView::GetDocument();
    const auto has_section = [&document](CCmdUi& ui) { ui.Enable(document.HasOpeningSection()); };
    m_commands.On(kIdZoomExtents, [this] { ZoomExtents(); })
        .On(kIdZoomIn, [this] { OnZoomBy(kZoomInFactor); })
        .On(kIdZoomOut, [this] { OnZoomBy(1.0 / kZoomInFactor); });
    // Maps command ids to the viewport's pan codes. Left and right go straight through, while
    // kIdPanUp sends kInputPanDown and kIdPanDown sends kInputPanUp.
    const struct {
        int id;
        int code;
    } pans[] = {{kIdPanLeft, kInputPanLeft}, {kIdPanRight, kInputPanRight}, {kIdPanUp, kInputPanDown},
                {kIdPanDown, kInputPanUp}};
    for (const auto& pan : pans) {
        // The code is copied into the lambda, since the table is a local that is gone when the
        // command runs.
        m_commands.On(pan.id, [this, code = pan.code] {
            m_input->GetViewport().HandlePan(code, this, 0, 0);
            update();
        });
    }
    // Three switches share one pair of handlers, with the option number captured by value for
    // each.
    for (const auto& [id, option] : {std::pair{kIdSnap, kOptionSnap}, std::pair{kIdOrtho, kOptionOrtho},
                                     std::pair{kIdObjectSnap, kOptionObjectSnap}}) {
        m_commands.On(id, [this, option] { OnToggleOption(option); })
            .OnUpdate(id, [&document, option](CCmdUi& ui) {
                // The check mark is read from the database at each update, so it also follows a
                // change made elsewhere, such as by another view of the same document.
                ui.Enable(true);
                ui.SetCheck(document.GetDatabase().GetOption(option) ? 1 : 0);
            });
    }
    // Import is enabled only while there is no section, export and deletion only while there is
    // one. OnExportDxf is virtual and called through this, so a derived designer's override runs
    // although the binding is made here.
    m_commands.On(editable_grid::kIdCopy, [this] { OnCopy(); })
        .On(kIdImportDxf, [this] { OnImportDxf(); })
        .OnUpdate(kIdImportDxf, [&document](CCmdUi& ui) { ui.Enable(!document.HasOpeningSection()); })
        .On(kIdExportDxf, [this] { OnExportDxf(); })
        .OnUpdate(kIdExportDxf, has_section)
        .On(kIdExportImage, [this] { OnExportImage(); })
        .On(kIdDeleteOpeningSection, [this] { OnDeleteOpeningSection(); })
        .OnUpdate(kIdDeleteOpeningSection, has_section)
        .On(kIdViewLimits, [this] { OnViewLimits(); })
        .On(kIdGridOptions, [this, &document] { RunGridOptions(document, this); })
        .On(kIdSnapOptions, [this, &document] { RunSnapOptions(document, this); });
}

// The viewport belongs to this view, so repainting this widget is enough.
void CTeskraView::OnZoomBy(double factor)
{
    m_input->GetViewport().ZoomByFactor(this, factor);
    update();
}

// The option lives in the document's database and so holds for other views of the document too;
// only this widget is repainted here.
void CTeskraView::OnToggleOption(int option)
{
    CMasterView::GetDocument()->GetDatabase().SetOption(option, kOptionToggle, false);
    update();
}

void CTeskraView::OnImportDxf()
{
    // The input is cancelled first because its CancelCommand dispatches by the edit mode still
    // set; after CancelAllModes the running command's own handler could no longer be reached that
    // way.
    m_input->CancelCommand();
    CTeskraDoc& document = *CMasterView::GetDocument();
    document.CancelAllModes();
    // On a false result the view keeps its zoom and no view is updated, but the modes have been
    // cancelled by then.
    if (!document.ImportOpeningSectionDxf())
        return;
    // Zooming comes after the import, so that the extents include the new section.
    m_input->ZoomExtents(true);
    document.UpdateAllViewsAndSideBar();
}

// Only the section goes to the file, whatever support is installed.
void CTeskraView::OnExportDxf()
{
    CTeskraDoc& document = *CMasterView::GetDocument();
    document.CancelAllModes();
    CVTRDatabase& database = document.GetDatabase();
    // The export state selects what is written. Clearing it on everything first keeps marks left
    // by an earlier export out of this one; then the section alone is marked.
    database.ClearStateAll(kStateExport);
    document.GetOpeningSection()->SetState(kStateExport);
    document.ExportDxf(&m_input->GetViewport());
}

void CTeskraView::OnExportImage()
{
    // The picture is passed as a callback, so it is drawn when the exporter asks for it and not
    // before.
    CViewImageExporter exporter(CMasterView::GetDocument()->GetHost().GetPrompts());
    exporter.OnExportImage([this] { return RenderImage(); });
}

void CTeskraView::OnCopy()
{
    CQtClipboard clipboard;
    CMasterView::GetDocument()->GetDatabase().CopyToClipboard(clipboard, m_input->GetViewport());
}

void CTeskraView::OnDeleteOpeningSection()
{
    // Repeats the condition of the update handler, so that a call without a section does nothing.
    CTeskraDoc& document = *CMasterView::GetDocument();
    if (document.HasOpeningSection())
        document.DeleteOpeningSection();
}

// The dialog offers what the view shows. The rectangle last asked for is
// not it: the view was resized since (a new model's view zooms before its
// window takes its size), and the kept aspect shows more of one axis.
void CTeskraView::OnViewLimits()
{
    CViewTransform& viewport = m_input->GetViewport();
    const CWorldRect visible = viewport.GetVisibleWorldRect();
    CViewLimitsDialog dialog(this);
    // The visible rectangle may run either way along an axis, so the smaller and larger values are
    // sorted out here. With top 10 and bottom -2 the dialog gets a minimum Y of -2 and a maximum Y
    // of 10.
    dialog.SetMinX(std::min(visible.left, visible.right));
    dialog.SetMinY(std::min(visible.top, visible.bottom));
    dialog.SetMaxX(std::max(visible.left, visible.right));
    dialog.SetMaxY(std::max(visible.top, visible.bottom));
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    // SetWorldRect is not given the view, so the new limits reach the screen through the
    // document's update of its views. Any result but Accepted returns above and leaves the
    // viewport as it was.
    viewport.SetWorldRect(dialog.GetMinX(), dialog.GetMinY(), dialog.GetMaxX(), dialog.GetMaxY());
    CMasterView::GetDocument()->UpdateAllViews(nullptr);
}
