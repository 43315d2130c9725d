/*
 * Drags the ends of the measuring line, the visibility-limits line and spot bolts, and chooses the
 * cursor for a pane at rest. A press that hits an end stores which one in the document's edit step
 * and takes the capture; moves then shift that end, and the release clears the step. Records that
 * belong to no such drag go on to OnMouseRotate. A bolt's tip is dragged through the same code as
 * a line's end, while its collar is kept on the opening's surface.
 */
#include "document/scene/measure_line_entity.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "drawing/pick3d.h"
#include "drawing/view_services.h"
#include "foundation/geometry/line_intersection3d.h"
#include "foundation/settings/field_stress_names.h"
#include "render3d/gl_project.h"
#include "view3d/pane_interaction.h"
#include "view3d/wedge_view_renderer.h"
#include "widgets/input_events.h"
#include "widgets/mouse_action.h"

namespace {

constexpr int kPickModeMeasure = 111;
// A hit test returns the same values that the edit step stores, so its result can be set as the
// step directly.
constexpr int kStepNone = 0;
constexpr int kStepStart = 34;
constexpr int kStepEnd = 35;

CPixelPoint PointOf(const CMouseAction& action)
{
    return {action.GetPoint().x(), action.GetPoint().y()};
}

// An entity without a single wedge counts as none.
bool HasWedges(const CTeskraDoc* document)
{
    return document != nullptr && document->GetWedges() != nullptr && document->GetWedges()->GetLastWedgeIndex() >= 0;
}

}  // namespace

// Finds the point of the line of sight closest to the line and checks whether an end coincides
// with it on screen. The start is tested first and wins when both ends are within reach.
int CPaneInteraction::HitTestLineEnds(const CPixelPoint& point, const CEnt_MeasureLine* line, bool grab)
{
    // This may be null: WithPaneScene does not run the work then, and the result stays 0.
    CEnt_Wedges* wedges = Document() != nullptr ? Document()->GetWedges() : nullptr;
    int step = kStepNone;
    WithPaneScene([&](const CPixelRect& client) {
        if (line == nullptr) {
            step = wedges->GrabSpotBoltEnd(client, point, grab);
            return;
        }
        const std::optional<CPickRay> ray = GLGetPickRay(point, client);
        CPoint3D on_ray;
        if (!ray || !ClosestPointsOfLines3D(line->GetStart(), line->GetEnd(), ray->near_point, ray->far_point,
                                            nullptr, &on_ray, nullptr, nullptr, 0.0))
            return;
        if (GLPointsCoincideOnScreen(line->GetStart(), on_ray, client))
            step = kStepStart;
        else if (GLPointsCoincideOnScreen(line->GetEnd(), on_ray, client))
            step = kStepEnd;
    });
    return step;
}

// In the top pane a current end of (1, 2, 3) and a point of (7, 9, 8) give (7, 2, 8): the cursor
// sets x and z, and the end keeps its y. A perspective pane takes the point as it is.
CPoint3D CPaneInteraction::ConstrainToViewPlane(const CPoint3D& current, const CPoint3D& point) const
{
    CPoint3D result = point;
    switch (m_renderer.GetCamera().GetProjectionCode()) {
    case kProjectionTop: result.y = current.y; break;
    case kProjectionFront: result.z = current.z; break;
    case kProjectionSide: result.x = current.x; break;
    default: break;
    }
    // This comes after the projection's own rule, so that z = 0 also wins in the front pane, which
    // has just restored the old z.
    const CTeskraDoc* document = Document();
    if (document != nullptr && document->GetEditMode() == kMode3DVisibilityLimits)
        result.z = 0.0;
    return result;
}

