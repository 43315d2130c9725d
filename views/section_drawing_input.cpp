// Drawing a new opening section (mode 17): points by click or typed
// coordinates, three-point arcs of a chosen number of chords, undo of the
// last step, the coordinate table and closing the boundary.

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "document/edit_modes.h"
#include "document/teskra_doc.h"
#include "drawing/draw_polyline_entity.h"
#include "drawing/typed_coordinates.h"
#include "drawing/vtr_database.h"
#include "model/opening_section_entity.h"
#include "foundation/geometry/tolerance.h"
#include "views/teskra_view_input.h"
#include "widgets/main_frame_interface.h"

namespace {

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A click or typed point on the first vertex closes the boundary once three
// points are fixed besides the moving one.
bool ClosesOnFirstVertex(const CEnt_DrawPolyline& polyline, const CPoint2D& point)
{
    return polyline.GetVertexCount() > 3 && IsSamePoint2D(point, polyline.GetVertexPoint(0));
}

}  // namespace

bool CTeskraViewInput::OnDrawSectionInput(int code, int /*key_flags*/, int x, int y)
{
    CEnt_DrawPolyline& polyline = *m_document.GetDrawPolyline();
    const int step = m_document.GetEditStep();
    switch (code) {
    case kInputMouseMove: {
        if (step == kDrawSectionArcSegments)
            return false;
        const CPoint2D point = GetSnappedPoint(x, y);
        if (step == kDrawSectionPlacePoint)
            polyline.MoveCurrentPoint(point);
        else if (step == kDrawSectionArcThrough)
            polyline.SetRubberBandStart(point, false);
        else if (step == kDrawSectionArcEnd)
            polyline.SetRubberBandEnd(point, false);
        if (GetDatabase().GetOption(kOptionObjectSnap))
            GetDatabase().TrackHover(&m_view, x, y, false);
        ShowStatusPoint(point);
        UpdateViews();
        return true;
    }
    case kInputLeftDown: {
        if (step == kDrawSectionArcSegments)
            return false;
        const CPoint2D point = GetSnappedPoint(x, y);
        if (step == kDrawSectionPlacePoint)
            PlaceDrawingPoint(point);
        else if (step == kDrawSectionArcThrough)
            PlaceArcThrough(point);
        else if (step == kDrawSectionArcEnd)
            PlaceArcEnd(point);
        return true;
    }
    case kInputDone:
        return OnDrawSectionText(GetPromptText());
    default:
        return false;
    }
}

void CTeskraViewInput::PlaceDrawingPoint(const CPoint2D& point)
{
    CEnt_DrawPolyline& polyline = *m_document.GetDrawPolyline();
    if (ClosesOnFirstVertex(polyline, point)) {
        if (CloseBoundary())
            ZoomExtents(true);
        return;
    }
    polyline.AddPoint(point);
    AfterDrawingStep();
}

void CTeskraViewInput::PlaceArcThrough(const CPoint2D& point)
{
    m_document.GetDrawPolyline()->SetRubberBandStart(point, true);
    m_document.SetEditStep(kDrawSectionArcEnd);
    m_document.UpdatePrompt();
    RefreshCursor();
}

void CTeskraViewInput::PlaceArcEnd(const CPoint2D& point)
{
    CEnt_DrawPolyline& polyline = *m_document.GetDrawPolyline();
    polyline.SetRubberBandEnd(point, true);
    const bool closing = ClosesOnFirstVertex(polyline, point);
    m_document.SetEditStep(kDrawSectionPlacePoint);
    m_document.UpdatePrompt();
    if (closing && CloseBoundary()) {
        ZoomExtents(true);
        return;
    }
    RefreshCursor();
    UpdateViews();
}

void CTeskraViewInput::AfterDrawingStep()
{
    RefreshCursor();
    m_document.UpdatePrompt();
    UpdateViews();
}

bool CTeskraViewInput::OnDrawSectionText(const std::string& text)
{
    CEnt_DrawPolyline& polyline = *m_document.GetDrawPolyline();
    const int step = m_document.GetEditStep();
    const std::string keyword = Lowered(text);
    if (keyword == "c") {
        if (step == kDrawSectionArcEnd) {
            // A full circle back to the arc's start.
            polyline.SetRubberBandEnd(polyline.GetAnchorPoint(), true);
        } else if (step == kDrawSectionArcThrough) {
            // The arc has only its start: give it up, so the boundary closes
            // on the vertices fixed so far.
            polyline.UndoLastPoint();
        }
        m_document.SetEditStep(kDrawSectionPlacePoint);
        if (CloseBoundary()) {
            ZoomExtents(true);
        } else {
            m_document.UpdatePrompt();
            UpdateViews();
        }
        return true;
    }
    if (keyword == "u") {
        OnDrawUndo();
        return true;
    }
    if (keyword == "a") {
        OnArc();
        return true;
    }
    if (keyword == "t") {
        OnCoordinateTable();
        return true;
    }
    if (step == kDrawSectionArcSegments) {
        SetArcSegments(text);
        return true;
    }
    if (text.empty())
        return false;
    double x = 0.0;
    double y = 0.0;
    if (!ParseTypedCoordinates(text, x, y)) {
        ShowMessage(std::string(kAbsoluteCoordinatesMessage));
        return true;
    }
    if (step == kDrawSectionPlacePoint)
        PlaceDrawingPoint({x, y});
    else if (step == kDrawSectionArcThrough)
        PlaceArcThrough({x, y});
    else if (step == kDrawSectionArcEnd)
        PlaceArcEnd({x, y});
    return true;
}

