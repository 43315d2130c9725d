/*
 * Lets the user drag either end of a spot bolt. GrabSpotBoltEnd finds the end under the cursor
 * and, when asked to grab, remembers the bolt and copies its ends to a helper line. The move
 * methods then need that remembered bolt to find the document's spot bolt, and do nothing without
 * it.
 */
#include "document/scene/measure_line_entity.h"
#include "document/scene/wedge_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "foundation/geometry/line_intersection3d.h"
#include "model/spot_bolt.h"
#include "model/spot_bolts_entity.h"
#include "render3d/gl_project.h"

namespace {

constexpr int kCollarGrabbed = 34;
constexpr int kTipGrabbed = 35;

}  // namespace

int CEnt_Wedges::GrabSpotBoltEnd(const CPixelRect& client, const CPixelPoint& window, bool grab)
{
    const std::optional<CPickRay> ray = GLGetPickRay(window, client);
    if (!ray)
        return 0;
    // The first bolt in list order with an end under the cursor wins, whatever its depth.
    for (int index = 0; index < GetBoltCount(); ++index) {
        const CBoltModel& bolt = *m_bolts[static_cast<std::size_t>(index)];
        // An index of -1 marks a bolt with no spot bolt behind it, so there is nothing to move.
        if (bolt.GetSpotBoltIndex() == -1)
            continue;
        CPoint3D collar, toe;
        bolt.GetEndPoints(collar, toe);
        collar = m_frame.MapPoint(collar);
        toe = m_frame.MapPoint(toe);
        CPoint3D on_ray;
        if (!ClosestPointsOfLines3D(collar, toe, ray->near_point, ray->far_point, nullptr, &on_ray, nullptr, nullptr,
                                    0.0))
            continue;
        int grabbed = 0;
        // Each end is compared on screen with the point of the ray nearest the bolt's line. The
        // collar is tested first, so it wins on a bolt so short on screen that both ends match.
        if (GLPointsCoincideOnScreen(collar, on_ray, client))
            grabbed = kCollarGrabbed;
        else if (GLPointsCoincideOnScreen(toe, on_ray, client))
            grabbed = kTipGrabbed;
        if (grabbed == 0)
            continue;
        // Without grab the call just reports which end is under the cursor and changes nothing.
        if (grab) {
            m_moving_bolt_line->SetStart(collar, "");
            m_moving_bolt_line->SetEnd(toe, "");
            m_moving_bolt = index;
        }
        return grabbed;
    }
    return 0;
}

void CEnt_Wedges::ClearMovingSpotBolt()
{
    m_moving_bolt = -1;
}

const CEnt_MeasureLine* CEnt_Wedges::GetMovingSpotBoltLine() const
{
    // The line object keeps its last ends after a move, so the bolt index decides whether it is
    // handed out.
    return GetBolt(m_moving_bolt) != nullptr ? m_moving_bolt_line.get() : nullptr;
}

// Both moves change the document's spot bolt; the drawn model follows at
// the next computation.
void CEnt_Wedges::MoveSpotBoltCollar(const CPoint3D& point)
{
    const auto moving = FindMovingSpot(point);
    if (!moving)
        return;
    moving->first->SetExcavationPoint(moving->second.x, moving->second.y, moving->second.z, true);
    // The length depends on both ends, so it is updated after the new point is set.
    moving->first->UpdateLength();
}

void CEnt_Wedges::MoveSpotBoltTip(const CPoint3D& point)
{
    const auto moving = FindMovingSpot(point);
    if (!moving)
        return;
    moving->first->SetRockPoint(moving->second.x, moving->second.y, moving->second.z);
    moving->first->UpdateLength();
}

std::optional<std::pair<CSpotBolt*, CPoint3D>> CEnt_Wedges::FindMovingSpot(const CPoint3D& point) const
{
    const CBoltModel* bolt = GetBolt(m_moving_bolt);
    CEnt_SpotBolts* spot_bolts = m_host->GetSpotBolts();
    if (bolt == nullptr || spot_bolts == nullptr)
        return std::nullopt;
    // The drawn bolt leads to the document's one through its spot bolt index. The pointer returned
    // is not the caller's to delete.
    CSpotBolt* spot = spot_bolts->GetSpotBolt(bolt->GetSpotBoltIndex());
    if (spot == nullptr)
        return std::nullopt;
    // The point arrives in the frame shown, while the spot bolt is stored in the analysis frame.
    CPoint3D p = ToAnalysisFrame(point);
    // For an end bolt the end offset is taken off z before storing: a point at z = 12 with an
    // offset of 10 is stored at z = 2.
    if (bolt->IsEndBolt())
        p.z -= bolt->GetEndOffset();
    return std::make_pair(spot, p);
}
