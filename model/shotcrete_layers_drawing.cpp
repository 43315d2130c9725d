/*
 * Draws the shotcrete layers as coloured bands in the perimeter designer and describes them in
 * data tips and the summary report. Draw computes one band width, and DrawLayer picks a layer's
 * own bands out of the stacks that ForEachBand walks. The tip depends on the hover index left by
 * the last hit test, while the summary reads the layer list directly and so includes hidden
 * layers.
 */
#include "drawing/polygon.h"
#include "drawing/view_transform.h"
#include "foundation/report/report.h"
#include "model/designer_picking.h"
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
    // Copes with a missing property list, because the summary is written without the CanPick check
    // that guards drawing.
    const CShotcreteProperty* property = m_properties ? m_properties->GetProperty(GetLayerProperty(layer)) : nullptr;
    return property ? property->GetName() : "(none)";
}

// Needs m_properties to be set; Draw makes sure of it through CanPick.
void CEnt_ShotcreteLayers::DrawLayer(CDrawingSurface& dc, const CViewTransform& viewport, int layer,
                                     double width) const
{
    const bool selected = m_items[static_cast<size_t>(layer)].IsSelected();
    const CShotcreteProperty* property = m_properties->GetProperty(GetLayerProperty(layer));
    // Selection overrides the property colour, and grey marks a layer whose property is not found.
    const COLORREF fill = selected ? kWhite : property ? property->GetColour() : kLayerWithoutProperty;
    CPenSelection pen(dc, CPenDesc{selected ? kPenDash : kPenSolid, viewport.ScaleToDevice(&dc, 1),
                                   viewport.MapColor(selected ? kPureRed : MakeColour(0, 0, 0))});
    CBrushSelection brush(dc, CBrushDesc::Solid(viewport.MapColor(fill, true)));
    // A layer may cover several stretches and sit in a different slot on each, depending on which
    // layers lie beneath it. All stacks are therefore walked and only the bands of this layer
    // drawn.
    ForEachBand(width, [&](int owner, const std::vector<CPoint2D>& band) {
        if (owner == layer) {
            std::vector<CPixelPoint> corners;
            for (const CPoint2D& p : band)
                corners.push_back(viewport.WorldToScreen(p));
            dc.Polygon(corners);
        }
        // False keeps the walk going; true would end it after the first band.
        return false;
    });
}

double CEnt_ShotcreteLayers::BandWidth(const CViewTransform& viewport, const CDrawingSurface* surface)
{
    // HitTest and the rectangle selection take their width from here as well, so a change of the
    // formula affects picking along with drawing.
    return DesignerMillimetresToWorld(viewport, surface, kBandMillimetres) * viewport.GetSymbolScale();
}

void CEnt_ShotcreteLayers::Draw(CDrawingSurface& dc, const CViewTransform& viewport)
{
    if (viewport.GetViewId() != kViewPerimeterDesigner || !CanPick())
        return;
    const double width = BandWidth(viewport, &dc);
    // Selected layers come in a second pass, so that their dashed red outline is not covered by
    // neighbouring bands.
    for (bool selected_pass : {false, true}) {
        for (int i = 0; i < GetLayerCount(); ++i) {
            const CShotcreteLayer& layer = m_items[static_cast<size_t>(i)];
            if (layer.IsVisible() && layer.IsSelected() == selected_pass)
                DrawLayer(dc, viewport, i, width);
        }
    }
    DrawHandles(dc, viewport);
}

void CEnt_ShotcreteLayers::get_data_tip_text(double /*x*/, double /*y*/, int /*pick_mode*/,
                                             const CViewTransform* viewport, std::string& text) const
{
    // m_hover may be -1 or outdated after the list has changed, hence the checked access.
    if (!viewport || !m_properties || !ElementAt(m_items, m_hover))
        return;
    if (const CShotcreteProperty* property = m_properties->GetProperty(GetLayerProperty(m_hover)))
        text += property->GetToolTipText(DataTipUnits(*viewport), viewport->GetDataTipMode());
    else
        text += "Shotcrete property: (none)";
    if (viewport->GetViewId() != kViewPerimeterDesigner)
        text += "\n\n***  Switch to Perimeter Support Designer View to edit  ***";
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
        // Layers are numbered from 1 in the report, from 0 in the list.
        section.AddFormattedLine(kReportFormatSubHeading, "Perimeter Shotcrete Layer: %d", i + 1);
        CReportIndent detail(&section);
        section.AddLine(kReportFormatText, "Shotcrete Property: " + PropertyName(i));
    }
}
