// Editing the vertices of the opening section: adding them on the outline
// (mode 19), deleting selected ones (mode 20) and moving selected ones to a
// point, by relative coordinates or by distance and angle (modes 21-23).

#include <cmath>
#include <cstdio>
#include <numbers>

#include "document/edit_modes.h"
#include "document/teskra_doc.h"
#include "drawing/entity_codes.h"
#include "drawing/typed_coordinates.h"
#include "drawing/vtr_database.h"
#include "foundation/geometry/tolerance.h"
#include "foundation/settings/decimal_places.h"
#include "model/model_limits.h"
#include "model/opening_section_entity.h"
#include "views/teskra_view_input.h"

namespace {

constexpr const char* kMoveRefused = "Cannot move vertice(s) due to the following reason:\n  - ";

bool AnyVertexSelected(const CVTRDatabase& database)
{
    return database.CountSelectedVertices(kAnyDrawLevel, kAnyType, kAnyGroup) > 0;
}

}  // namespace

// -- Adding vertices (mode 19)

bool CTeskraViewInput::OnAddVerticesInput(int code, int /*key_flags*/, int x, int y)
{
    COpeningSectionEntity& section = *m_document.GetOpeningSection();
    switch (code) {
    case kInputMouseMove:
        TrackSectionHandle(m_viewport.ScreenToWorld(x, y));
        ShowStatusPoint(section.GetTrackedPoint());
        return true;
    case kInputLeftDown:
        TrackSectionHandle(m_viewport.ScreenToWorld(x, y));
        InsertVertexAtHandle();
        return true;
    case kInputCancel:
        FinishAddVertices();
        return true;
    case kInputDone: {
        const std::string text = GetPromptText();
        if (text.empty()) {
            FinishAddVertices();
            return true;
        }
        double px = 0.0;
        double py = 0.0;
        if (!ParseTypedCoordinates(text, px, py)) {
            ShowMessage(std::string(kAbsoluteCoordinatesMessage));
            return true;
        }
        TrackSectionHandle({px, py});
        const CPoint2D handle = section.GetTrackedPoint();
        if (handle.IsUnset() || !m_viewport.IsNearScreen({px, py}, handle)) {
            char message[160];
            std::snprintf(message, sizeof message, "The point (%g, %g) is not on the opening section", px, py);
            ShowMessage(message);
            return true;
        }
        InsertVertexAtHandle();
        return true;
    }
    default:
        return false;
    }
}

// The handle goes to the outline point nearest the point; grid snapping
// would pull it off the outline.
void CTeskraViewInput::TrackSectionHandle(const CPoint2D& point)
{
    CVTRDatabase& database = GetDatabase();
    const int snap_mode = database.GetSnapMode();
    database.SetSnapMode(kSnapModeOff);
    m_document.GetOpeningSection()->TrackPoint(point, database, m_viewport, 0);
    database.SetSnapMode(snap_mode);
    UpdateViews();
}

bool CTeskraViewInput::InsertVertexAtHandle()
{
    COpeningSectionEntity& section = *m_document.GetOpeningSection();
    const CPoint2D handle = section.GetTrackedPoint();
    if (handle.IsUnset())
        return false;
    // A vertex on top of one that is there already adds nothing but a
    // corner of zero length.
    for (int i = 0; i < section.GetVertexCount(); ++i) {
        if (IsSamePoint2D(section.GetVertexPoint(i), handle))
            return false;
    }
    if (!FitsInRoom(kSectionVertexLimit, section.GetVertexCount(), 1)) {
        ShowMessage(RoomMessage(kSectionVertexLimit, section.GetVertexCount()));
        return false;
    }
    if (!m_document.InsertSectionVertex(handle))
        return false;
    m_vertices_added = true;
    UpdateViews();
    return true;
}

// A step the model's file has no room for leaves the section as the
// command found it, and the command ends as without a vertex added.
void CTeskraViewInput::FinishAddVertices()
{
    if (!m_vertices_added || !m_document.RecordSectionChange("Add Vertex"))
        EndInteractiveCommand();
    m_vertices_added = false;
}

// -- Selecting vertices by a window (steps 5 of modes 20-23)

bool CTeskraViewInput::SelectVerticesInWindow(int code, int key_flags, int x, int y)
{
    if (code != kInputLeftDown && code != kInputMouseMove && code != kInputLeftUp)
        return false;
    const std::optional<CPickWindow> window = TrackPickWindow(code, key_flags, x, y);
    if (!window)
        return true;
    const int window_mode = m_vertex_select.GetWindowMode();
    const int message = m_vertex_select.GetMessage();
    if (window->click && (message == kSelectSegments || message == kSelectState))
        m_vertex_select.SetWindowMode(kWindowCrossing);
    m_vertex_select.SetWindow(window->first.x, window->first.y, window->second.x, window->second.y);
    if (GetDatabase().ExecuteSelectCommand(&m_vertex_select))
        UpdateViews();
    m_vertex_select.SetWindowMode(window_mode);
    return true;
}

// -- Deleting vertices (mode 20)

bool CTeskraViewInput::OnDeleteVerticesInput(int code, int key_flags, int x, int y)
{
    if (code == kInputDone) {
        // Nothing selected is nothing to delete, and no undo step.
        if (AnyVertexSelected(GetDatabase()))
            m_document.DeleteSelectedVertices();
        return true;
    }
    const bool used = SelectVerticesInWindow(code, key_flags, x, y);
    if (code == kInputMouseMove)
        ShowStatusPoint(m_viewport.ScreenToWorld(x, y));
    return used;
}

