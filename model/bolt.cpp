/*
 * Draws a single rock bolt in the 2D and 3D views. Both routines take their colours from one
 * place, so a missing property shows the same in each. The 2D routine widens its pens through the
 * viewport and lets a selected bolt hide its grouted part, while the 3D one sets a material colour
 * and line width before each line and keeps the grouted part visible. The painting order matters
 * in 2D, where later strokes cover earlier ones.
 */
#include "model/bolt.h"

#include "drawing/view_transform.h"
#include "model/bolt_property.h"
#include "platform/drawing_surface.h"
#include "render3d/frame3d.h"
#include "render3d/gl_draw.h"

namespace
{

constexpr COLORREF kBondedGrey = MakeColour(128, 128, 128);
constexpr COLORREF kPureRed = MakeColour(255, 0, 0);
constexpr COLORREF kWhite = MakeColour(255, 255, 255);

COLORREF PropertyColour(const CBoltProperty* property)
{
    return property ? property->GetColour() : kBoltColourWithoutProperty;
}

void StrokeLine(CDrawingSurface& dc, const CViewTransform& viewport, const CPenDesc& pen, const CPoint2D& a,
                const CPoint2D& b)
{
    // The pen stays selected until this function returns, so each stroke is drawn with its own
    // pen.
    CPenSelection selection(dc, pen);
    viewport.DrawLineOn(dc, a, b);
}

CPoint3D Mapped(const CFrame3D* frame, const CPoint3D& point)
{
    return frame ? frame->MapPoint(point) : point;
}

} // namespace

void CBolt::SetKind(int kind)
{
    if (kind == kBoltKindPerimeter || kind == kBoltKindEndGrid)
        m_kind = kind;
}

void CBolt::Draw(CDrawingSurface& dc, const CViewTransform& viewport, const CBoltProperty* property) const
{
    DrawBolt2D(dc, viewport, property, m_selected, m_collar, m_tip);
}

void DrawBolt2D(CDrawingSurface& dc, const CViewTransform& viewport, const CBoltProperty* property,
                bool selected, const CPoint2D& collar, const CPoint2D& tip)
{
    if (selected) {
        StrokeLine(dc, viewport, {kPenSolid, viewport.ScaleToDevice(&dc, 2), viewport.MapColor(kWhite)}, collar,
                   tip);
        StrokeLine(dc, viewport, {kPenDot, viewport.ScaleToDevice(&dc, 1), viewport.MapColor(kPureRed)}, collar,
                   tip);
        // Returning here means a selected bolt never consults its property in 2D.
        return;
    }
    CPoint2D bonded;
    // The grey goes first and is wider, 5 against 2 before scaling, so it still shows on both
    // sides of the bolt line drawn over it.
    if (property && property->GetBondedPoint2D(collar, tip, bonded))
        StrokeLine(dc, viewport, {kPenSolid, viewport.ScaleToDevice(&dc, 5), kBondedGrey}, bonded, tip);
    StrokeLine(dc, viewport,
               {kPenSolid, viewport.ScaleToDevice(&dc, 2), viewport.MapColor(PropertyColour(property))}, collar,
               tip);
}

void DrawBolt3D(const CFrame3D* frame, const CViewTransform* viewport, const CPoint3D& collar,
                const CPoint3D& tip, const CBoltProperty* property, bool selected)
{
    const COLORREF colour = selected ? kPureRed : PropertyColour(property);
    GLSetMaterialColor(viewport ? viewport->MapColor(colour) : colour, 1.0);
    {
        // The inner block ends this width object's life before the one for the grouted part is
        // created.
        CGLLineWidth width(selected ? 1.0f : 2.0f);
        GLDrawLine(Mapped(frame, collar), Mapped(frame, tip));
    }
    CPoint3D bonded;
    if (!property || !property->GetBondedPoint3D(collar, tip, bonded))
        return;
    GLSetMaterialColor(kBondedGrey, 1.0);
    CGLLineWidth width(6.0f);
    GLDrawLine(Mapped(frame, bonded), Mapped(frame, tip));
}
