/*
 * Holds the stored spot bolts and the scratch bolt, and leads a new bolt from placement into the
 * list. BeginPlacement clears the scratch points, PlaceOnEnd or PlaceOnPerimeter sets collar and
 * tip, and AddSpotBolt checks the tip against the section before copying the bolt. Index -1 means
 * the scratch bolt in GetSpotBolt but "none found" in m_current and the searches, so a search
 * result has to be tested before it is looked up. FindSpotBoltInRect sets m_current, which the
 * highlight state then acts on.
 */
#include "model/spot_bolts_entity.h"

#include <algorithm>
#include <numbers>

#include "drawing/polygon.h"
#include "drawing/segment_clipper.h"
#include "model/bolt_property_list.h"
#include "model/checked_index.h"
#include "model/perimeter_anchor.h"
#include "model/section_snapping.h"

namespace
{

const char* const kOffSectionMessage = "The point is not on the opening section.";

} // namespace

CEnt_SpotBolts::CEnt_SpotBolts()
{
    SetTypeId(kTypeSpotBolts);
    SetDrawLevel(kDrawLevelSpotBolts);
    SetEditable(true);
}

const CBoltProperty* CEnt_SpotBolts::GetProperty(const CSpotBolt& bolt) const
{
    // Null without a property list. The bolt stores a plain index, so the property is looked up
    // afresh on each call.
    return m_bolt_properties ? m_bolt_properties->GetProperty(bolt.GetBoltPropertyIndex()) : nullptr;
}

CSpotBolt* CEnt_SpotBolts::GetSpotBolt(int i)
{
    return i == -1 ? &m_scratch : ElementAt(m_bolts, i);
}

const CSpotBolt* CEnt_SpotBolts::GetSpotBolt(int i) const
{
    return i == -1 ? &m_scratch : ElementAt(m_bolts, i);
}

void CEnt_SpotBolts::RemoveSpotBolt(int i)
{
    // An index outside the list, -1 included, removes nothing. After a removal the later bolts
    // move down by one, so indices and pointers taken earlier no longer fit.
    if (ElementAt(m_bolts, i))
        m_bolts.erase(m_bolts.begin() + i);
}

bool CEnt_SpotBolts::DeleteSelected()
{
    const auto before = m_bolts.size();
    std::erase_if(m_bolts, [](const CSpotBolt& bolt) { return bolt.IsSelected(); });
    return m_bolts.size() != before;
}

int CEnt_SpotBolts::CountSelected() const
{
    return static_cast<int>(std::count_if(m_bolts.begin(), m_bolts.end(),
                                          [](const CSpotBolt& bolt) { return bolt.IsSelected(); }));
}

int CEnt_SpotBolts::FindFirstSelected() const
{
    for (int i = 0; i <= GetLastIndex(); ++i) {
        if (m_bolts[static_cast<size_t>(i)].IsSelected())
            return i;
    }
    return -1;
}

bool CEnt_SpotBolts::IsSpotBoltSelected(int i) const
{
    const CSpotBolt* bolt = ElementAt(m_bolts, i);
    return bolt && bolt->IsSelected();
}

bool CEnt_SpotBolts::HasSpotBoltsOn(bool is_end) const
{
    return std::any_of(m_bolts.begin(), m_bolts.end(),
                       [is_end](const CSpotBolt& bolt) { return bolt.IsEndBolt() == is_end; });
}

void CEnt_SpotBolts::SelectOnly(int i)
{
    DeselectAll();
    if (CSpotBolt* bolt = GetSpotBolt(i))
        bolt->SetSelected(true);
}

void CEnt_SpotBolts::DeselectAll()
{
    for (CSpotBolt& bolt : m_bolts)
        bolt.SetSelected(false);
}

// The scratch bolt is left alone, so its length, property and orientation are there for the next
// placement.
void CEnt_SpotBolts::CancelModes()
{
    m_current = -1;
    m_placing = false;
    DeselectAll();
}

void CEnt_SpotBolts::BeginPlacement(bool is_end, bool near_end)
{
    m_scratch.ClearPoints();
    m_scratch.SetEndBolt(is_end);
    m_scratch.SetNearEnd(near_end);
    m_placing = true;
}

