// The section view's input: set-up, dispatch by interaction mode, the
// default and selection modes, panning, snapping, hovering, cursors,
// tooltips and the context menu's popup names.

#include "views/teskra_view_input.h"

#include <algorithm>
#include <cmath>

#include "document/edit_modes.h"
#include "document/document_host.h"
#include "document/teskra_doc.h"
#include "drawing/annotation/ruler_entity.h"
#include "drawing/draw_polyline_entity.h"
#include "drawing/entity_codes.h"
#include "drawing/object_snap.h"
#include "drawing/vtr_database.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_legend.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"
#include "platform/prompts.h"
#include "widgets/main_frame_interface.h"

namespace {

// The view's symbols scale with the section's size on screen, up to this.
constexpr double kSymbolScale = 1.0 / 0.9;
// Modes of the support designers that still count here.
constexpr int kEditModeDesignerTracking = 18;

// Counts over all draw levels and groups, narrowed only by entity type.
bool HasSelectedVertices(const CVTRDatabase& database, int type_id)
{
    return database.CountSelectedVertices(kAnyDrawLevel, type_id, kAnyGroup) > 0;
}

}  // namespace

// The document and the view are held by reference and must outlive the input. The main frame may
// be null; the helpers that use it test for that.
CTeskraViewInput::CTeskraViewInput(CTeskraDoc& document, IMainFrame* main_frame, CViewServices& view)
    : m_document(document), m_main_frame(main_frame), m_view(view)
{
    m_vertex_select.SetViewport(&m_viewport, &m_view);
    m_vertex_select.SetMessage(kSelectVertices);
}

CVTRDatabase& CTeskraViewInput::GetDatabase() const { return m_document.GetDatabase(); }

// -- Set-up

void CTeskraViewInput::AttachViewport(const std::string& title, int view_kind)
{
    m_viewport.SetDataTipsEnabled(true);
    m_viewport.SetScreenFromView(&m_view);
    COptionProviderTable& providers = m_document.GetOptionProviders();
    // This has to come before the provider lookup below, because it gives the viewport the
    // document's provider table.
    m_viewport.SetViewSource(&m_view, &m_document.GetProjectSettings().GetUnitSystem(),
                             &m_document.GetDisplayOptions().m_decimal_places, &providers, title, view_kind);
    // Slot 0 is filled only when empty. The table belongs to the document, so a further view on
    // the same document finds the display options already registered.
    if (m_viewport.GetOptionProvider(0) == nullptr)
        m_viewport.RegisterOptionProvider(&m_document.GetDisplayOptions(), 0);
    m_viewport.SetSymbolScale(kSymbolScale);
    // The first zoom comes last, once the viewport knows its screen and its source.
    ZoomExtents(false);
}

void CTeskraViewInput::ZoomExtents(bool repaint)
{
    CVTRDatabase& database = GetDatabase();
    CPoint2D left_top;
    CPoint2D right_bottom;
    database.GetExtents(&m_viewport, left_top, right_bottom);
    CMargins margins;
    const CEnt_Ruler* ruler = m_document.GetRuler();
    // A visible ruler takes its own pixel size from the left and bottom margins, so the drawing is
    // fitted beside it and not under it. A ruler of 40 by 30 pixels gives a left margin of 40 and
    // a bottom one of 30; without a visible ruler the margins keep their defaults.
    if (ruler != nullptr && ruler->IsVisible()) {
        const CPixelSize size = ruler->GetPixelSize(&m_view);
        margins.left = size.cx;
        margins.bottom = size.cy;
    }
    m_viewport.ZoomToWorldRect(left_top.x, left_top.y, right_bottom.x, right_bottom.y, &m_view, &margins, true);
    // The view is invalidated in either case. The argument only decides about erasing, which
    // happens when the caller asked for it or the database wants a redraw.
    m_view.Invalidate(repaint || database.NeedsRedraw());
}

