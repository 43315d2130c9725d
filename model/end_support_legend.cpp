/*
 * Lays out a corner legend for the support on the tunnel ends, draws it and answers clicks on it.
 * Draw and HitTest both go through DrawLegend, one with drawing on and the other collecting
 * rectangles, so the picture and the clickable areas come from the same arithmetic. The content is
 * read on every pass from three linked objects that the class only points to: the end pressure,
 * the end shotcrete and the property list. DrawLegend lays nothing out until all three are set.
 * GetTitle serves both the legend and the data tip.
 */
#include "model/end_support_legend.h"

#include <algorithm>

#include "drawing/view_transform.h"
#include "foundation/settings/display_options.h"
#include "foundation/units/unit_system.h"
#include "model/designer_picking.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/shotcrete_property_list.h"
#include "platform/number_text.h"

namespace
{

constexpr COLORREF kBlack = MakeColour(0, 0, 0);
constexpr COLORREF kWhite = MakeColour(255, 255, 255);
constexpr COLORREF kPureRed = MakeColour(255, 0, 0);
constexpr COLORREF kArrowGreen = MakeColour(0, 128, 0);
constexpr COLORREF kLayerWithoutProperty = MakeColour(192, 192, 192);
constexpr int kArrowCount = 6;
// The arrow in units of its length, y downwards: shaft, then the head.
constexpr double kArrowGlyph[5][2] = {{0, 0}, {0, -1}, {0.1, -0.75}, {-0.1, -0.75}, {0, -1}};

// Device pixels per millimetre, and lengths in millimetres truncated to pixels.
struct CMillimetres
{
    // At 4 pixels per millimetre, X(20) gives 80. Truncation is towards zero.
    double px = 0.0;
    double py = 0.0;
    int X(double k) const { return static_cast<int>(k * px); }
    int Y(double k) const { return static_cast<int>(k * py); }
};

const CDisplayOptions* DisplayOptionsOf(const CViewTransform& viewport)
{
    // Null when provider 0 is of another type; DrawLegend then leaves out the border.
    return dynamic_cast<const CDisplayOptions*>(viewport.GetOptionProvider(0));
}

CPixelRect TextRect(int x, int y, const CPixelSize& size)
{
    return {x, y, x + size.cx, y + size.cy};
}

} // namespace

CPixelRect GetViewportDrawRect(const CDrawingSurface* dc, const CViewTransform& viewport)
{
    // A null surface counts as not printing.
    if (dc && dc->IsPrinting())
        return viewport.GetPrintRect();
    return viewport.GetView() ? viewport.GetView()->GetClientRect() : CPixelRect{};
}

CEnt_IconEndsSupport::CEnt_IconEndsSupport()
{
    SetTypeId(kTypeEndSupportLegend);
    SetDrawLevel(kDrawLevelEndSupportLegend);
    SetExtentKind(kExtentsNone);
    SetEditable(true);
}

bool CEnt_IconEndsSupport::IsApplied() const
{
    // A missing pressure link reads as no pressure, so callers may read m_pressure once this
    // returns true.
    return m_pressure && m_pressure->IsApplied();
}

int CEnt_IconEndsSupport::LayerCount() const
{
    return m_shotcrete ? m_shotcrete->GetLayerCount() : 0;
}

std::string CEnt_IconEndsSupport::LayerName(int layer) const
{
    // m_shotcrete is used unchecked here and in LayerColour, so call them only for layers below
    // LayerCount(), which is 0 without the link.
    const CShotcreteProperty* property =
        m_properties ? m_properties->GetProperty(m_shotcrete->GetLayerProperty(layer)) : nullptr;
    return property ? property->GetName() : "(none)";
}

COLORREF CEnt_IconEndsSupport::LayerColour(int layer) const
{
    const CShotcreteProperty* property =
        m_properties ? m_properties->GetProperty(m_shotcrete->GetLayerProperty(layer)) : nullptr;
    return property ? property->GetColour() : kLayerWithoutProperty;
}

std::string CEnt_IconEndsSupport::GetTitle() const
{
    // With layers but no pressure this gives "Applied Shotcrete Layers". With neither it would be
    // the bare word "Applied", so DrawLegend and the data tip check for content before they call
    // it.
    const bool applied = IsApplied();
    const int layers = LayerCount();
    std::string title = "Applied";
    if (applied)
        title += " Pressure";
    if (applied && layers > 0)
        title += " and";
    if (layers > 0)
        title += " Shotcrete Layers";
    return title;
}