void CEnt_SpotBolts::PlaceOnEnd(const CViewTransform& viewport, const CPoint2D& point, const CPolygon& section)
{
    CPoint2D collar = point;
    if (!section.HitTest(nullptr, point.x, point.y, true))
        section.GetNearestSnapOutlinePoint(collar, viewport, point.x, point.y, nullptr, nullptr);
    // The z is 0 because an end bolt is measured from its own face; ExportBolts adds the position
    // of that face.
    m_scratch.SetExcavationPoint(collar.x, collar.y, 0.0, false);
    // The normal angle plays no part in an end bolt's direction; the reset drops the value of an
    // earlier perimeter placement.
    m_scratch.SetNormalAngle(0.0);
    m_scratch.ComputeRockPoint();
}

bool CEnt_SpotBolts::PlaceOnPerimeter(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point,
                                      const CPolygon& section)
{
    point = SnapToSectionOutline(database, viewport, section, point);
    // Checked before the scratch bolt is touched, so a refused point leaves the previous position
    // intact.
    const int index = GetSectionInsertIndex(section, point);
    if (index < 0) {
        m_message = kOffSectionMessage;
        return false;
    }
    // Turns the segment's direction a quarter turn clockwise and converts it to degrees. A segment
    // along +x has angle 0 and gives -90, so the bolt points down, which is outward for the bottom
    // edge of a counter-clockwise outline.
    const double normal = (GetSectionSegmentAngle(section, index) - std::numbers::pi / 2.0) * 180.0 / std::numbers::pi;
    m_scratch.SetExcavationPoint(point.x, point.y, 0.0, false);
    m_scratch.SetNormalAngle(normal);
    // Has to follow both setters, as it reads the collar and the normal angle.
    m_scratch.ComputeRockPoint();
    return true;
}

bool CEnt_SpotBolts::ValidatePlacement(const CPolygon& section, bool is_end)
{
    // The result is read from the message being empty, so text from an earlier attempt must go
    // first.
    m_message.clear();
    const CPoint3D& tip = m_scratch.GetRockPoint();
    if (!m_scratch.HasBothPoints()) {
        m_message = kOffSectionMessage;
        return false;
    }
    // The rule depends on the kind of bolt: seen in the section, an end bolt's tip must stay
    // inside the outline and a perimeter bolt's tip must leave it.
    const bool inside = section.HitTest(nullptr, tip.x, tip.y, true);
    if (is_end && !inside)
        m_message = "Bolts is outside the excavation";
    else if (!is_end && inside)
        m_message = "Bolts is inside the excavation";
    return m_message.empty();
}

bool CEnt_SpotBolts::AddSpotBolt(const CPolygon& section, bool is_end)
{
    // On failure the placement mode and the scratch bolt stay, so the user can give another point.
    if (!ValidatePlacement(section, is_end))
        return false;
    m_bolts.push_back(m_scratch);
    // Runs after the copy, so the new bolt is also deselected along with the rest.
    CancelModes();
    return true;
}

bool SpotBoltMeetsRect(const CSpotBolt& bolt, double top, double left, double bottom, double right)
{
    // Unset coordinates are DBL_MAX and would otherwise enter the clipper as a real position.
    if (!bolt.HasBothPoints())
        return false;
    CSegmentClipper clipper;
    clipper.SetRect(top, left, bottom, right);
    clipper.SetSegmentCoords(bolt.GetExcavationPoint().x, bolt.GetExcavationPoint().y, bolt.GetRockPoint().x,
                             bolt.GetRockPoint().y);
    clipper.SetCrossingMode();
    return clipper.Clip();
}

int CEnt_SpotBolts::FindSpotBoltInRect(double top, double left, double bottom, double right, int view_id) const
{
    // Reset first, so that a miss leaves -1 and not the result of an earlier search. Where several
    // bolts meet the rectangle, the lowest index wins.
    m_current = -1;
    for (int i = 0; i <= GetLastIndex(); ++i) {
        const CSpotBolt& bolt = m_bolts[static_cast<size_t>(i)];
        if (bolt.IsShownInView(view_id) && SpotBoltMeetsRect(bolt, top, left, bottom, right)) {
            m_current = i;
            return i;
        }
    }
    return -1;
}