void CTeskraViewInput::PrepareDraw()
{
    CVTRDatabase& database = GetDatabase();
    const COpeningSectionEntity* section = m_document.GetOpeningSection();
    // The zoom ratio follows the section's bounds only while no command runs. During an edit it
    // keeps its last value, so it does not shift with each vertex moved. The section pointer is
    // used only after HasOpeningSection has confirmed it.
    if (m_document.HasOpeningSection() && m_document.GetEditMode() == kEditModeNone &&
        m_document.GetEditStep() == 0) {
        m_viewport.UpdateZoomRatio(section->GetLeft(), section->GetTop(), section->GetRight(), section->GetBottom(),
                                   &m_view, &m_viewport.GetMargins());
    }
    // The options are read again at each call, so a changed colour, number of decimals or label
    // style shows at the next draw without telling the viewport separately.
    const CDisplayOptions& options = m_document.GetDisplayOptions();
    database.SetBackgroundColor(options.MapColour(options.m_colour_background_opening_section), false);
    m_viewport.SetLabelStyle(options.m_decimal_places.GetDecimals(kQuantityCoordinates), options.m_coords_text_color,
                             options.m_coords_bk_color, options.m_coords_bk_transparent != 0);
    // The section's coordinates show while the document's switch is on (its
    // Display Options check box, the typed "coordinates"); the viewport's own
    // switch follows it, so no hidden setting has to be on as well.
    m_viewport.SetShowCoordinateLabels(options.m_coords_show > 0);
    m_viewport.SetColorMode(options.IsGrayscale() ? kColourModeGrey : kColourModeColour);
}

void CTeskraViewInput::DrawDatabase(CDrawingSurface& surface) { GetDatabase().Draw(surface, m_viewport); }

// -- Dispatch

bool CTeskraViewInput::OnInputEvent(int code, int key_flags, int x, int y)
{
    bool used = false;
    // The mode is read once, before the handler runs, so a handler may change it without a second
    // one seeing the same event.
    switch (m_document.GetEditMode()) {
    case kEditModeNone:
        used = OnDefaultModeInput(code, key_flags, x, y);
        break;
    case kEditModeSelected:
        used = OnSelectionModeInput(code, key_flags, x, y);
        break;
    case kEditModePickSpotBoltToEdit:
    case kEditModePickSpotBoltToDelete:
        used = OnSpotBoltPickInput(code, key_flags, x, y);
        break;
    case kEditModeDrawSection:
        used = OnDrawSectionInput(code, key_flags, x, y);
        break;
    case kEditModeAddVertices:
        used = OnAddVerticesInput(code, key_flags, x, y);
        break;
    case kEditModeDeleteVertices:
        used = OnDeleteVerticesInput(code, key_flags, x, y);
        break;
    case kEditModeMoveVerticesTo:
    case kEditModeMoveVerticesRelative:
    case kEditModeMoveVerticesDistanceAngle:
        used = OnMoveVerticesInput(code, key_flags, x, y);
        break;
    case kEditModePan:
        used = OnPanModeInput(code, key_flags, x, y);
        break;
    // Modes without a case here, such as kEditModeZoom or kEditModeDesignerTracking, leave the
    // event unused, and the caller learns this from the false result.
    default:
        break;
    }
    // Other events hand the keyboard back to the prompt line even if no handler used them. Mouse
    // moves are left out, or merely crossing the view would take the focus from another window.
    if (code != kInputMouseMove)
        FocusPrompt();
    return used;
}

void CTeskraViewInput::CancelCommand()
{
    // Cancelling travels as an ordinary event, so each mode cleans up in its own way; a pan, for
    // instance, returns to the mode it interrupted. The default and selection modes ignore the
    // code, and then only the rubber band is dropped.
    OnInputEvent(kInputCancel, 0, 0, 0);
    m_viewport.CancelRubberBand(&m_view);
}

// True while a point follows the cursor. The vertex move modes count only after their selection
// step. OnHover uses the draw polyline on the strength of this answer, so a mode added here must
// have one.
bool CTeskraViewInput::IsTrackingStep() const
{
    const int mode = m_document.GetEditMode();
    if (mode == kEditModeDrawSection || mode == kEditModeDesignerTracking)
        return true;
    return IsVertexMoveMode(mode) && m_document.GetEditStep() != kVertexStepSelect;
}