// A positive count typed is taken, anything else keeps the current one; a
// count beyond the polyline's limit is refused with its message and the
// count stays.
void CTeskraViewInput::SetArcSegments(const std::string& text)
{
    CEnt_DrawPolyline& polyline = *m_document.GetDrawPolyline();
    const long typed = std::strtol(text.c_str(), nullptr, 10);
    // Beyond the limit any count is as wrong as the next; the polyline says so.
    const int count = typed <= 0 ? polyline.GetArcSegmentCount()
                                 : static_cast<int>(std::min<long>(typed, kMaxArcSegments + 1));
    std::string message;
    if (!polyline.DeleteCurrentPoint(count, &message)) {
        if (!message.empty())
            ShowMessage(message);
        return;
    }
    m_document.SetEditStep(kDrawSectionArcThrough);
    m_document.UpdatePrompt();
    RefreshCursor();
}

// The moving vertex goes and the document takes the rest as its section;
// when it refuses, the moving vertex comes back and drawing goes on.
bool CTeskraViewInput::CloseBoundary()
{
    CEnt_DrawPolyline& polyline = *m_document.GetDrawPolyline();
    if (polyline.GetVertexCount() <= 3)
        return false;
    CPolyVertex moving;
    polyline.GetVertex(moving, polyline.GetLastIndex());
    polyline.DeleteVertex(polyline.GetLastIndex());
    if (m_document.AddOpeningSection())
        return true;
    polyline.AppendVertex(moving);
    return false;
}

void CTeskraViewInput::OnCloseBoundary()
{
    if (m_main_frame == nullptr)
        return;
    m_main_frame->SetPromptText("c");
    OnInputEvent(kInputDone, 0, 0, 0);
    m_main_frame->SetPromptText({});
}

void CTeskraViewInput::OnArc()
{
    CEnt_DrawPolyline& polyline = *m_document.GetDrawPolyline();
    if (m_document.GetEditMode() != kEditModeDrawSection || m_document.GetEditStep() != kDrawSectionPlacePoint ||
        polyline.GetVertexCount() <= 1)
        return;
    polyline.DuplicateLastPoint();
    m_document.SetEditStep(kDrawSectionArcSegments);
    m_document.UpdatePrompt();
    GetDatabase().ClearSnapPoint();
    GetDatabase().ClearSnapCandidates();
    m_document.UpdateAllViewsAndSideBar();
}

void CTeskraViewInput::OnDrawUndo()
{
    CEnt_DrawPolyline& polyline = *m_document.GetDrawPolyline();
    if (!polyline.CanUndoPoint())
        return;
    m_document.SetEditStep(polyline.UndoLastPoint());
    m_document.UpdatePrompt();
    GetDatabase().ClearSnapPoint();
    GetDatabase().ClearSnapCandidates();
    RefreshCursor();
    m_document.UpdateAllViewsAndSideBar();
}

void CTeskraViewInput::OnCoordinateTable()
{
    if (!m_coordinate_table)
        return;
    if (m_document.GetEditMode() != kEditModeDrawSection) {
        EditSectionCoordinates();
        return;
    }
    CEnt_DrawPolyline& polyline = *m_document.GetDrawPolyline();
    std::vector<CPoint2D> points;
    for (int i = 0; i < polyline.GetLastIndex(); ++i)
        points.push_back(polyline.GetVertexPoint(i));
    const std::optional<std::vector<CPoint2D>> rows = m_coordinate_table(points);
    if (!rows)
        return;
    polyline.ResetDrawing();
    polyline.StartDrawing();
    for (const CPoint2D& row : *rows)
        polyline.AddPoint(row);
    m_document.SetEditStep(kDrawSectionPlacePoint);
    UpdateViews();
    if (rows->size() > 2 && IsSamePoint2D(rows->front(), rows->back()) && CloseBoundary()) {
        ZoomExtents(true);
        return;
    }
    GetDatabase().ClearSnapPoint();
    GetDatabase().ClearSnapCandidates();
    m_document.UpdatePrompt();
    RefreshCursor();
    UpdateViews();
}

// Outside drawing the table edits the section there is: its vertices in
// order, the first not repeated at the end. Rows the document does not take
// (the user keeps the outline, or the section is refused) come back in the
// table for the correction rather than being lost; Cancel ends it.
void CTeskraViewInput::EditSectionCoordinates()
{
    if (!m_document.HasOpeningSection())
        return;
    EndInteractiveCommand();
    const COpeningSectionEntity& section = *m_document.GetOpeningSection();
    std::vector<CPoint2D> points;
    for (int i = 0; i < section.GetVertexCount(); ++i)
        points.push_back(section.GetVertexPoint(i));
    std::vector<CPoint2D> shown = points;
    while (std::optional<std::vector<CPoint2D>> rows = m_coordinate_table(shown)) {
        if (*rows == points)
            return;
        if (m_document.SetOpeningSectionPoints(*rows)) {
            ZoomExtents(true);
            return;
        }
        shown = std::move(*rows);
    }
}
