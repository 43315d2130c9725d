// A wedge's trace in the support designers: where it meets the section
// plane, drawn on a 2D surface through the designer's viewport.

#include <cmath>

#include "document/scene/wedge_display.h"
#include "drawing/annotation/annotation_text_box.h"
#include "drawing/view_transform.h"
#include "foundation/colour/blend_colors.h"
#include "foundation/settings/display_options.h"
#include "platform/drawing_surface.h"

namespace {

// Designer lines are two screen pixels wide, whatever the device.
constexpr int kTracePenPixels = 2;
// The sliding direction is drawn a tenth of the scene's size long.
constexpr double kSlidingLineFraction = 0.1;
// The label's text is drawn on white, whatever the background.
constexpr COLORREF kLabelBackground = 0xFFFFFF;
// Used for both measuring and drawing the label, so the anchor means the same point of the box in
// both calls.
constexpr int kLabelAnchor = kAnchorCentreX | kAnchorCentreY;

// Drops z, since the trace lies in the x-y plane of the section.
CPoint2D PlanePoint(const CPoint3D& point) { return {point.x, point.y}; }

// The unit vector from a to b in the plane; zero when they coincide.
CPoint2D UnitFromTo(const CPoint2D& a, const CPoint2D& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    return length > 0.0 ? CPoint2D{dx / length, dy / length} : CPoint2D{0.0, 0.0};
}

// The point size travels back to the caller through the reference, because the text box needs it
// beside the font. CFontDesc::Points is given ten times that size, so 10 becomes 100.
CFontDesc LabelFont(const CDisplayOptions& options, int& point_size)
{
    CLogFont face;
    options.GetOpenGLFont(face, point_size);
    CFontDesc font = CFontDesc::Points(face.faceName, point_size * 10);
    font.weight = face.weight;
    font.italic = face.italic != 0;
    return font;
}

}  // namespace

// Draws the outline first, then the optional number label, then the optional sliding direction, so
// later parts lie over earlier ones. Line colours are blended towards the opening section's
// background by the fade percentage.
void CWedgeDisplay::DrawTrace2D(CDrawingSurface& dc, const CViewTransform& viewport, double offset_x,
                                double offset_y, COLORREF colour, const CDisplayOptions& options, bool scaled_marker,
                                double scene_size) const
{
    if (m_faces_local.empty())
        return;
    const COLORREF background = options.m_colour_background_opening_section;
    const int fade = options.m_fade_items_percent;
    const int pen_width = viewport.ScaleToDevice(&dc, kTracePenPixels);
    // The offsets are applied to a copy, so the stored outline stays in place and repeated drawing
    // does not add them up.
    std::array<CPoint2D, 3> trace = m_result.section_outline;
    for (CPoint2D& point : trace) {
        point.x += offset_x;
        point.y += offset_y;
    }
    {
        // The enclosing block ends this pen's selection before the label is drawn and before the
        // second pen is selected.
        const CPenSelection pen(dc, CPenDesc{kPenSolid, pen_width, viewport.MapColor(BlendColors(colour, background, fade))});
        dc.MoveTo(viewport.WorldToScreen(trace[0]).x, viewport.WorldToScreen(trace[0]).y);
        for (const CPoint2D& point : {trace[1], trace[2]})
            dc.LineTo(viewport.WorldToScreen(point).x, viewport.WorldToScreen(point).y);
        // An end wedge is closed to a triangle; any other wedge keeps an open trace of two
        // segments, from corner 0 over 1 to 2.
        if (m_end_wedge)
            dc.LineTo(viewport.WorldToScreen(trace[0]).x, viewport.WorldToScreen(trace[0]).y);
    }

    const CWedgePointSet& set = m_result.GetPointSet(false);
    const CPoint3D& apex = set.points[CWedgePointSet::kApex];
    const CPoint3D& centroid = set.points[CWedgePointSet::kCentroid];
    if (options.m_numbers_beside_wedges != 0) {
        std::string text = std::to_string(m_number);
        if (scaled_marker && IsScaled())
            text += "s";
        // The corners of an end wedge already contain the offsets, but the apex comes from the
        // stored result and needs them added. Corners (0,0), (3,0) and (0,3) put the label at
        // (1,1).
        CPoint2D anchor = m_end_wedge ? CPoint2D{(trace[0].x + trace[1].x + trace[2].x) / 3.0,
                                                 (trace[0].y + trace[1].y + trace[2].y) / 3.0}
                                      : CPoint2D{apex.x + offset_x, apex.y + offset_y};
        // The label stands off the trace by its own smaller side, away from
        // the wedge's body.
        CViewTransform fixed = viewport;
        // The fixed symbol size is set on a copy, which leaves the caller's viewport unchanged for
        // the lines.
        fixed.SetFixedSymbolSize(true);
        int point_size = 10;
        const CFontDesc font = LabelFont(options, point_size);
        CAnnotationTextBox box;
        box.SetFont(point_size, font);
        CPixelRect measured;
        if (box.DrawText(dc, fixed, text, anchor.x, anchor.y, 0, measured, kLabelAnchor)) {
            // For a measured box of 30 by 12 pixels, the shift is the world length of 12 pixels at
            // the current scale.
            const double shift = fixed.PixelsToWorld(std::min(measured.Width(), measured.Height()));
            // The direction runs from centroid to apex. If either is unset, or both coincide in
            // the plane, it is zero and the label stays on its anchor.
            const CPoint2D direction =
                !apex.IsUnset() && !centroid.IsUnset() ? UnitFromTo(PlanePoint(centroid), PlanePoint(apex)) : CPoint2D{};
            anchor.x += direction.x * shift;
            anchor.y += direction.y * shift;
            // Grayscale takes precedence over fading. The text is not blended like the lines: it
            // keeps the full colour until the fade reaches 100 percent, then takes the background
            // colour.
            const COLORREF text_colour = options.IsGrayscale() ? 0x000000 : fade == 100 ? background : colour;
            box.Draw(dc, fixed, text, anchor.x, anchor.y, 0, text_colour, kLabelBackground, kLabelAnchor);
        }
    }

    const CPoint3D& sliding = set.points[CWedgePointSet::kSlidingDirection];
    if (options.m_sliding_vector != 0 && !sliding.IsUnset() && !m_arrow_anchor.IsUnset()) {
        const CPoint2D start = PlanePoint(m_arrow_anchor);
        // The direction is normalised after z is dropped, so a slanted one is still drawn at full
        // length: 2 units in a scene of size 20. One running purely along z gives a line of no
        // length.
        const CPoint2D unit = UnitFromTo({0.0, 0.0}, PlanePoint(sliding));
        const double length = kSlidingLineFraction * scene_size;
        const COLORREF arrow = BlendColors(options.m_colour_displacement_arrows, background, fade);
        const CPenSelection pen(dc, CPenDesc{kPenSolid, pen_width, viewport.MapColor(arrow)});
        viewport.DrawLineOn(dc, start, {start.x + unit.x * length, start.y + unit.y * length});
    }
}