// -- The default and the selection mode

bool CTeskraViewInput::OnDefaultModeInput(int code, int /*key_flags*/, int x, int y)
{
    // Only a right press acts in this mode: it picks what the context menu will be about. Whatever
    // ran before is ended first, so an old selection does not mix with the new pick.
    if (code != kInputRightDown)
        return false;
    EndInteractiveCommand();
    CVTRDatabase& database = GetDatabase();
    CEntity* picked = database.PickForEdit(m_viewport, x, y, kAnyGroup);
    // A press on empty space still counts as used. The mode stays kEditModeNone, for which
    // GetModeMenuName gives the "Default" popup.
    if (picked == nullptr)
        return true;
    // Mode and step are set before the views are updated, so that they already see the selection.
    // kEditModeSelected is also what makes GetModeMenuName choose a popup by entity.
    if (SelectPickedEntity(picked, x, y)) {
        m_document.SetEditMode(kEditModeSelected);
        m_document.SetEditStep(0);
        m_document.UpdatePrompt();
        m_document.UpdateAllViewsAndSideBar();
    } else {
        // The picked type cannot be selected here, so the editing begun by PickForEdit is ended
        // again and the mode stays as it was.
        database.EndEditing();
    }
    return true;
}

bool CTeskraViewInput::SelectPickedEntity(CEntity* entity, int x, int y)
{
    if (entity == nullptr)
        return false;
    switch (entity->GetTypeId()) {
    case kTypeOpeningSection: {
        CSelectCommand command;
        command.SetMessage(kSelectVertices);
        command.SetOperation(kOpSet);
        CPoint2D first;
        CPoint2D second;
        // The pick box around the cursor serves as the selection window, so vertices close to the
        // click are selected and not the whole outline.
        m_viewport.GetPickBoxCorners(x, y, first, second);
        command.SetWindow(first.x, first.y, second.x, second.y);
        command.SetViewport(&m_viewport, &m_view);
        command.AddTypeFilter(kTypeOpeningSection);
        GetDatabase().SelectByWindow(m_viewport.ScreenToWorld(x, y), command);
        // With no vertex in the box the section is highlighted as a whole. GetEntityMenuName makes
        // the same distinction: selected vertices lead to "OpeningSection_Vertex", none to
        // "OpeningSection".
        if (entity->GetSelectedVertexCount() == 0)
            entity->SetState(kStateHighlight);
        return true;
    }
    case kTypeBoltPatterns:
    case kTypeShotcreteLayers:
    case kTypeSupportPressures:
    case kTypeEndBoltPattern:
    case kTypeSpotBolts:
    case kTypeEndSupportLegend:
        entity->SetState(kStateHighlight);
        return true;
    default:
        return false;
    }
}

bool CTeskraViewInput::OnSelectionModeInput(int code, int key_flags, int x, int y)
{
    // A left press drops the selection. A right press goes to the default handler, which ends the
    // current selection and picks again, so the user can move from one entity to another without
    // an extra click.
    if (code == kInputLeftDown) {
        EndInteractiveCommand();
        return true;
    }
    if (code == kInputRightDown) {
        OnDefaultModeInput(code, key_flags, x, y);
        return true;
    }
    return false;
}

void CTeskraViewInput::OnContextMenuDismissed(bool selection_menu)
{
    // Only a selection made for the menu ends with it. Dismissing the menu of a running command,
    // such as "Draw" or "Pan", leaves that command active. The flag is the one GetModeMenuName
    // sets.
    if (selection_menu)
        EndInteractiveCommand();
}

// -- Panning and zooming

