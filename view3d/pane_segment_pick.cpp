/*
 * Turns mouse input into a selection of segments while that mode is in force. Presses and drags
 * feed the rubber band kept by the overlay transform, and the release hands its last rectangle to
 * the pick, which runs within the pane's scene. GetRubberBand reads the same band state while the
 * drag lasts. Both ways of finishing route the properties command and then switch to the rotate
 * mode.
 */
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "drawing/view_transform.h"
#include "view3d/pane_commands.h"
#include "view3d/pane_interaction.h"
#include "view3d/wedge_view_renderer.h"
#include "widgets/input_events.h"
#include "widgets/mouse_action.h"

// Done opens the dialog on what is selected and ends the picking; Done
// with "*" selects every segment first. A press and drag pulls a band; its
// release selects what lies inside (a click: what lies under the point).
void CPaneInteraction::OnMousePickSegments(const CMouseAction& action)
{
    CTeskraDoc* document = Document();
    CViewTransform* band = m_renderer.GetOverlayTransform();
    if (document == nullptr)
        return;
    const int x = action.GetPoint().x(), y = action.GetPoint().y();
    switch (action.GetCode()) {
    case kInputDone:
        // The command is routed while the picking mode is still in force; the mode changes only
        // after the call returns.
        m_window.RouteCommand(kCommandSegmentProperties);
        document->SetEditMode(kMode3DRotate);
        return;
    case kInputDoneAll: SelectAllSegments(); return;
    case kInputLeftDown:
    case kInputMouseMove:
        // A move counts only with the left button held, so plain hovering neither tracks the band
        // nor repaints.
        if (band != nullptr && (action.GetCode() == kInputLeftDown || action.HasKeyFlags(MK_LBUTTON))) {
            band->TrackRubberBand(action.GetCode(), nullptr, &m_view, x, y);
            if (band->IsRubberBanding())
                m_view.Invalidate(false);
        }
        return;
    case kInputLeftUp:
        if (band != nullptr) {
            const CPixelRect rectangle = band->TrackRubberBand(kInputLeftUp, nullptr, &m_view, x, y);
            // The band returns kNoRubberBand when there is nothing to select with, and the
            // selection then stays as it was.
            if (rectangle != kNoRubberBand)
                SelectSegmentsInRect({rectangle.left, rectangle.top}, {rectangle.right, rectangle.bottom});
        }
        return;
    default: return;
    }
}

void CPaneInteraction::SelectSegmentsInRect(const CPixelPoint& first, const CPixelPoint& second)
{
    CTeskraDoc* document = Document();
    // A drag from (50, 40) back to (10, 20) becomes the rectangle from (10, 20) to (50, 40), so
    // the direction of the drag does not matter.
    const CPixelRect rectangle = CPixelRect{first.x, first.y, second.x, second.y}.Normalized();
    if (WithPaneScene([&](const CPixelRect& client) { document->GetWedges()->PickSegments(rectangle, client); }))
        RedrawAll();
}

void CPaneInteraction::SelectAllSegments()
{
    CTeskraDoc* document = Document();
    if (document == nullptr || document->GetWedges() == nullptr)
        return;
    document->GetWedges()->SelectAllSegments(true);
    m_window.RouteCommand(kCommandSegmentProperties);
    document->SetEditMode(kMode3DRotate);
}

std::optional<CPixelRect> CPaneInteraction::GetRubberBand() const
{
    const CViewTransform* band = m_renderer.GetOverlayTransform();
    if (band == nullptr || !band->IsRubberBanding())
        return std::nullopt;
    return band->GetRubberBandRect().Normalized();
}
