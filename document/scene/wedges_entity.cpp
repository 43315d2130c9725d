/*
 * Holds the wedges, bolts and bounding boxes of a scene and answers the views' questions about
 * them. Options, units and properties are read through the host on each request. Slot lookups go
 * through GetWedge, whose null result the label, angle and result queries turn into a neutral
 * answer. The coordinate choice selects between stored local and global boxes, and the tunnel box
 * sets the range of the animated movement.
 */
#include "document/scene/wedges_entity.h"

#include "document/scene/measure_line_entity.h"
#include "document/scene/wedge_info_filters.h"
#include "document/scene/wedge_scene_host.h"
#include "foundation/settings/display_options.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/settings/project_settings.h"
#include "drawing/view_services.h"
#include "model/bolt_property_list.h"

#include <algorithm>
#include <cstdio>

namespace {

// COLORREF keeps red in the lowest byte, so this is red and not blue.
constexpr COLORREF kRed = 0x0000FF;

// How far the animated swing carries the wedges out of and into the opening,
// as fractions of the opening's size.
constexpr double kOutwardSwing = 0.35;
// Used with a minus sign: inward distances are negative, outward ones positive.
constexpr double kInwardSwing = 0.7;

}  // namespace

void CSceneBox::Grow(const CPoint3D& p)
{
    minimum = {std::min(minimum.x, p.x), std::min(minimum.y, p.y), std::min(minimum.z, p.z)};
    maximum = {std::max(maximum.x, p.x), std::max(maximum.y, p.y), std::max(maximum.z, p.z)};
}

void CSceneBox::Grow(const CWedgeFaceList& faces)
{
    for (const CWedgeFace& face : faces)
        for (const CPoint3D& p : face.GetPoints())
            Grow(p);
}

// The host is held as a plain pointer and is not owned, so it must outlive the scene.
CEnt_Wedges::CEnt_Wedges(const IWedgeSceneHost* host)
    : m_host(host), m_moving_bolt_line(std::make_unique<CEnt_MeasureLine>())
{
    SetTypeId(kTypeWedges);
    SetDrawLevel(kDrawLevelWedges);
    SetExtentKind(kExtentsXY);
    m_visible.fill(true);
    // The default must be set before LoadCustomVisibility, or it would overwrite what was loaded.
    m_custom_visible.fill(true);
    LoadCustomVisibility();
    BuildInfoFiltersOnce();
    ClearPick();
    SetCoordinateSystem(0);
}

CEnt_Wedges::~CEnt_Wedges()
{
    ClearScene();
}

void CEnt_Wedges::SetCoordinateSystem(int global)
{
    // The number and the frame must change together: the number picks the boxes and movement
    // directions, and the frame is told the same choice.
    m_coordinates = global;
    m_frame.SetGlobal(global);
}

bool CEnt_Wedges::SetWedgeMovement(double distance, int slot)
{
    if (slot == kSelectAllWedges) {
        // The slots are compared as well as the common distance. If the common distance is 2 and
        // one slot was moved to 3, setting all to 2 again still reports a change.
        bool changed = m_movement_all != distance;
        m_movement_all = distance;
        for (double& d : m_movement) {
            changed = changed || d != distance;
            d = distance;
        }
        return changed;
    }
    if (slot < 0 || slot >= kSlotCount)
        return false;
    const bool changed = m_movement[slot] != distance;
    // A single slot leaves the common distance alone, so the two can differ until all wedges are
    // moved again.
    m_movement[slot] = distance;
    return changed;
}

double CEnt_Wedges::GetWedgeMovement(int slot) const
{
    if (slot == kSelectAllWedges)
        return m_movement_all;
    return slot >= 0 && slot < kSlotCount ? m_movement[slot] : 0.0;
}

std::optional<CPoint3D> CEnt_Wedges::GetMovementDirection(int slot) const
{
    const CWedgeDisplay* wedge = GetWedge(slot);
    if (wedge == nullptr)
        return std::nullopt;
    return wedge->GetMovementDirection(m_coordinates);
}

// Makes one step of the swing from the common distance, so wedges that were moved singly fall into
// line. A side that is switched off has its limit at 0.
void CEnt_Wedges::AnimateMovement(double step, bool outward, bool inward)
{
    if (!outward && !inward)
        return;
    const double size = GetSceneSize(0);
    const double upper = outward ? kOutwardSwing * size : 0.0;
    const double lower = inward ? -kInwardSwing * size : 0.0;
    double distance = m_bounce_back ? m_movement_all - step : m_movement_all + step;
    // The step is clamped at the limit and the direction turns for the next call. With size 10 and
    // both sides on, the range is -7 to 3.5: a step of 1 from 3 stops at 3.5, and the next gives
    // 2.5.
    if (distance > upper) {
        distance = upper;
        m_bounce_back = true;
    } else if (distance < lower) {
        distance = lower;
        m_bounce_back = false;
    }
    SetWedgeMovement(distance, kSelectAllWedges);
}

