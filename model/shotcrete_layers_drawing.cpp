#include "drawing/polygon.h"
#include "drawing/view_transform.h"
#include "foundation/report/report.h"
#include "model/bolt_patterns_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/shotcrete_property_list.h"
#include "model/support_summary_section.h"

// Drawing and report of the perimeter shotcrete layers.

namespace
{

constexpr double kBandMillimetres = 2.8;
constexpr COLORREF kPureRed = MakeColour(255, 0, 0);
constexpr COLORREF kWhite = MakeColour(255, 255, 255);
constexpr COLORREF kLayerWithoutProperty = MakeColour(192, 192, 192);

} // namespace

std::string CEnt_ShotcreteLayers::PropertyName(int layer) const
{
    const CShotcreteProperty* property = m_properties ? m_properties->GetProperty(GetLayerProperty(layer)) : nullptr;
    return property ? property->GetName() : "(none)";
}

void CEnt_ShotcreteLayers::DrawLayer(CDrawingSurface& dc, const CViewTransform& viewport, int layer,
                                     double width) const
{
    const bool selected = m_items[static_cast<size_t>(layer)].IsSelected();
    const CShotcreteProperty* property = m_properties->GetProperty(GetLayerProperty(layer));
    const COLORREF fill = selected ? kWhite : property ? property->GetColour() : kLayerWithoutProperty;
    CPenSelection pen(dc, CPenSpec{selected ? kPenDash : kPenSolid, viewport.ScaleToDevice(&dc, 1),
                                   viewport.MapColor(selected ? kPureRed : MakeColour(0, 0, 0))});
    CBrushSelection brush(dc, CBrushSpec::Solid(viewport.MapColor(fill, true)));
    for (size_t j = 0; j + 1 < m_table.size(); ++j) {
        const std::vector<int>& stack = m_table[j].payload;
        for (size_t slot = 0; slot < stack.size(); ++slot) {
            if (stack[slot] != layer)
                continue;
            std::vector<CPixelPoint> corners;
            for (const CPoint2D& p : BuildBand(static_cast<int>(j), static_cast<int>(j + 1), width,
                                               static_cast<int>(slot)))
                corners.push_back(viewport.WorldToScreen(p));
            dc.Polygon(corners);
        }
    }
}

void CEnt_ShotcreteLayers::Draw(CDrawingSurface& dc, const CViewTransform& viewport)
{
    if (viewport.GetViewId() != kViewPerimeterSupportDesigner || !m_section || m_vertices.empty() || !m_properties)
        return;
    const double width =
        viewport.MillimetresToWorld(&dc, kBandMillimetres, kBandMillimetres).width * viewport.GetSymbolScale();
    for (bool selected_pass : {false, true}) {
        for (int i = 0; i < GetLayerCount(); ++i) {
            const CShotcreteLayer& layer = m_items[static_cast<size_t>(i)];
            if (layer.IsVisible() && layer.IsSelected() == selected_pass)
                DrawLayer(dc, viewport, i, width);
        }
    }
}

void CEnt_ShotcreteLayers::WriteInfoSummary(CReport& report) const
{
    CReportSection& section = SupportSummarySection(report);
    section.AddBlankLine();
    CReportIndent outer(&section);
    section.AddLine(kReportFormatSummaryHeading, "Summary of Perimeter Shotcrete");
    CReportIndent inner(&section);
    if (m_items.empty()) {
        section.AddLine(kReportFormatText, "No Shotcrete on Perimeter");
        return;
    }
    section.AddFormattedLine(kReportFormatText, "Number of Shotcrete Layers on Perimeter: %d", GetLayerCount());
    CReportIndent list(&section);
    for (int i = 0; i < GetLayerCount(); ++i) {
        section.AddFormattedLine(kReportFormatSubHeading, "Perimeter Shotcrete Layer: %d", i + 1);
        CReportIndent detail(&section);
        section.AddLine(kReportFormatText, "Shotcrete Property: " + PropertyName(i));
    }
}