bool CTeskraViewInput::OnPanModeInput(int code, int /*key_flags*/, int x, int y)
{
    switch (code) {
    case kInputCancel:
    case kInputDone:
        // Done and Cancel end a pan alike, so the viewport gets kInputCancel for both.
        m_viewport.HandlePan(kInputCancel, &m_view, x, y);
        // A saved mode means the pan interrupted another command, which now resumes with its
        // prompt and cursor. Without one the pan was the command itself, and all modes end.
        if (m_document.IsEditModeSaved()) {
            m_document.RestoreEditMode();
            m_document.UpdatePrompt();
            RefreshCursor();
        } else {
            m_document.CancelAllModes();
        }
        return true;
    case kInputLeftDown:
    case kInputLeftUp:
        m_viewport.HandlePan(code, &m_view, x, y);
        return true;
    case kInputMouseMove:
        m_viewport.HandlePan(code, &m_view, x, y);
        ShowStatusPoint(m_viewport.ScreenToWorld(x, y));
        return true;
    default:
        return false;
    }
}

void CTeskraViewInput::OnMiddleButtonDown(int x, int y)
{
    m_cursor = {x, y};
    // The middle button pans in the midst of another command. The mode is saved only if none is
    // saved yet, so the one to return to is not overwritten, and not when panning is already the
    // mode.
    if (m_document.GetEditMode() != kEditModePan && !m_document.IsEditModeSaved()) {
        m_document.SaveEditMode();
        m_document.SetEditMode(kEditModePan);
        m_document.SetEditStep(0);
        m_view.SetCursorShape(GetModeCursor(true));
    }
    // The pan handler knows only the left button, so the press is passed on as one. Flag 1 is the
    // bit that TrackPickWindow tests for a held button.
    OnInputEvent(kInputLeftDown, 1, x, y);
}

void CTeskraViewInput::OnMiddleButtonUp(int x, int y)
{
    m_cursor = {x, y};
    // The release must arrive before the mode is restored. In the other order the resumed command
    // would receive a left release that was never meant for it.
    OnInputEvent(kInputLeftUp, 0, x, y);
    // A pan started as a command with no saved mode stays active after the middle button is let
    // go.
    if (m_document.GetEditMode() == kEditModePan && m_document.IsEditModeSaved()) {
        m_document.RestoreEditMode();
        m_document.UpdatePrompt();
        RefreshCursor();
    }
}

bool CTeskraViewInput::OnMouseWheel(int delta, int x, int y)
{
    const int mode = m_document.GetEditMode();
    // While a zoom mode runs, the wheel is reported as used but changes nothing, so it does not
    // disturb the zoom in progress.
    if (mode == kEditModeZoom || mode == kEditModeZoom + 1)
        return true;
    m_viewport.OnMouseWheel(&m_view, 0, delta, {x, y});
    m_view.Invalidate(false);
    return true;
}

// -- Spot bolts picked to edit (mode 3) or to delete (mode 4)

bool CTeskraViewInput::OnSpotBoltPickInput(int code, int key_flags, int x, int y)
{
    const bool edit = m_document.GetEditMode() == kEditModePickSpotBoltToEdit;
    CEnt_SpotBolts* bolts = m_document.GetSpotBolts();
    if (code == kInputMouseMove)
        ShowStatusPoint(m_viewport.ScreenToWorld(x, y));
    if (code == kInputLeftDown || code == kInputMouseMove || code == kInputLeftUp) {
        const std::optional<CPickWindow> window = TrackPickWindow(code, key_flags, x, y);
        // The views are updated only when a window was completed and PickInRect reports success;
        // plain tracking of the band costs no update.
        if (window && bolts != nullptr && bolts->PickInRect(window->first, window->second, edit, m_viewport.GetViewId()))
            m_document.UpdateAllViews(nullptr);
        return true;
    }
    // Done acts only with at least one bolt selected; other codes, or Done with nothing selected,
    // are left unused.
    if (code != kInputDone || bolts == nullptr || bolts->CountSelected() == 0)
        return false;
    if (edit) {
        const int index = bolts->FindFirstSelected();
        // The dialog is a replaceable function. If none is set, the event stays unused and the
        // bolt remains selected.
        if (!m_support_dialogs.edit_spot_bolt)
            return false;
        m_support_dialogs.edit_spot_bolt(m_document, index);
        return true;
    }
    // The undo text names where the bolts were: "Delete Spot Bolt on Ends" in the end support
    // designer, "Delete Spot Bolt on Perimeter" in other views. The action is recorded after the
    // deletion.
    const std::string side = m_view.GetViewKind() == kViewEndSupportDesigner ? "Ends" : "Perimeter";
    bolts->DeleteSelected();
    m_document.RecordUndoableAction("Delete Spot Bolt on " + side);
    return true;
}

