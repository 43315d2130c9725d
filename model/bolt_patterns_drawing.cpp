/*
 * Draws the patterns with the handles of the one being edited or created, writes the data tip,
 * filters picks and hands out bolts for export. Drawing goes from the stored patterns to the
 * current one's handles and last to the new pattern, so the later ones lie on top. The data tip
 * describes the pattern in m_hover, which the hit tests of the entity set beforehand. Export sees
 * the bolts of all patterns as one run of part numbers, which FindExportPart translates back to a
 * pattern and a bolt.
 */
#include "drawing/view_transform.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"
#include "model/bolt_pattern_summary.h"
#include "model/bolt_patterns_entity.h"
#include "model/bolt_property.h"

// Drawing, data tip, pick filter and export of the perimeter bolt patterns.

void CEnt_BoltPatterns::DrawHandle(CDrawingSurface& dc, const CViewTransform& viewport, const CPoint2D& point)
{
    // One marker object serves every handle: it is moved to the point and drawn at once, so its
    // position means nothing between calls.
    if (point.IsUnset())
        return;
    m_handle_marker.SetPosition(point);
    m_handle_marker.Draw(dc, viewport);
}

void CEnt_BoltPatterns::Draw(CDrawingSurface& dc, const CViewTransform& viewport)
{
    if (viewport.GetViewId() != kViewPerimeterDesigner)
        return;
    // An m_current of -1 gives null here. With m_show_current_only set but no current pattern, the
    // branch below still draws them all.
    const CBoltPattern* current = GetPattern(m_current);
    if (m_show_current_only && current) {
        current->DrawBolts(dc, viewport, GetPatternProperty(*current));
    } else {
        for (const CBoltPattern& pattern : m_patterns)
            pattern.DrawBolts(dc, viewport, GetPatternProperty(pattern));
    }
    // The drill point is shown for radial patterns alone, as the other orientations take no
    // direction from it.
    if (current) {
        const bool radial = current->GetOrientation() == kBoltRadialFromDrillPoint;
        if (radial)
            current->DrawDrillPoint(dc, viewport);
        if (m_show_handles) {
            DrawHandle(dc, viewport, current->GetStartPoint());
            DrawHandle(dc, viewport, current->GetEndPoint());
            if (radial)
                DrawHandle(dc, viewport, current->GetDrillPoint());
        }
    }
    if (!m_creating)
        return;
    // During creation each handle appears as soon as its point is given, while the bolts wait
    // until IsNewPatternReady has all the points the orientation needs.
    if (m_drill_point_given)
        DrawHandle(dc, viewport, m_new_pattern.GetDrillPoint());
    if (m_start_point_given)
        DrawHandle(dc, viewport, m_new_pattern.GetStartPoint());
    if (m_end_point_given)
        DrawHandle(dc, viewport, m_new_pattern.GetEndPoint());
    if (IsNewPatternReady()) {
        m_new_pattern.DrawBolts(dc, viewport, GetPatternProperty(m_new_pattern));
        if (m_new_pattern.GetOrientation() == kBoltRadialFromDrillPoint)
            m_new_pattern.DrawDrillPoint(dc, viewport);
    }
}

void CEnt_BoltPatterns::get_data_tip_text(double /*x*/, double /*y*/, int /*pick_mode*/,
                                          const CViewTransform* viewport, std::string& text) const
{
    const CBoltPattern* pattern = GetPattern(m_hover);
    if (!pattern)
        return;
    const CBoltProperty* property = GetPatternProperty(*pattern);
    text += "Bolt Pattern on Perimeter\n";
    text += "  Property: " + PatternPropertyName(property) + "\n";
    text += "  Strength type: " + PatternStrengthType(property);
    if (viewport && viewport->GetDataTipMode() == kDataTipMaximum) {
        // The fallbacks are named locals so that the references bound to them stay valid through
        // the loop below.
        const CDecimalPlaces fallback_decimals;
        const CUnitSystem fallback_units;
        const CDecimalPlaces& decimals = viewport->GetDecimalPlaces() ? *viewport->GetDecimalPlaces() : fallback_decimals;
        const CUnitSystem& units = viewport->GetUnitSystem() ? *viewport->GetUnitSystem() : fallback_units;
        // The line break leads each line because the strength type above was added without one.
        for (const std::string& line : PatternInputLines(*pattern, decimals, units, "Spacing"))
            text += "\n  " + line;
    }
    if (viewport && viewport->GetViewId() != kViewPerimeterDesigner)
        text += "\n\n***  Switch to Perimeter Support Designer View to edit  ***";
}

bool CEnt_BoltPatterns::IsPickable(CPixelPoint /*point*/, const CViewTransform* viewport, int pick_mode) const
{
    if (!viewport || viewport->GetViewId() != kViewPerimeterDesigner)
        return false;
    // A data tip needs no edit right, so this test stands before the one on m_editable.
    if (pick_mode == kPickDataTip)
        return true;
    return pick_mode == kPickEdit && m_editable;
}

// -- Export: one part per bolt, patterns in order

bool CEnt_BoltPatterns::FindExportPart(int part, int& pattern, int& bolt) const
{
    if (part < 0)
        return false;
    // Each pattern's bolt count is taken off the part number until the rest falls inside a
    // pattern. With counts 3 and 2, part 4 becomes 1 after the first pattern and so is bolt 1 of
    // pattern 1; part 5 ends at 0 past the last pattern and fails. On failure the outputs are left
    // as they were.
    for (int i = 0; i < GetPatternCount(); ++i) {
        const int count = m_patterns[static_cast<size_t>(i)].GetBoltCount();
        if (part < count) {
            pattern = i;
            bolt = part;
            return true;
        }
        part -= count;
    }
    return false;
}

int CEnt_BoltPatterns::GetExportPartCount() const
{
    // The sum bounds the parts FindExportPart accepts: 0 up to one less than this count.
    int count = 0;
    for (const CBoltPattern& pattern : m_patterns)
        count += pattern.GetBoltCount();
    return count;
}

bool CEnt_BoltPatterns::GetExportPart(int part, CPoint2DArray& points) const
{
    int pattern = -1;
    int bolt = -1;
    // The order of the && matters: pattern is still -1 when no part is found and must not index
    // the list.
    return FindExportPart(part, pattern, bolt) && m_patterns[static_cast<size_t>(pattern)].GetBoltPoints(bolt, points);
}

COLORREF CEnt_BoltPatterns::GetExportColor(int part) const
{
    int pattern = -1;
    int bolt = -1;
    if (!FindExportPart(part, pattern, bolt))
        return kBoltColourWithoutProperty;
    const CBoltProperty* property = GetPatternProperty(m_patterns[static_cast<size_t>(pattern)]);
    return property ? property->GetColour() : kBoltColourWithoutProperty;
}
