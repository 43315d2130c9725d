// The commands that start, steer and end the section-editing modes, and
// when each is offered.

#include "document/edit_modes.h"
#include "document/teskra_doc.h"
#include "drawing/draw_polyline_entity.h"
#include "drawing/entity_codes.h"
#include "drawing/polyline.h"
#include "drawing/vtr_database.h"
#include "model/opening_section_entity.h"
#include "model/spot_bolts_entity.h"
#include "views/section_command_ids.h"
#include "views/teskra_view_input.h"
#include "widgets/cmd_ui.h"
#include "widgets/main_frame_interface.h"

namespace {

// Choosing a command again while its mode runs only ends it.
bool IsModeRunning(const CTeskraDoc& document, int mode) { return document.GetEditMode() == mode; }

}  // namespace

void CTeskraViewInput::OnAddOpeningSection()
{
    // Read before EndInteractiveCommand, which ends the mode this asks about; read afterwards, a
    // second choice of the command would start drawing again instead of stopping.
    const bool running = IsModeRunning(m_document, kEditModeDrawSection);
    EndInteractiveCommand();
    // There is one opening section at most, so drawing starts only while the document has none.
    // The test follows the ending of the earlier command and so sees the document as that left it.
    if (running || m_document.HasOpeningSection())
        return;
    m_document.GetDrawPolyline()->StartDrawing();
    m_document.SetEditMode(kEditModeDrawSection);
    m_document.SetEditStep(kDrawSectionPlacePoint);
    m_document.UpdatePrompt();
    RefreshCursor();
    m_document.UpdateAllViewsAndSideBar();
}

void CTeskraViewInput::OnAddVertices()
{
    // Choosing the command during its own mode ends it here, before a new backup or snapshot is
    // taken.
    if (IsModeRunning(m_document, kEditModeAddVertices)) {
        EndInteractiveCommand();
        return;
    }
    if (!m_document.HasOpeningSection())
        return;
    m_document.BackupSupportEntities();
    m_document.SetEditMode(kEditModeAddVertices);
    m_document.SetEditStep(0);
    m_document.UpdatePrompt();
    // Until a vertex is added the popup offers Cancel and not Done; UpdateVertexAddDone and
    // UpdateVertexAddCancel read this flag.
    m_vertices_added = false;
    COpeningSectionEntity& section = *m_document.GetOpeningSection();
    // The snapshot comes before the marks are cleared and the edit flags set, so it is taken of
    // the section as it stood when the mode began.
    section.SaveSnapshot();
    section.ClearVertexMarks();
    section.SetEditFlags(true, false);
    RefreshCursor();
    m_document.UpdateAllViewsAndSideBar();
}

void CTeskraViewInput::OnDeleteVertices()
{
    const bool running = IsModeRunning(m_document, kEditModeDeleteVertices);
    EndInteractiveCommand();
    if (running || !m_document.HasOpeningSection())
        return;
    m_document.SetEditMode(kEditModeDeleteVertices);
    m_document.SetEditStep(kVertexStepSelect);
    m_document.UpdatePrompt();
    // Filters left by an earlier command are dropped first, so the opening section is the one type
    // this selection is set up for.
    m_vertex_select.ClearFilters();
    m_vertex_select.AddTypeFilter(kTypeOpeningSection);
    m_vertex_select.SetOperation(kOpToggle);
}

void CTeskraViewInput::OnMoveVertices()
{
    const bool running = IsModeRunning(m_document, kEditModeMoveVerticesTo);
    EndInteractiveCommand();
    if (running || !m_document.HasOpeningSection())
        return;
    // Taken before the mode is entered, so the backup precedes any move of the vertices.
    m_document.BackupSupportEntities();
    m_document.SetEditMode(kEditModeMoveVerticesTo);
    m_document.SetEditStep(kVertexStepSelect);
    m_document.UpdatePrompt();
    m_vertex_select.ClearFilters();
    m_vertex_select.AddTypeFilter(kTypeOpeningSection);
    m_vertex_select.SetOperation(kOpToggle);
}