void CEnt_IconEndsSupport::DrawLegend(CDrawingSurface& dc, const CViewTransform& viewport, bool collect, bool draw,
                                      std::vector<CPixelRect>& rects) const
{
    if (viewport.GetViewId() != kViewEndSupportDesigner || !HasLinks())
        return;
    // Cleared before the check for content, so a legend with nothing to show yields no clickable
    // areas.
    if (collect)
        rects.clear();
    const bool applied = IsApplied();
    const int n = LayerCount();
    if (!applied && n == 0)
        return;
    const CPixelSize mm = viewport.MillimetresToDevicePixels(&dc, 1.0, 1.0);
    const CMillimetres u{static_cast<double>(mm.cx), static_cast<double>(mm.cy)};
    const CPixelRect area = GetViewportDrawRect(&dc, viewport);
    // All positions are measured from d, the right edge of bands and arrows, and e, the foot of
    // the arrows. The arrow row takes 9 mm above e, the bands start 10 mm above it, and the title
    // stands over the highest band.
    const int d = area.right - u.X(6);
    const int e = area.bottom + static_cast<int>(-11.0 * u.py);
    const bool selected = GetState(kStateHighlight);
    const COLORREF text_colour = viewport.MapColor(selected ? kPureRed : kBlack);

    // Fonts are selected for measuring even when nothing is drawn, so a hit test changes the
    // surface state as well.
    CSurfaceStateScope keep(dc);
    dc.SetBkMode(kBackgroundTransparent);
    dc.SetTextColor(text_colour);
    const CFontDesc label_font = CFontDesc::Points("Arial", 80);
    const CFontDesc title_font = CFontDesc::Points("Arial", 90);
    const CPenDesc outline{selected ? kPenDot : kPenSolid, viewport.ScaleToDevice(&dc, 1),
                           viewport.MapColor(selected ? kPureRed : kBlack)};

    const std::string title = GetTitle();
    std::string pressure_text;
    if (applied) {
        const CUnitSystem* units = viewport.GetUnitSystem();
        pressure_text = "Pressure: " + teskra::platform::FormatDouble(m_pressure->GetPressure(),
                                                                      teskra::platform::FloatStyle::General, -1) +
                        " " + (units ? units->GetStressLabel(kUnitFormShort) : std::string());
    }
    // Text extents depend on the selected font, so the title is measured under its own font and
    // the labels after the switch to the label font.
    dc.SelectFont(title_font);
    const CPixelSize title_size = dc.GetTextExtent(title);
    dc.SelectFont(label_font);
    std::vector<CPixelSize> layer_sizes;
    for (int k = 0; k < n; ++k)
        layer_sizes.push_back(dc.GetTextExtent(LayerName(k)));
    const CPixelSize pressure_size = applied ? dc.GetTextExtent(pressure_text) : CPixelSize{};

    const CDisplayOptions* options = DisplayOptionsOf(viewport);
    // True only with options present, which lets the fill below read them without another check.
    const bool border = options && options->m_ends_support_legend_border != 0;
    if (border) {
        // The box is as wide as the widest row. A layer or pressure row is its label, a 2 mm gap
        // and the 20 mm of band or arrows; the title stands alone.
        int width = std::max(title_size.cx, 0);
        for (const CPixelSize& size : layer_sizes)
            width = std::max(width, size.cx + u.X(2) + u.X(20));
        if (applied)
            width = std::max(width, pressure_size.cx + u.X(2) + u.X(20));
        int height = title_size.cy + u.Y(2);
        if (n > 0)
            height += n * u.Y(3) + u.Y(1);
        const int arrows = applied ? u.Y(9) : 0;
        // With 4 pixels per millimetre, two layers and a title 16 pixels high, height is 16 + 8 +
        // 24 + 4 = 52, so the top lies at e - 100, 12 pixels above the title at e - 88. The bottom
        // is e + 11 with pressure and e - 25 without it, as the arrow row is then left out of the
        // box.
        const CPixelRect box{d - width - u.X(3), e - height - u.Y(9) - u.Y(3), d + u.X(3),
                             e - u.Y(9) + arrows - 1 + u.Y(3)};
        if (draw) {
            const COLORREF fill = selected ? kWhite : options->MapColour(options->m_ends_support_legend_fill);
            CPenSelection pen(dc, outline);
            CBrushSelection brush(dc, CBrushDesc::Solid(viewport.MapColor(fill, true)));
            dc.Polygon({{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}});
        }
        if (collect)
            rects.push_back(box);
    }

    // Leaves 2 mm between the title and the highest band. The 9 mm arrow row stays reserved even
    // when no pressure is applied, so the title and bands do not shift when it is switched on.
    const int title_top = e - n * u.Y(3) - title_size.cy - u.Y(2) - u.Y(1) - u.Y(9);
    if (draw) {
        dc.SelectFont(title_font);
        dc.TextOut(d - title_size.cx, title_top, title);
        dc.SelectFont(label_font);
    }
    if (collect && !border)
        rects.push_back(TextRect(d - title_size.cx, title_top, title_size));

    for (int k = 0; k < n; ++k) {
        // Layers stack upwards in 3 mm steps: layer 0 ends 10 mm above e, layer 1 ends 13 mm above
        // it.
        const int bottom = e - u.Y(1) - u.Y(9) - k * u.Y(3);
        const int top = bottom - u.Y(3);
        const CPixelSize& size = layer_sizes[static_cast<size_t>(k)];
        const int label_x = d - u.X(20) - size.cx - u.X(2);
        // Centres the label on its band. A label taller than the band gives a negative offset and
        // sticks out on both sides, which is why the click area below takes the outer of the two
        // extents.
        const int label_y = top + (bottom - size.cy - top) / 2;
        if (draw) {
            const COLORREF fill = selected ? kWhite : LayerColour(k);
            CPenSelection pen(dc, outline);
            CBrushSelection brush(dc, CBrushDesc::Solid(viewport.MapColor(fill, true)));
            dc.Polygon({{d - u.X(20), top}, {d, top}, {d, bottom}, {d - u.X(20), bottom}});
            dc.TextOut(label_x, label_y, LayerName(k));
        }
        if (collect && !border)
            rects.push_back({label_x, std::min(top, label_y), d, std::max(bottom, label_y + size.cy)});
    }

    if (!applied)
        return;
    // The terms cancel to e, so arrows run from e up to 8 mm above it. The label is centred on the
    // same span.
    const int base = u.Y(8) - u.Y(9) + u.Y(1) + e;
    const int length = u.Y(8);
    const int label_x = d - pressure_size.cx - u.X(2) - u.X(20);
    const int label_y = (u.Y(8) - pressure_size.cy) / 2 - u.Y(9) + u.Y(1) + e;
    if (draw) {
        const COLORREF arrow_colour = viewport.MapColor(selected ? kPureRed : kArrowGreen);
        CPenSelection pen(dc, CPenDesc{kPenSolid, viewport.ScaleToDevice(&dc, 1), arrow_colour});
        CBrushSelection brush(dc, CBrushDesc::Solid(arrow_colour));
        for (int j = 0; j < kArrowCount; ++j) {
            // Steps of a fifth of the 20 mm width, 4 mm each, so the six arrows reach from the
            // right edge of the bands to the left edge. Changing kArrowCount alone would break
            // this fit.
            const int x = d - static_cast<int>(j * 0.2 * u.X(20));
            auto at = [&](int i) {
                return CPixelPoint{x + static_cast<int>(kArrowGlyph[i][0] * length),
                                   base + static_cast<int>(kArrowGlyph[i][1] * length)};
            };
            dc.MoveTo(at(0).x, at(0).y);
            dc.LineTo(at(1).x, at(1).y);
            dc.Polygon({at(2), at(3), at(4)});
        }
        dc.TextOut(label_x, label_y, pressure_text);
    }
    // With a border the whole box is already the click area. Without one, the gaps between title,
    // bands and labels do not respond.
    if (collect && !border) {
        rects.push_back({d - u.X(20), e - u.Y(9), d, e - u.Y(9) + u.Y(8)});
        rects.push_back(TextRect(label_x, label_y, pressure_size));
    }
}

