/*
 * Puts a row of arrows on the stretches between neighbouring records of the pressure table, with
 * sizes given in millimetres and converted through the viewport. Draw makes two passes over the
 * complete pressures, so the selected ones land on top, and DrawTraction draws the stretches that
 * belong to one pressure. Both work on one rectangle that grows with the arrows and ends up as the
 * entity's extents. Geometry comes from m_table and values from m_items, so the table must match
 * the items before drawing. The data tip and the report read m_items directly.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "drawing/polygon.h"
#include "drawing/view_transform.h"
#include "drawing/world_rect.h"
#include "foundation/report/report.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/text/number_format.h"
#include "foundation/units/unit_system.h"
#include "model/designer_picking.h"
#include "model/report_context.h"
#include "model/support_pressure_entity.h"
#include "model/support_summary_section.h"

// Support pressures drawn as rows of arrows with their value, their data tip
// and their part of the report.

namespace
{

// Arrow length at a factor of 0, followed by the length at a factor of 1. The first is above zero,
// so a stretch without pressure still shows short arrows.
constexpr double kShortestArrowMillimetres = 1.0;
constexpr double kLongestArrowMillimetres = 20.0;
constexpr double kArrowSpacingMillimetres = 5.0;
// Far more arrows than any screen can show apart; bounds the count when a
// long stretch is zoomed in very far.
constexpr double kMostArrowsPerStretch = 100000.0;
constexpr COLORREF kPureRed = MakeColour(255, 0, 0);
constexpr COLORREF kPressureGreen = MakeColour(0, 128, 0);
constexpr int kShortUnitForm = 100;
constexpr int kPressureQuantity = 6;

std::string PressureLabel(double pressure, const CUnitSystem& units)
{
    return FormatDouble("%g", pressure) + " " + units.GetStressLabel(kShortUnitForm);
}

} // namespace

// Drawing and picking both take their sizes from here, picking with a null surface, so that hits
// follow the arrows on screen. The symbol scale is applied to the spacing as well as the lengths,
// which means it also changes how many arrows fit.
CPressureArrowSizes CEnt_SupportPressure::ArrowSizes(const CViewTransform& viewport, const CDrawingSurface* surface)
{
    const double scale = viewport.GetSymbolScale();
    auto world = [&](double mm) { return DesignerMillimetresToWorld(viewport, surface, mm) * scale; };
    return {world(kShortestArrowMillimetres), world(kLongestArrowMillimetres), world(kArrowSpacingMillimetres)};
}

// Stretch j runs from record j to record j + 1, so the last record starts none. An index without a
// stretch gives an empty list; a valid one gives at least two arrows, one at either end.
std::vector<CPressureArrow> CEnt_SupportPressure::BuildArrowPoints(int j, const CPressureArrowSizes& sizes) const
{
    std::vector<CPressureArrow> arrows;
    if (j < 0 || j + 1 >= static_cast<int>(m_table.size()))
        return arrows;
    const CPerimeterPoint& from = m_table[static_cast<size_t>(j)];
    const CPerimeterPoint& to = m_table[static_cast<size_t>(j + 1)];
    const CPoint2D along = to.point - from.point;
    const double length = std::hypot(along.x, along.y);
    // A stretch of zero length gets a zero direction instead of a division by zero, and its arrows
    // fall on one point.
    const CPoint2D unit = length > 0.0 ? CPoint2D{along.x / length, along.y / length} : CPoint2D{0.0, 0.0};
    // Adding a half before the cast rounds to the nearest count: a length of 23 at spacing 5 gives
    // 5.1, hence 5 spaces and 6 arrows 4.6 apart. A spacing of zero or less gives one space.
    const double spaces = sizes.spacing > 0.0 ? length / sizes.spacing + 0.5 : 1.0;
    // The limit is applied while the value is still a double, because casting one too large for an
    // int is undefined.
    const int count = std::max(1, static_cast<int>(std::min(spaces, kMostArrowsPerStretch)));
    // The length follows the factor of the starting record, while the direction below follows the
    // normal of the ending one, so a row is uniform. With lengths 1 and 20, a factor of 0.5 gives
    // 10.5.
    const double arrow_length = sizes.shortest + (sizes.longest - sizes.shortest) * from.factor;
    for (int i = 0; i <= count; ++i) {
        // The last arrow takes the length itself, so rounding in the division cannot move it off
        // the end of the stretch.
        const double t = i == count ? length : i * length / count;
        const CPoint2D on_perimeter{from.point.x + t * unit.x, from.point.y + t * unit.y};
        arrows.push_back({on_perimeter, {on_perimeter.x - arrow_length * to.normal.x,
                                         on_perimeter.y - arrow_length * to.normal.y}});
    }
    return arrows;
}

// The index k is used unchecked and must be valid. The extents must arrive either inverted or
// already widened by another pressure, since they are merged and not replaced.
void CEnt_SupportPressure::DrawTraction(int k, CDrawingSurface& dc, const CViewTransform& viewport,
                                        const CPressureArrowSizes& sizes, CWorldRect& extents)
{
    const CTraction& traction = m_items[static_cast<size_t>(k)];
    const bool selected = traction.IsSelected();
    const COLORREF colour = selected ? kPureRed : viewport.MapColor(kPressureGreen);
    m_arrows.SetWhiteFill(selected);
    CPenSelection pen(dc, CPenDesc{selected ? kPenDash : kPenSolid, viewport.ScaleToDevice(&dc, 1), colour});
    const std::string label = PressureLabel(traction.GetPressure(), DataTipUnits(viewport));
    for (int j = 0; j + 1 < static_cast<int>(m_table.size()); ++j) {
        if (GetStretchTraction(j) != k)
            continue;
        const std::vector<CPressureArrow> arrows = BuildArrowPoints(j, sizes);
        for (const CPressureArrow& arrow : arrows)
            m_arrows.CAnnotationArrow::Draw(dc, arrow.perimeter.x, arrow.perimeter.y, arrow.outer.x, arrow.outer.y, viewport, colour,
                          1.0, -1.0, -1.0);
        // The loop bounds keep j on a real stretch, so the list is not empty and both ends exist.
        const CPoint2D& first = arrows.front().outer;
        const CPoint2D& last = arrows.back().outer;
        const CPoint2D& normal = m_table[static_cast<size_t>(j + 1)].normal;
        // The label sits midway between the outermost arrows' outer ends. The normal is negated
        // because those ends lie against it, which makes the anchor angle point away from the
        // perimeter.
        m_arrows.DrawLabelAt(dc, viewport, 0.5 * (first.x + last.x), 0.5 * (first.y + last.y), label,
                             CAnnotationArrow::GetLabelAnchor(std::atan2(-normal.y, -normal.x)), colour,
                             kBackgroundTransparent);
        // The outer ends of a row lie on one straight line, so the first and last bound those
        // between. Top is the larger y.
        extents.left = std::min({extents.left, first.x, last.x});
        extents.right = std::max({extents.right, first.x, last.x});
        extents.top = std::max({extents.top, first.y, last.y});
        extents.bottom = std::min({extents.bottom, first.y, last.y});
    }
}

void CEnt_SupportPressure::Draw(CDrawingSurface& dc, const CViewTransform& viewport)
{
    if (viewport.GetViewId() != kViewPerimeterDesigner || !m_section || m_vertices.empty())
        return;
    const CPressureArrowSizes sizes = ArrowSizes(viewport, &dc);
    m_arrows.CreateLabelFont(dc, 10, viewport.GetSymbolScale(), 0, kFontWeightNormal, "Arial", false);
    // The extents follow what is drawn: the arrows reach beyond the section.
    CWorldRect extents{DBL_MAX, -DBL_MAX, -DBL_MAX, DBL_MAX};
    for (bool selected_pass : {false, true})
        for (int k = 0; k < GetItemCount(); ++k) {
            const CTraction& traction = m_items[static_cast<size_t>(k)];
            if (traction.IsComplete() && traction.IsSelected() == selected_pass)
                DrawTraction(k, dc, viewport, sizes, extents);
        }
    // The rectangle starts inverted, with left at DBL_MAX, so this test holds once at least one
    // stretch has been drawn.
    if (extents.left <= extents.right)
        SetExtents(extents.left, extents.top, extents.right, extents.bottom);
    else
        ResetExtents();
    DrawHandles(dc, viewport);
}

// Describes the pressure that picking left in m_hover and appends to the caller's text, which
// stays unchanged when there is no such pressure or no viewport.
void CEnt_SupportPressure::get_data_tip_text(double /*x*/, double /*y*/, int /*pick_mode*/,
                                             const CViewTransform* viewport, std::string& text) const
{
    const CTraction* traction = ElementAt(m_items, m_hover);
    if (!traction || !viewport)
        return;
    if (viewport->GetDataTipMode() == kDataTipMaximum)
        text += "Pressure: " + PressureLabel(traction->GetPressure(), DataTipUnits(*viewport));
    if (viewport->GetViewId() != kViewPerimeterDesigner)
        text += "\n\n***  Switch to Perimeter Support Designer View to edit  ***";
}