// The nearest vertex under the cursor is taken as it is in the perspective
// pane; an orthographic pane keeps the end's depth, so the vertex's label
// goes with the end only when the vertex lies at that depth. Away from any
// vertex the end follows the line of sight: its point nearest the vertex in
// perspective, the near point kept at the end's depth otherwise.
std::optional<std::pair<CPoint3D, std::string>> CPaneInteraction::SnapLineEnd(const CPixelPoint& point,
                                                                             const CPoint3D& current)
{
    CTeskraDoc* document = Document();
    std::optional<std::pair<CPoint3D, std::string>> result;
    WithPaneScene([&](const CPixelRect& client) {
        const std::optional<CPickRay> ray = GLGetPickRay(point, client);
        if (!ray)
            return;
        const CPick3D pick(ray->near_point, ray->far_point, &m_view, kPickModeMeasure,
                           document->GetDatabase().GetDataTipMode());
        const std::optional<CVertexSnap> snap = document->GetWedges()->SnapToNearestVertex(pick);
        if (!snap)
            return;
        const bool perspective = IsPerspective();
        if (GLPointsCoincideOnScreen(snap->snapped, snap->vertex, client)) {
            const CPoint3D at = perspective ? snap->vertex : ConstrainToViewPlane(current, snap->vertex);
            // The comparison is with the constrained point. In the front pane an end at z = 0 over
            // a vertex at z = 2 lands at z = 0 and gets no label.
            result.emplace(at, at == snap->vertex ? snap->kind : std::string());
        } else {
            // In an orthographic pane the ray runs along the viewing direction, so its near point
            // already has the right coordinates in the plane; only the depth must be put back.
            result.emplace(perspective ? snap->snapped : ConstrainToViewPlane(current, ray->near_point),
                           std::string());
        }
    });
    return result;
}

void CPaneInteraction::OnMouseDragLine(const CMouseAction& action, CEnt_MeasureLine& line)
{
    CTeskraDoc* document = Document();
    if (document == nullptr)
        return;
    const CPixelPoint point = PointOf(action);
    const int step = document->GetEditStep();
    // The step alone is not enough: if the capture is gone, moves no longer shift the end and go
    // to OnMouseRotate.
    const bool dragging = step != kStepNone && m_view.HasCapture();
    // In the bolt mode the line stands for the bolt being moved, so each change to an end must be
    // passed on to the bolt as well.
    const bool moving_bolt = document->GetEditMode() == kMode3DMoveSpotBolts;
    switch (action.GetCode()) {
    case kInputLeftDown:
        if (HasWedges(document)) {
            // Ends are tried before anything else, so a press on one does not turn the view.
            if (const int grabbed = HitTestLineEnds(point, &line); grabbed != kStepNone) {
                m_view.SetCapture();
                m_view.SetCursorShape(kCursorSizeAll);
                document->SetEditStep(grabbed);
                return;
            }
        }
        break;
    case kInputMouseMove:
        if (dragging) {
            const CPoint3D current = step == kStepStart ? line.GetStart() : line.GetEnd();
            // With no snap the end stays put, but the record is still used up: the view must not
            // turn while an end is held.
            if (const auto end = SnapLineEnd(point, current)) {
                CEnt_Wedges* wedges = document->GetWedges();
                if (step == kStepStart) {
                    line.SetStart(end->first, end->second);
                    if (moving_bolt)
                        wedges->MoveSpotBoltCollar(end->first);
                } else {
                    line.SetEnd(end->first, end->second);
                    if (moving_bolt)
                        wedges->MoveSpotBoltTip(end->first);
                }
                m_view.Invalidate(false);
            }
            return;
        }
        break;
    case kInputLeftUp:
        if (dragging) {
            document->SetEditStep(kStepNone);
            m_view.SetCursorShape(kCursorArrow);
            m_view.ReleaseCapture();
            RedrawAll();
            return;
        }
        break;
    default: break;
    }
    OnMouseRotate(action);
}