bool CEnt_SpotBolts::PickInRect(const CPoint2D& top_left, const CPoint2D& bottom_right, bool single, int view_id)
{
    bool hit = false;
    int chosen = -1;
    for (int i = 0; i <= GetLastIndex(); ++i) {
        CSpotBolt& bolt = m_bolts[static_cast<size_t>(i)];
        if (!bolt.IsShownInView(view_id) ||
            !SpotBoltMeetsRect(bolt, top_left.y, top_left.x, bottom_right.y, bottom_right.x))
            continue;
        hit = true;
        // Without single, each bolt hit is toggled. With it, the first unselected bolt hit is
        // chosen and selected ones met before it are cleared. If bolts 0 and 1 overlap and 0 is
        // selected, a pick clears 0 and chooses 1, and the next pick goes back to 0.
        if (!single) {
            bolt.SetSelected(!bolt.IsSelected());
        } else if (!bolt.IsSelected()) {
            bolt.SetSelected(true);
            chosen = i;
            break;
        } else {
            bolt.SetSelected(false);
        }
    }
    // The chosen bolt becomes the sole selection. If the pick only cleared bolts, chosen is still
    // -1 and selected bolts elsewhere keep their state.
    if (chosen >= 0) {
        for (int i = 0; i <= GetLastIndex(); ++i)
            m_bolts[static_cast<size_t>(i)].SetSelected(i == chosen);
    }
    // True also when the pick did nothing but deselect.
    return hit;
}

void CEnt_SpotBolts::ExportBolts(CInstalledBoltArray& bolts, bool end_bolts, double far_face, double near_face) const
{
    // The caller's array is replaced, not extended.
    bolts.clear();
    for (int i = 0; i <= GetLastIndex(); ++i) {
        const CSpotBolt& bolt = m_bolts[static_cast<size_t>(i)];
        if (bolt.IsEndBolt() != end_bolts)
            continue;
        // Moves an end bolt from its face's own z to the common one: with near_face 10, a near-end
        // bolt from z 0 to 2 is exported from 10 to 12. Perimeter bolts stay at their own z.
        const double offset = end_bolts ? (bolt.IsNearEnd() ? near_face : far_face) : 0.0;
        CInstalledBolt record;
        record.m_collar_points = {bolt.GetExcavationPoint() + CPoint3D{0.0, 0.0, offset}};
        record.m_tip_points = {bolt.GetRockPoint() + CPoint3D{0.0, 0.0, offset}};
        // An index that leads to no property is exported as -1.
        record.m_bolt_property = GetProperty(bolt) ? bolt.GetBoltPropertyIndex() : -1;
        record.m_pattern_index = -1;
        // The position in the full list, counting perimeter and end bolts alike, so a record can
        // be traced back with GetSpotBolt.
        record.m_spot_bolt_index = i;
        record.m_end_offset = offset;
        bolts.push_back(record);
    }
}

void CEnt_SpotBolts::ExportEndBoltsForAnalysis(CInstalledBoltArray& bolts, double far_face, double near_face) const
{
    ExportBolts(bolts, true, far_face, near_face);
}

void CEnt_SpotBolts::ExportPerimeterBoltsForAnalysis(CInstalledBoltArray& bolts) const
{
    ExportBolts(bolts, false, 0.0, 0.0);
}

void CEnt_SpotBolts::MarkUsedBoltProperties(PropertyUsedFlags& flags) const
{
    for (const CSpotBolt& bolt : m_bolts)
        MarkPropertyUsed(flags, bolt.GetBoltPropertyIndex());
}

void CEnt_SpotBolts::RemapBoltProperties(const PropertyIndexTable& table)
{
    for (CSpotBolt& bolt : m_bolts)
        bolt.SetBoltPropertyIndex(RemapPropertyIndex(table, bolt.GetBoltPropertyIndex()));
}

bool CEnt_SpotBolts::SetState(int code)
{
    // Highlighting also selects the bolt found by the last rectangle test, and ClearState undoes
    // it for the bolt that is current by then. The base class keeps the state itself, so it is
    // called in either case.
    if (code == kStateHighlight && m_current != -1)
        if (CSpotBolt* bolt = ElementAt(m_bolts, m_current))
            bolt->SetSelected(true);
    return CEntity::SetState(code);
}

bool CEnt_SpotBolts::ClearState(int code)
{
    if (code == kStateHighlight && m_current != -1)
        if (CSpotBolt* bolt = ElementAt(m_bolts, m_current))
            bolt->SetSelected(false);
    return CEntity::ClearState(code);
}

void CEnt_SpotBolts::CopyFrom(const CEntity& other)
{
    CEntity::CopyFrom(other);
    const auto* source = dynamic_cast<const CEnt_SpotBolts*>(&other);
    // For another kind of entity just the base part is copied and the bolts here remain.
    if (!source)
        return;
    // Only the pointer is copied, so both entities refer to the same property list, which has to
    // outlive them.
    m_bolt_properties = source->m_bolt_properties;
    m_bolts = source->m_bolts;
    m_current = source->m_current;
    m_scratch = source->m_scratch;
    m_message = source->m_message;
    m_placing = source->m_placing;
}