// The wedge remains owned by m_wedges; callers must test for null, which is what a slot out of
// range gives.
const CWedgeDisplay* CEnt_Wedges::GetWedge(int slot) const
{
    if (slot < 0 || slot > GetLastWedgeIndex())
        return nullptr;
    return m_wedges[static_cast<std::size_t>(slot)].get();
}

std::string CEnt_Wedges::GetWedgeListLabel(int slot) const
{
    // The list shows slots from 1: slot 2 gives "3  " followed by the location name, or the number
    // alone when there is no wedge.
    char text[32];
    std::snprintf(text, sizeof text, "%d  ", slot + 1);
    const CWedgeDisplay* wedge = GetWedge(slot);
    return wedge != nullptr ? text + wedge->GetLocationName() : text;
}

std::string CEnt_Wedges::GetWedgeNameLabel(int slot) const
{
    const CWedgeDisplay* wedge = GetWedge(slot);
    // Unlike the list label, this one is empty for a wedge that is not formed.
    if (wedge == nullptr || !wedge->IsFormed())
        return std::string();
    return wedge->GetLabel(kWedgeInfoName, Units(), m_host->GetJointSetList(), "", GetDisplayOptions());
}

std::array<double, 3> CEnt_Wedges::GetWedgeViewAngles(int slot) const
{
    const CWedgeDisplay* wedge = GetWedge(slot);
    return wedge != nullptr ? wedge->GetViewAngles() : std::array<double, 3>{0.0, 0.0, 0.0};
}

CWedgeResult CEnt_Wedges::GetWedgeResult(int slot) const
{
    const CWedgeDisplay* wedge = GetWedge(slot);
    return wedge != nullptr ? wedge->GetResult() : CWedgeResult();
}

const CSceneBox& CEnt_Wedges::GetSceneBox(int scene) const
{
    // Scene 1 means the box of the whole scene; any other number means the tunnel's box.
    if (scene == 1)
        return m_coordinates == 1 ? m_scene_box_global : m_scene_box_local;
    return m_coordinates == 1 ? m_tunnel_box_global : m_tunnel_box_local;
}

double CEnt_Wedges::GetSceneSize(int scene) const
{
    const CSceneBox& box = GetSceneBox(scene);
    if (box.IsEmpty())
        return 0.0;
    // Only x and y count: a box of 6 by 4 by 20 has size 6.
    return std::max(box.maximum.x - box.minimum.x, box.maximum.y - box.minimum.y);
}

const CPoint3DArray& CEnt_Wedges::GetSectionOutline(bool far_end, int frame) const
{
    // The frame comes from the caller here, not from the scene's current coordinate choice.
    if (frame == 1)
        return far_end ? m_section_far_global : m_section_near_global;
    return far_end ? m_section_far_local : m_section_near_local;
}

const CDisplayOptions& CEnt_Wedges::GetDisplayOptions() const
{
    return m_host->GetDisplayOptions();
}

const CUnitSystem& CEnt_Wedges::Units() const
{
    return m_host->GetProjectSettings().GetUnitSystem();
}

bool CEnt_Wedges::HasStressContours() const
{
    return m_host->GetFieldStressSettings().HasStressContours();
}

const CBoltModel* CEnt_Wedges::GetBolt(int index) const
{
    if (index < 0 || index >= GetBoltCount())
        return nullptr;
    return m_bolts[static_cast<std::size_t>(index)].get();
}

int CEnt_Wedges::GetBoltFailureModes()
{
    // -1 marks a mask not yet collected. A collected 0 is a valid result, so a scene without bolts
    // does not collect again.
    if (m_bolt_failure_modes != -1)
        return m_bolt_failure_modes;
    // Must be cleared before the loop, because the bolts add to the mask by reference and -1 has
    // every bit set.
    m_bolt_failure_modes = 0;
    for (const std::unique_ptr<CBoltModel>& bolt : m_bolts)
        if (bolt->GetType() != CBoltModel::kDisplayOnlyType)
            bolt->CollectFailureModes(m_bolt_failure_modes);
    return m_bolt_failure_modes;
}

COLORREF CEnt_Wedges::GetBoltPropertyColour(int index) const
{
    const CBoltProperty* property = m_host->GetBoltProperties().GetProperty(index);
    // An index without a property still gets a visible colour.
    return property != nullptr ? property->GetColour() : kRed;
}

bool CEnt_Wedges::IsPerimeterDesigner(const CViewServices* view)
{
    return view != nullptr && view->GetViewKind() == kViewPerimeterDesigner;
}

bool CEnt_Wedges::AddToExtents(CExtentsCollector& collector) const
{
    // Other kinds of view get false, with nothing added to the collector.
    if (!IsPerimeterDesigner(collector.GetView()))
        return false;
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot)
        if (WedgeIsShown(slot)) {
            const CPoint2D trace = m_wedges[static_cast<std::size_t>(slot)]->GetTracePoint();
            collector.AddPoint(trace.x, trace.y);
        }
    // True even when no wedge is shown; it tells that this view was handled, not that points were
    // added.
    return true;
}