std::optional<CTeskraViewInput::CPickWindow> CTeskraViewInput::TrackPickWindow(int code, int key_flags, int x,
                                                                               int y)
{
    // Moves without the left button held do not touch the rubber band.
    if (code == kInputMouseMove && (key_flags & 1) == 0)
        return std::nullopt;
    const CPixelRect band = m_viewport.TrackRubberBand(code, m_band_surface, &m_view, x, y);
    // The window exists only on release; presses and moves just advance the band. kNoRubberBand on
    // release means there is no band to evaluate.
    if (code != kInputLeftUp || band == kNoRubberBand)
        return std::nullopt;
    CPickWindow window;
    // A band without size in both directions is a click and is widened to the pick box. Press and
    // release at (120, 80) is a click; a drag from there to (200, 80) is a window, though its
    // height is zero.
    window.click = band.left == band.right && band.top == band.bottom;
    if (window.click) {
        m_viewport.GetPickBoxCorners(x, y, window.first, window.second);
    } else {
        window.first = m_viewport.ScreenToWorld(band.left, band.top);
        window.second = m_viewport.ScreenToWorld(band.right, band.bottom);
    }
    return window;
}

// -- Snapping and hovering

CPoint2D CTeskraViewInput::GetSnappedPoint(int x, int y)
{
    CVTRDatabase& database = GetDatabase();
    CObjectSnap request(&m_viewport, x, y);
    request.SetIncludeAnchors(true);
    // Highlighted entities are snap targets only while the base point of a move is being chosen.
    request.SetIncludeHighlighted(m_document.GetEditStep() == kVertexStepFromPoint);
    request.SetShowMarker(true);
    request.SetQuantize(true);
    CEnt_DrawPolyline* polyline = m_document.GetDrawPolyline();
    if (polyline == nullptr || polyline->GetVertexCount() == 0)
        return database.ComputeSnapPoint(&request);

    const int last = polyline->GetLastIndex();
    const bool arc = polyline->IsDrawing();
    // For an arc only its anchor point is offered in place of the general anchors, and the vertex
    // flags are changed until the snap is done. Otherwise the vertex before the moving one is
    // added: with three vertices the last index is 2 and vertex 1 becomes the candidate.
    if (arc) {
        request.SetIncludeAnchors(false);
        request.AddCandidate(polyline->GetAnchorPoint());
        polyline->SetVertexFlagsFrom(true);
    } else if (last > 0) {
        request.AddCandidate(polyline->GetVertexPoint(last - 1));
    }
    // The moving vertex must not snap to itself.
    CPolyVertex moving;
    polyline->GetVertex(moving, last);
    polyline->DeleteVertex(last);
    const CPoint2D snapped = database.ComputeSnapPoint(&request);
    // The vertex taken out was the last, so appending it restores the same index. Nothing may
    // return between the deletion and this line, or the polyline would lose a vertex.
    polyline->AppendVertex(moving);
    if (arc)
        polyline->SetVertexFlagsFrom(false);
    return snapped;
}