// Move To, Move Relative and Move by Distance and Angle of the vertex popup:
// the move starts at the vertex picked for the popup.
void CTeskraViewInput::OnMoveVertexFromPopup(int mode)
{
    m_document.BackupSupportEntities();
    // The cast gives null both when nothing is being edited and when the entity is not a polyline;
    // no move is started in either case.
    const auto* polyline = dynamic_cast<const CPolyLine*>(GetDatabase().GetEditingEntity());
    if (polyline == nullptr)
        return;
    // The cursor position is only the fallback. The first selected vertex in index order wins:
    // with vertices 2 and 5 selected, the move starts at vertex 2.
    CPoint2D base = GetCursorWorldPoint();
    for (int i = 0; i < polyline->GetVertexCount(); ++i) {
        if (polyline->IsVertexSelected(i)) {
            base = polyline->GetVertexPoint(i);
            break;
        }
    }
    m_document.BeginVertexMove(base);
    m_document.SetEditMode(mode);
    // The vertex is already chosen, so the mode begins at the target point and passes over the
    // kVertexStepSelect step that OnMoveVertices starts with.
    m_document.SetEditStep(kVertexStepToPoint);
    m_document.UpdatePrompt();
    RefreshCursor();
    m_document.UpdateAllViewsAndSideBar();
}

void CTeskraViewInput::OnDeleteVertex()
{
    // When the document deletes nothing, the modes are cancelled here; after a successful deletion
    // this method leaves the mode alone.
    if (!m_document.DeleteSelectedVertices())
        m_document.CancelAllModes();
}

void CTeskraViewInput::OnVertexSelectionDone()
{
    // The prompt is emptied first because a Done input can take its text as typed input, as
    // section drawing does. OnCloseBoundary uses the same path on purpose with "c".
    if (m_main_frame != nullptr)
        m_main_frame->SetPromptText({});
    OnInputEvent(kInputDone, 0, 0, 0);
}

void CTeskraViewInput::OnPan()
{
    if (IsModeRunning(m_document, kEditModePan)) {
        // The running pan gets the chance to handle a cancel itself; the general ending is used
        // only when the input is not taken.
        if (!OnInputEvent(kInputCancel, 0, 0, 0))
            EndInteractiveCommand();
        return;
    }
    m_document.CancelAllModes();
    m_document.SetEditMode(kEditModePan);
    m_document.SetEditStep(0);
    m_document.UpdatePrompt();
}

void CTeskraViewInput::OnPickSpotBolts(int mode)
{
    // Compares with the mode asked for, so choosing the same command twice ends it, while choosing
    // the other spot bolt command ends the first and starts the second.
    const bool running = IsModeRunning(m_document, mode);
    EndInteractiveCommand();
    if (running)
        return;
    m_document.SetEditMode(mode);
    m_document.UpdatePrompt();
}

void CTeskraViewInput::OnPopupDeleteSpotBolt()
{
    const CEnt_SpotBolts* bolts = m_document.GetSpotBolts();
    // An index of -1 means that no bolt is current, and then nothing is deleted.
    if (bolts != nullptr && bolts->GetCurrentIndex() != -1)
        m_document.DeleteSpotBolt(bolts->GetCurrentIndex());
}

// -- When the commands are offered

void CTeskraViewInput::UpdateAddOpeningSection(CCmdUi& ui) const
{
    // While a section is being drawn the document does not have one yet, so the item stays enabled
    // as well as checked and can be chosen again to stop drawing.
    ui.Enable(!m_document.HasOpeningSection());
    ui.SetCheck(IsModeRunning(m_document, kEditModeDrawSection) ? 1 : 0);
}

void CTeskraViewInput::UpdateSectionCommand(CCmdUi& ui, int mode) const
{
    ui.Enable(m_document.HasOpeningSection());
    ui.SetCheck(IsModeRunning(m_document, mode) ? 1 : 0);
}