void CPaneInteraction::OnMouseMoveSpotBolts(const CMouseAction& action)
{
    CTeskraDoc* document = Document();
    if (document == nullptr)
        return;
    CEnt_Wedges* wedges = document->GetWedges();
    const int code = action.GetCode();
    const int step = document->GetEditStep();
    // The moving bolt's line is part of the condition because the branches below use that line
    // without a further check.
    const bool dragging = step != kStepNone && m_view.HasCapture() && wedges != nullptr &&
                          wedges->GetMovingSpotBoltLine() != nullptr;
    if (code == kInputCancel || code == kInputDone) {
        if (wedges != nullptr)
            wedges->ClearMovingSpotBolt();
        // Every bolt dropped is a step of its own already; one still held
        // stays where it was moved to.
        if (document->SettleDirectChange())
            document->Compute();
        document->CancelAllModes();
        return;
    }
    const CPixelPoint point = PointOf(action);
    if (code == kInputLeftDown && HasWedges(document)) {
        // Passing no line makes the test ask the spot bolts, and a hit makes that bolt the moving
        // one.
        if (const int grabbed = HitTestLineEnds(point, nullptr); grabbed != kStepNone) {
            // The bolt as it was grabbed, so a drop on the same spot is no step.
            document->HoldDirectChange(CTeskraDoc::kStepMoveSpotBolt);
            m_view.SetCapture();
            m_view.SetCursorShape(kCursorSizeAll);
            document->SetEditStep(grabbed);
            return;
        }
    } else if (code == kInputMouseMove && dragging) {
        CEnt_MeasureLine& line = wedges->GetMovingBoltLine();
        // The tip snaps like the end of any line. The collar is handled here instead, because it
        // must stay on the opening.
        if (step == kStepEnd) {
            OnMouseDragLine(action, line);
            return;
        }
        // The collar slides on the opening's surface.
        std::optional<CPoint3D> collar;
        WithPaneScene([&](const CPixelRect& client) {
            if (const std::optional<CPickRay> ray = GLGetPickRay(point, client)) {
                CPick3D pick(ray->near_point, ray->far_point, &m_view, kPickModeMeasure,
                             document->GetDatabase().GetDataTipMode());
                collar = wedges->PickOpeningPoint(pick);
            }
        });
        // Where the line of sight misses the opening the collar stays at its last point. Line and
        // bolt are always set together.
        if (collar) {
            line.SetStart(*collar, "");
            wedges->MoveSpotBoltCollar(*collar);
            m_view.Invalidate(false);
        }
        return;
    } else if (code == kInputLeftUp && dragging) {
        // For the tip this already clears the step and releases the capture. The same calls below
        // are needed for the collar, which does not pass through OnMouseDragLine.
        if (step == kStepEnd)
            OnMouseDragLine(action, wedges->GetMovingBoltLine());
        // The bolt dropped is a step of its own: a mode ended by another
        // command before Done must not leave the move to that command's step.
        if (document->SettleDirectChange())
            document->Compute();
        document->SetEditStep(kStepNone);
        m_view.SetCursorShape(kCursorArrow);
        m_view.ReleaseCapture();
        document->UpdateAllViewsAndSideBar();
        RedrawAll();
        return;
    }
    // Between drags the view turns as in the rotate mode.
    OnMouseRotate(action);
}

// Over a wedge the cursor says it can be dragged, unless the data tips of
// stress contours are what the engineer is reading there.
int CPaneInteraction::RotateCursor(const CPixelPoint& point)
{
    CTeskraDoc* document = Document();
    if (PickWedgeAt(point) == -1)
        return kCursorArrow;
    const CFieldStressSettings& stress = document->GetFieldStressSettings();
    // Any one of these is enough: data tips off, no field stress shown, or no contour data chosen.
    // Otherwise the arrow is kept over the wedge.
    const bool draggable = document->GetDatabase().GetDataTipMode() == kDataTipNone || !stress.IsFieldStressOn() ||
                           stress.GetContourDataType() == kContourDataNone;
    return draggable ? kCursorSizeNs : kCursorArrow;
}

int CPaneInteraction::GetHoverCursor(const CPixelPoint& point)
{
    const CTeskraDoc* document = Document();
    if (document == nullptr || m_renderer.IsPaneEmpty())
        return kCursorArrow;
    switch (document->GetEditMode()) {
    case kMode3DRotate: return RotateCursor(point);
    case kMode3DMeasure:
    case kMode3DVisibilityLimits:
    case kMode3DMoveSpotBolts:
        // While an end is held the cursor stays the same without another hit test, even if the
        // pointer has left the end.
        if (document->GetEditStep() != kStepNone)
            return kCursorSizeAll;
        // Hovering must not change which bolt is moving, hence no grab. In the bolt mode
        // GetModeLine gives null, so the bolts' ends are tested.
        return HitTestLineEnds(point, GetModeLine(), false) != kStepNone ? kCursorSizeAll : kCursorArrow;
    case kMode3DPan: return kCursorPan3D;
    default: return kCursorArrow;
    }
}