bool CTeskraViewInput::OnHover(int x, int y)
{
    if (!IsTrackingStep())
        return false;
    CEnt_DrawPolyline* polyline = m_document.GetDrawPolyline();
    const int last = polyline->GetLastIndex();
    std::vector<std::pair<int, CPolyVertex>> kept;
    // The moving vertex and the one before it are marked selected for the length of the snap
    // update. With a last index of 4 these are 3 and 4; with 0 only vertex 0 is marked.
    for (int i = std::max(0, last - 1); i <= last; ++i) {
        CPolyVertex vertex;
        polyline->GetVertex(vertex, i);
        kept.emplace_back(i, vertex);
        polyline->SetVertexSelection(i, true, true);
    }
    const bool changed = GetDatabase().UpdateObjectSnap(m_viewport, x, y, nullptr, nullptr);
    if (changed)
        m_view.Invalidate(false);
    // The earlier flags are put back whether or not the snap changed, so hovering leaves no trace
    // in the polyline's selection.
    for (const auto& [index, vertex] : kept)
        polyline->SetVertexSelection(index, vertex.selected, vertex.segment_selected);
    return changed;
}

// -- Context menus

std::string CTeskraViewInput::GetEntityMenuName() const
{
    const CVTRDatabase& database = GetDatabase();
    const CEntity* entity = database.GetEditingEntity();
    // With no entity being edited the name is empty, which means no popup for the selection mode.
    if (entity == nullptr)
        return {};
    switch (entity->GetTypeId()) {
    case kTypeOpeningSection:
        return HasSelectedVertices(database, kTypeOpeningSection) ? "OpeningSection_Vertex" : "OpeningSection";
    case kTypeBoltPatterns:
    case kTypeShotcreteLayers:
    case kTypeSupportPressures:
        return "SupportInMainView";
    case kTypeSpotBolts:
        return "SpotBolts";
    default:
        return "Default";
    }
}

std::string CTeskraViewInput::GetModeMenuName(bool& selection_menu) const
{
    // The flag is cleared first and set only for kEditModeSelected; it tells
    // OnContextMenuDismissed whether closing the menu should end the selection.
    selection_menu = false;
    const int mode = m_document.GetEditMode();
    switch (mode) {
    case kEditModeNone:
    case kEditModeDefaultMenu:
        return "Default";
    case kEditModeSelected:
        selection_menu = true;
        return GetEntityMenuName();
    case kEditModePickSpotBoltToEdit:
    case kEditModePickSpotBoltToDelete:
        return "DoneCancel";
    case kEditModeDrawSection:
        return "Draw";
    case kEditModeAddVertices:
        return "VertexAdd";
    case kEditModeDeleteVertices:
        return "VertexSelection";
    case kEditModeMoveVerticesTo:
    case kEditModeMoveVerticesRelative:
    case kEditModeMoveVerticesDistanceAngle:
        // A vertex move passes through two menus: one to finish selecting, then one for the move
        // itself.
        return m_document.GetEditStep() == kVertexStepSelect ? "VertexSelection" : "MoveVertex";
    case kEditModePan:
        return "Pan";
    default:
        return {};
    }
}

// -- Mouse moves, tooltips and cursors

void CTeskraViewInput::OnMouseMove(int key_flags, int x, int y)
{
    // The position is kept because RefreshCursor replays it and GetCursorWorldPoint converts it.
    m_cursor = {x, y};
    m_status_written = false;
    const bool used = OnInputEvent(kInputMouseMove, key_flags, x, y);
    // A handler that used the move and wrote a point of its own, such as a snapped one, keeps it
    // in the status bar. In other cases the plain cursor position is shown.
    if (!used || !m_status_written)
        ShowStatusPoint(m_viewport.ScreenToWorld(x, y));
}

std::string CTeskraViewInput::GetTooltipText(int x, int y)
{
    CVTRDatabase& database = GetDatabase();
    // With data tips off there is no tooltip at all, not even the measurement of a move. With them
    // on, the idle view describes the entity under the cursor, and a vertex move shows its
    // measurement only while the target point is chosen.
    if (database.GetDataTipMode() == kDataTipNone)
        return {};
    const int mode = m_document.GetEditMode();
    if (mode == kEditModeNone) {
        std::string text;
        CEntity* picked = nullptr;
        database.PickDataTip(x, y, m_viewport, text, &picked, &m_view, kAnyGroup);
        return text;
    }
    if (IsVertexMoveMode(mode) && m_document.GetEditStep() == kVertexStepToPoint)
        return GetMoveMeasurement();
    return {};
}