void CEnt_IconEndsSupport::Draw(CDrawingSurface& dc, const CViewTransform& viewport)
{
    std::vector<CPixelRect> unused;
    DrawLegend(dc, viewport, false, true, unused);
}

bool CEnt_IconEndsSupport::HitTest(const CViewTransform* viewport, double x, double y, bool /*edge_inside*/) const
{
    // The layout needs a surface to measure text on, so without one nothing can be hit.
    if (!viewport || !viewport->GetDC())
        return false;
    std::vector<CPixelRect> rects;
    DrawLegend(*viewport->GetDC(), *viewport, true, false, rects);
    const CPixelPoint p = viewport->WorldToScreen(x, y);
    // Right and bottom edges lie outside the rectangle.
    return std::any_of(rects.begin(), rects.end(), [&](const CPixelRect& r) {
        return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
    });
}

bool CEnt_IconEndsSupport::IsPickable(CPixelPoint /*point*/, const CViewTransform* viewport, int pick_mode) const
{
    return IsPickableInDesigner(viewport, kViewEndSupportDesigner, pick_mode, m_editable);
}

void CEnt_IconEndsSupport::get_data_tip_text(double /*x*/, double /*y*/, int /*pick_mode*/,
                                             const CViewTransform* /*viewport*/, std::string& text) const
{
    // With nothing to show, the caller's text stays as it was.
    if (IsApplied() || LayerCount() > 0)
        text = GetTitle() + " on tunnel ends";
}

void CEnt_IconEndsSupport::CopyFrom(const CEntity& other)
{
    CEntity::CopyFrom(other);
    if (const auto* source = dynamic_cast<const CEnt_IconEndsSupport*>(&other)) {
        // Only the links are copied: the copy shows the same pressure, shotcrete and property
        // objects as the source, and these must outlive both.
        m_pressure = source->m_pressure;
        m_shotcrete = source->m_shotcrete;
        m_properties = source->m_properties;
    }
}