void CTeskraViewInput::UpdateDeleteVertex(CCmdUi& ui) const
{
    const auto* polyline = dynamic_cast<const CPolyLine*>(GetDatabase().GetEditingEntity());
    // A section needs three vertices: with four, one can go and a triangle remains, but with three
    // the command is disabled.
    ui.Enable(polyline != nullptr && polyline->GetVertexCount() > 3);
}

void CTeskraViewInput::UpdateVertexSelectionDone(CCmdUi& ui) const
{
    ui.Enable(GetDatabase().CountSelectedVertices(kAnyDrawLevel, kAnyType, kAnyGroup) > 0);
}

void CTeskraViewInput::UpdateCloseBoundary(CCmdUi& ui) const
{
    // The polyline being drawn ends in the vertex that moves with the cursor, so a count of 4
    // means three fixed points. This is the same limit at which CloseBoundary refuses, and a
    // half-drawn arc disables the item too.
    ui.Enable(IsModeRunning(m_document, kEditModeDrawSection) &&
              m_document.GetEditStep() == kDrawSectionPlacePoint &&
              m_document.GetDrawPolyline()->GetVertexCount() > 3);
}

void CTeskraViewInput::UpdateArc(CCmdUi& ui) const
{
    const int step = m_document.GetEditStep();
    const bool drawing = IsModeRunning(m_document, kEditModeDrawSection);
    // The range test depends on the numeric order of the step constants: a step added between
    // these two also shows the arc item as checked.
    const bool in_arc = drawing && step >= kDrawSectionArcThrough && step <= kDrawSectionArcEnd;
    // A count of 2 is one fixed point and the moving one, the least an arc can start from; OnArc
    // repeats these conditions because it can also be reached by typing "a".
    ui.Enable(drawing && step == kDrawSectionPlacePoint && m_document.GetDrawPolyline()->GetVertexCount() > 1);
    ui.SetCheck(in_arc ? 1 : 0);
}

void CTeskraViewInput::UpdateDrawUndo(CCmdUi& ui) const
{
    ui.Enable(IsModeRunning(m_document, kEditModeDrawSection) && m_document.GetDrawPolyline()->CanUndoPoint());
}

void CTeskraViewInput::UpdateVertexAddDone(CCmdUi& ui) const
{
    // During the mode exactly one of Done and Cancel is enabled, depending on whether a vertex has
    // been added; outside it both are disabled.
    ui.Enable(IsModeRunning(m_document, kEditModeAddVertices) && m_vertices_added);
}

void CTeskraViewInput::UpdateVertexAddCancel(CCmdUi& ui) const
{
    ui.Enable(IsModeRunning(m_document, kEditModeAddVertices) && !m_vertices_added);
}

void CTeskraViewInput::UpdatePan(CCmdUi& ui) const
{
    // Panning changes only the view, so it is offered without an opening section too.
    ui.Enable(true);
    ui.SetCheck(IsModeRunning(m_document, kEditModePan) ? 1 : 0);
}

void CTeskraViewInput::UpdatePickSpotBolts(CCmdUi& ui, int mode) const
{
    const CEnt_SpotBolts* bolts = m_document.GetSpotBolts();
    // The end support designer asks about the bolts on the ends, and the other views that show
    // bolts ask about the rest, so a view is not offered a pick because of bolts it does not
    // cover.
    const bool ends = m_view.GetViewKind() == kViewEndSupportDesigner;
    // The opening section view draws no spot bolts: a pick there finds none.
    const bool shows_bolts = m_view.GetViewKind() != kViewOpeningSection;
    ui.Enable(shows_bolts && m_document.HasOpeningSection() && bolts != nullptr && bolts->HasSpotBoltsOn(ends));
    ui.SetCheck(IsModeRunning(m_document, mode) ? 1 : 0);
}

// The table fills the section being drawn, or edits the one there is.
void CTeskraViewInput::UpdateCoordinateTable(CCmdUi& ui) const
{
    // The two cases match the branches of OnCoordinateTable: during drawing the rows replace the
    // points of the polyline, otherwise they go to the existing section.
    ui.Enable(IsModeRunning(m_document, kEditModeDrawSection) || m_document.HasOpeningSection());
}
