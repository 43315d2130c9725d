/*
 * Shows the end bolt lattice to the user: as dots in the end support designer, as data tip text,
 * and as lines in the support summary of the report. The drawing and the rectangle test work on
 * the bolt points generated earlier and do not generate them again. The data tip and the report
 * share LatticeLines, which differs between them only in the spacing labels and in where decimals
 * and units come from.
 */
#include "drawing/polygon.h"
#include "drawing/view_transform.h"
#include "foundation/report/report.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"
#include "model/bolt_dot.h"
#include "model/bolt_pattern_summary.h"
#include "model/bolt_property.h"
#include "model/designer_picking.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/report_context.h"
#include "model/support_summary_section.h"

// Drawing, picking, data tip and report of the end bolt lattice.

namespace
{

std::vector<std::string> LatticeLines(const CEndBoltPattern& pattern, const CDecimalPlaces& decimals,
                                      const CUnitSystem& units, const char* horizontal, const char* vertical)
{
    // Held in a named string so that the pointers from c_str() stay valid for the calls below.
    const std::string unit = " " + units.GetLengthLabel();
    return {
        decimals.FormatLabelledValue(kQuantityLength, "Bolt Length: ", pattern.GetBoltLength(), unit.c_str()),
        decimals.FormatLabelledValue(kQuantityLength, horizontal, pattern.GetHorizontalSpacing(), unit.c_str()),
        decimals.FormatLabelledValue(kQuantityLength, vertical, pattern.GetVerticalSpacing(), unit.c_str()),
    };
}

} // namespace

void CEnt_Ends_BoltPatterns::Draw(CDrawingSurface& dc, const CViewTransform& viewport)
{
    if (viewport.GetViewId() != kViewEndSupportDesigner)
        return;
    const bool adjusting = m_pattern_editing || m_preview;
    // Tests m_installed and not GetInstalledFlag(), which is false during a preview, so that the
    // bolts of a preview are drawn too.
    if (m_installed) {
        const CBoltProperty* property = GetProperty();
        // Highlight red wins over the property's colour; the fixed colour serves when the
        // pattern's index gives no property.
        const COLORREF colour = GetState(kStateHighlight) ? MakeColour(255, 0, 0)
                                : property               ? property->GetColour()
                                                         : kBoltColourWithoutProperty;
        // While the pattern is being edited or previewed the dots keep scale 1, whatever the
        // viewport's symbol scale.
        const double scale = adjusting ? 1.0 : viewport.GetSymbolScale();
        for (const CPoint2D& point : m_bolt_points)
            DrawBoltDot(dc, viewport, point, viewport.MapColor(colour, true), scale);
    }
    if (adjusting) {
        // Set on each draw, since a drag moves the pattern's centre without touching the marker.
        m_marker.SetPosition(m_pattern.GetCentre());
        m_marker.Draw(dc, viewport);
    }
}

void CEnt_Ends_BoltPatterns::get_data_tip_text(double /*x*/, double /*y*/, int /*pick_mode*/,
                                               const CViewTransform* viewport, std::string& text) const
{
    const CBoltProperty* property = GetProperty();
    text += "Bolt Pattern on Ends\n";
    text += "  Property: " + PatternPropertyName(property) + "\n";
    text += "  Strength type: " + PatternStrengthType(property);
    if (viewport && viewport->GetDataTipMode() == kDataTipMaximum) {
        for (const std::string& line : LatticeLines(m_pattern, DataTipDecimals(*viewport), DataTipUnits(*viewport),
                                                    "Horizontal Spacing: ", "Vertical Spacing: "))
            text += "\n  " + line;
    }
    // The hint is left out when there is no viewport, as the current view is then unknown.
    if (viewport && viewport->GetViewId() != kViewEndSupportDesigner)
        text += "\n\n***  Switch to End Support Designer View to edit  ***";
}

bool CEnt_Ends_BoltPatterns::IsPickable(CPixelPoint /*point*/, const CViewTransform* viewport, int pick_mode) const
{
    return IsPickableInDesigner(viewport, kViewEndSupportDesigner, pick_mode, m_editable);
}

bool CEnt_Ends_BoltPatterns::IntersectsRect(double top, double left, double bottom, double right,
                                            const CViewTransform* /*viewport*/, std::int32_t /*owner_id*/) const
{
    if (!m_section || m_bolt_points.empty() || !m_section->HasExtents())
        return false;
    // The lattice is generated within the section's extents, so a rectangle wholly outside them is
    // rejected without going through the points. With extents from 0 to 10 across, a rectangle
    // from 11 to 15 stops here, while one starting at 10 goes on to the loop.
    if (left > m_section->GetRight() || right < m_section->GetLeft() || bottom > m_section->GetTop() ||
        top < m_section->GetBottom())
        return false;
    for (const CPoint2D& point : m_bolt_points) {
        // One bolt point inside is enough; a rectangle that falls between the bolts does not count
        // as a hit.
        if (PointInRect(point, {left, top}, {right, bottom}))
            return true;
    }
    return false;
}

void CEnt_Ends_BoltPatterns::WriteInfoSummary(CReport& report) const
{
    CReportSection& section = SupportSummarySection(report);
    section.AddBlankLine();
    // The three indents last until the function returns, so they add up from the heading to the
    // sub-heading to the details.
    CReportIndent outer(&section);
    section.AddLine(kReportFormatSummaryHeading, "Summary of End Bolt Patterns");
    CReportIndent inner(&section);
    // Past this check no preview is active, so the m_pattern printed below is the model's own
    // pattern and not one being tried.
    if (!GetInstalledFlag()) {
        section.AddLine(kReportFormatText, "No Bolt Pattern on Ends");
        return;
    }
    const CBoltProperty* property = GetProperty();
    section.AddLine(kReportFormatSubHeading, "End Bolt Pattern");
    CReportIndent details(&section);
    section.AddLine(kReportFormatText, "Property: " + PatternPropertyName(property));
    section.AddLine(kReportFormatText, "Strength type: " + PatternStrengthType(property));
    for (const std::string& line : LatticeLines(m_pattern, ReportDecimals(report), ReportUnits(report),
                                                "Pattern Spacing - Horizontal: ", "Pattern Spacing - Vertical: "))
        section.AddLine(kReportFormatText, line);
}