// -- Moving vertices (modes 21-23)

bool CTeskraViewInput::OnMoveVerticesInput(int code, int key_flags, int x, int y)
{
    const int step = m_document.GetEditStep();
    if (code == kInputCancel) {
        // The main frame ends the command once the section is as it was.
        m_document.RestoreSupportEntities();
        return false;
    }
    if (code == kInputDone) {
        if (step != kVertexStepSelect)
            return OnMoveText(GetPromptText());
        if (!AnyVertexSelected(GetDatabase()))
            return true;
        m_document.BeginVertexMove(GetCursorWorldPoint());
        m_document.SetEditStep(kVertexStepFromPoint);
        RefreshCursor();
        m_document.UpdatePrompt();
        return true;
    }
    if (code == kInputMouseMove && GetDatabase().GetOption(kOptionObjectSnap))
        m_view.RequestHover();
    if (step == kVertexStepSelect) {
        const bool used = SelectVerticesInWindow(code, key_flags, x, y);
        if (code == kInputMouseMove)
            ShowStatusPoint(m_viewport.ScreenToWorld(x, y));
        return used;
    }
    if (code != kInputMouseMove && code != kInputLeftDown)
        return false;
    const CPoint2D point = GetSnappedPoint(x, y);
    ShowStatusPoint(point);
    if (step == kVertexStepFromPoint) {
        if (code == kInputLeftDown) {
            m_document.BeginVertexMove(point);
            m_document.SetEditStep(kVertexStepToPoint);
            RefreshCursor();
            m_document.UpdatePrompt();
        }
        UpdateViews();
        return true;
    }
    if (step != kVertexStepToPoint)
        return false;
    m_document.MoveSelectedVerticesTo(point);
    m_view.Invalidate(false);
    if (code == kInputLeftDown)
        CommitMove();
    return true;
}

// Typed in steps 9 and 10: mode 21 takes every form, mode 22 offsets from
// the base point and mode 23 a distance and an angle from it.
bool CTeskraViewInput::OnMoveText(const std::string& text)
{
    if (text.empty())
        return false;
    const int mode = m_document.GetEditMode();
    const bool any_form = mode == kEditModeMoveVerticesTo;
    double a = 0.0;
    double b = 0.0;
    ETypedCoordinateKind kind = ETypedCoordinateKind::kAbsolute;
    const bool read = any_form ? ParseTypedCoordinates(text, a, b, &kind)
                               : text.find('@') == std::string::npos && ParseTypedCoordinates(text, a, b, &kind);
    if (!read) {
        ShowMessage(std::string(any_form ? kAnyCoordinatesMessage : kAbsoluteCoordinatesMessage));
        return true;
    }
    if (mode == kEditModeMoveVerticesRelative)
        kind = ETypedCoordinateKind::kRelative;
    else if (mode == kEditModeMoveVerticesDistanceAngle)
        kind = ETypedCoordinateKind::kDistanceAngle;

    const CPoint2D base = m_document.GetMoveBasePoint();
    if (kind == ETypedCoordinateKind::kAbsolute && m_document.GetEditStep() == kVertexStepFromPoint) {
        m_document.BeginVertexMove({a, b});
        m_document.SetEditStep(kVertexStepToPoint);
        m_document.UpdatePrompt();
        UpdateViews();
        return true;
    }
    CPoint2D target{a, b};
    if (kind == ETypedCoordinateKind::kRelative) {
        target = {base.x + a, base.y + b};
    } else if (kind == ETypedCoordinateKind::kDistanceAngle) {
        const double radians = b * std::numbers::pi / 180.0;
        target = {base.x + a * std::cos(radians), base.y + a * std::sin(radians)};
    }
    m_document.MoveSelectedVerticesTo(target);
    CommitMove();
    return true;
}

// A section that is no section stays where the user can move it on; a move
// the model's file has no room for is back where it began, and ends.
void CTeskraViewInput::CommitMove()
{
    std::string reason;
    if (m_document.CommitVertexMove(reason))
        return;
    if (reason.empty()) {
        EndInteractiveCommand();
        return;
    }
    ShowMessage(kMoveRefused + reason);
    UpdateViews();
}

std::string CTeskraViewInput::GetMoveMeasurement() const
{
    const CDecimalPlaces& decimals = m_document.GetDisplayOptions().m_decimal_places;
    const CPoint2D base = m_document.GetMoveBasePoint();
    const CPoint2D last = m_document.GetMoveLastApplied();
    const double dx = last.x - base.x;
    const double dy = last.y - base.y;
    switch (m_document.GetEditMode()) {
    case kEditModeMoveVerticesTo:
        return "x = " + decimals.FormatValue(kQuantityCoordinates, last.x) + " , y = " +
               decimals.FormatValue(kQuantityCoordinates, last.y);
    case kEditModeMoveVerticesRelative:
        return "dx = " + decimals.FormatValue(kQuantityCoordinates, dx) + " , dy = " +
               decimals.FormatValue(kQuantityCoordinates, dy);
    case kEditModeMoveVerticesDistanceAngle:
        return "dist = " + decimals.FormatValue(kQuantityLength, std::hypot(dx, dy)) + " ,  angle = " +
               decimals.FormatValue(kQuantityAngle, std::atan2(dy, dx) * 180.0 / std::numbers::pi);
    default:
        return {};
    }
}