int CTeskraViewInput::GetModeCursor(bool inside) const
{
    const int step = m_document.GetEditStep();
    switch (m_document.GetEditMode()) {
    case kEditModePickSpotBoltToEdit:
    case kEditModePickSpotBoltToDelete:
    case 13:
    case kEditModeDeleteVertices:
        return kCursorPickBox;
    // Inside the view the cursor is hidden while drawing, except in the step that asks for the arc
    // segments, where it is an arrow.
    case kEditModeDrawSection:
        return inside && step != kDrawSectionArcSegments ? kCursorNone : kCursorArrow;
    case kEditModeDesignerTracking:
    case kEditModeZoom + 1:
        return kCursorCrosshair;
    case kEditModeMoveVerticesTo:
    case kEditModeMoveVerticesRelative:
    case kEditModeMoveVerticesDistanceAngle:
        if (step == kVertexStepSelect)
            return kCursorPickBox;
        if (step == kVertexStepFromPoint || step == kVertexStepToPoint)
            return inside ? kCursorNone : kCursorCrosshair;
        return kCursorArrow;
    case kEditModePan:
        return kCursorPan;
    case kEditModeZoom:
        return kCursorZoom;
    default:
        return kCursorArrow;
    }
}

void CTeskraViewInput::RefreshCursor()
{
    // Replays the last move with no button down, so a mode that has just resumed catches up with
    // the cursor without waiting for the mouse. The shape is set afterwards, when the mode and
    // step are settled.
    OnMouseMove(0, m_cursor.x, m_cursor.y);
    m_view.SetCursorShape(GetModeCursor(true));
}

// -- Helpers

void CTeskraViewInput::ShowMessage(const std::string& text) const
{
    teskra::platform::MessageRequest request;
    request.text = text;
    m_document.GetHost().GetPrompts().ShowMessage(request);
}

void CTeskraViewInput::ShowStatusPoint(const CPoint2D& point, int code)
{
    // The flag is set even without a main frame, since it records that a handler chose the point,
    // not that it was displayed.
    m_status_written = true;
    if (m_main_frame != nullptr)
        m_main_frame->SetStatusCoordinates(code, point);
}

std::string CTeskraViewInput::GetPromptText() const
{
    return m_main_frame != nullptr ? m_main_frame->GetPromptText(true) : std::string();
}

// Ends whatever command runs in the document: the modes, this view's rubber
// band or pan, and the prompt line takes the keys again.
void CTeskraViewInput::EndInteractiveCommand()
{
    m_viewport.CancelRubberBand(&m_view);
    m_document.CancelAllModes();
    FocusPrompt();
}

void CTeskraViewInput::FocusPrompt()
{
    if (m_main_frame != nullptr)
        m_main_frame->FocusPrompt();
}

CPoint2D CTeskraViewInput::GetCursorWorldPoint() const { return m_viewport.ScreenToWorld(m_cursor); }

void CTeskraViewInput::UpdateViews() { m_document.UpdateAllViews(nullptr); }

std::string CTeskraViewInput::EditingEntityMenuName(std::initializer_list<std::pair<int, const char*>> names) const
{
    // The caller's names go first and the general ones serve as fallback. The qualified call below
    // picks this class's version, so an override in a derived input can use this helper without
    // calling itself again.
    if (const CEntity* entity = GetDatabase().GetEditingEntity()) {
        for (const auto& [type, name] : names)
            if (entity->GetTypeId() == type)
                return name;
    }
    return CTeskraViewInput::GetEntityMenuName();
}

void CTeskraViewInput::FollowHandleHover(bool over, int wait_step, int over_step)
{
    const int next = over ? over_step : wait_step;
    // Acts only when the cursor enters or leaves a handle. While it stays on one side the step
    // already matches, so the prompt is not rewritten at each mouse move.
    if (next == m_document.GetEditStep())
        return;
    m_document.SetEditStep(next);
    m_document.UpdatePrompt();
}
