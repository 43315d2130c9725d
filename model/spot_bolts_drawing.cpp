/*
 * Draws the spot bolts, composes their data tip and answers the pick tests. Draw sends the stored
 * bolts and then the scratch bolt through DrawSpotBolt, which skips those that do not belong to
 * the view. The data tip and IntersectsRect both search with FindSpotBoltInRect, which writes
 * m_current although the methods are const. Draw reads the same index to decide which bolt is
 * highlighted, so a query can change what the next drawing marks.
 */
#include <cfloat>

#include "drawing/view_transform.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"
#include "model/bolt.h"
#include "model/bolt_dot.h"
#include "model/bolt_pattern.h"
#include "model/bolt_pattern_summary.h"
#include "model/bolt_property.h"
#include "model/designer_picking.h"
#include "model/spot_bolts_entity.h"

// Drawing, data tip and pick filter of the spot bolts.

namespace
{

constexpr COLORREF kPureRed = MakeColour(255, 0, 0);
const char* const kDegrees = " \xC2\xB0";

// Such a bolt projects onto a single point in the section and would vanish as a line. The sum is a
// squared length, so FLT_MIN lets through practically nothing but zero.
bool IsEndOn(const CSpotBolt& bolt)
{
    const CPoint3D d = bolt.GetRockPoint() - bolt.GetExcavationPoint();
    return bolt.IsEndBolt() && d.x * d.x + d.y * d.y < FLT_MIN;
}

// The perimeter is tested first because the near-end flag has meaning for end bolts only.
const char* BoltPlace(const CSpotBolt& bolt)
{
    if (!bolt.IsEndBolt())
        return " on Perimeter\n";
    return bolt.IsNearEnd() ? " on Near End\n" : " on Far End\n";
}

} // namespace

void CEnt_SpotBolts::DrawSpotBolt(CDrawingSurface& dc, const CViewTransform& viewport, const CSpotBolt& bolt,
                                  bool highlight) const
{
    // A bolt being placed has no points until the first one is given.
    if (!bolt.IsShownInView(viewport.GetViewId()) || !bolt.HasBothPoints())
        return;
    const bool marked = bolt.IsSelected() || highlight;
    const CBoltProperty* property = GetProperty(bolt);
    const CPoint3D& collar = bolt.GetExcavationPoint();
    const CPoint3D& tip = bolt.GetRockPoint();
    if (IsEndOn(bolt)) {
        // Red for a marked bolt wins over the property's colour, and a bolt whose property is not
        // found gets the fallback colour.
        const COLORREF colour = marked ? kPureRed : property ? property->GetColour() : kBoltColourWithoutProperty;
        DrawBoltDot(dc, viewport, {collar.x, collar.y}, colour, 1.0);
        return;
    }
    // Only x and y are passed on, so an inclined end bolt appears as its projection onto the
    // section.
    DrawBolt2D(dc, viewport, property, marked, {collar.x, collar.y}, {tip.x, tip.y});
}

void CEnt_SpotBolts::Draw(CDrawingSurface& dc, const CViewTransform& viewport)
{
    const bool highlighted = GetState(kStateHighlight);
    // Both conditions are needed: the entity carries the highlight state, while m_current tells
    // which bolt it applies to.
    for (int i = 0; i <= GetLastIndex(); ++i)
        DrawSpotBolt(dc, viewport, m_bolts[static_cast<size_t>(i)], highlighted && i == m_current);
    // The scratch bolt comes last, over the stored ones, with a handle on its collar.
    if (!m_placing || !m_scratch.HasBothPoints())
        return;
    const CPoint3D& collar = m_scratch.GetExcavationPoint();
    viewport.DrawHandle({collar.x, collar.y}, kPureRed, 1);
    DrawSpotBolt(dc, viewport, m_scratch, false);
}

void CEnt_SpotBolts::get_data_tip_text(double x, double y, int /*pick_mode*/, const CViewTransform* viewport,
                                       std::string& text) const
{
    if (!viewport)
        return;
    const CWorldRect box = viewport->GetPickBox(viewport->WorldToScreen(x, y));
    const CSpotBolt* bolt = GetSpotBolt(FindSpotBoltInRect(box.top, box.left, box.bottom, box.right,
                                                           viewport->GetViewId()));
    // The test of m_current is not redundant. A failed search returns -1, for which GetSpotBolt
    // gives the scratch bolt and not null, so without it the tip would describe the bolt being
    // placed.
    if (m_current == -1 || !bolt)
        return;
    const CBoltProperty* property = GetProperty(*bolt);
    text += std::string("Spot Bolt") + BoltPlace(*bolt);
    text += "  Property: " + PatternPropertyName(property) + "\n";
    text += "  Strength type: " + PatternStrengthType(property);
    if (viewport->GetDataTipMode() != kDataTipMaximum)
        return;
    const CDecimalPlaces& decimals = DataTipDecimals(*viewport);
    const CUnitSystem& units = DataTipUnits(*viewport);
    const std::string unit = " " + units.GetLengthLabel();
    text += decimals.FormatLabelledValue(kQuantityLength, "\n  Bolt Length: ", bolt->GetBoltLength(), unit.c_str());
    text += "\n  In-Plane Orientation: " + CBoltPattern::GetOrientationName(bolt->GetInPlaneOrientation());
    // The angle is shown just for the orientation that uses it: the trend here, the plunge for the
    // out-of-plane case below.
    if (bolt->GetInPlaneOrientation() == kBoltAngleToLocalX)
        text += decimals.FormatLabelledValue(kQuantityAngle, ", Angle: ", bolt->GetLocalTrend(), kDegrees);
    text += "\n  Out-Of-Plane Orientation: " + CBoltPattern::GetOrientationName(bolt->GetOutOfPlaneOrientation());
    if (bolt->GetOutOfPlaneOrientation() == kBoltAngleToLocalY)
        text += decimals.FormatLabelledValue(kQuantityAngle, ", Angle: ", bolt->GetLocalPlunge(), kDegrees);
}

// Filters by mode alone and ignores the position; IntersectsRect does the geometric test.
bool CEnt_SpotBolts::IsPickable(CPixelPoint /*point*/, const CViewTransform* /*viewport*/, int pick_mode) const
{
    if (pick_mode == kPickDataTip)
        return true;
    return pick_mode == kPickEdit && m_editable;
}

bool CEnt_SpotBolts::IntersectsRect(double top, double left, double bottom, double right,
                                    const CViewTransform* viewport, std::int32_t /*owner_id*/) const
{
    return FindSpotBoltInRect(top, left, bottom, right, viewport ? viewport->GetViewId() : 0) != -1;
}