void CEnt_SupportPressure::WriteInfoSummary(CReport& report) const
{
    CReportSection& section = SupportSummarySection(report);
    section.AddBlankLine();
    CReportIndent outer(&section);
    section.AddLine(kReportFormatSummaryHeading, "Summary of Perimeter Support Pressure");
    CReportIndent inner(&section);
    if (m_items.empty()) {
        section.AddLine(kReportFormatText, "No Support Pressure on Perimeter");
        return;
    }
    section.AddFormattedLine(kReportFormatText, "Number of Support Pressures on Perimeter: %d", GetTractionCount());
    CReportIndent list(&section);
    const std::string unit = " " + ReportUnits(report).GetStressLabel(kShortUnitForm);
    for (int i = 0; i < GetTractionCount(); ++i) {
        const CTraction& traction = m_items[static_cast<size_t>(i)];
        // Pressures are numbered from 1 in the report but from 0 in m_items.
        section.AddFormattedLine(kReportFormatSubHeading, "Perimeter Support Pressure: %d", i + 1);
        CReportIndent detail(&section);
        section.AddLine(kReportFormatText, ReportDecimals(report).FormatLabelledValue(
                                               kPressureQuantity, "Pressure: ", traction.GetPressure(), unit.c_str()));
        section.AddLine(kReportFormatText,
                        std::string("Force Application: ") + (traction.IsPassive() ? "Passive" : "Active"));
    }
}
