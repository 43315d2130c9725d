#include "engine/bolts/bolt_model.h"
#include "engine/bolts/bolt_model_factory.h"
#include "engine/installed_support.h"
#include "engine/wedge_analysis.h"
#include "engine/wedge_model_source.h"
#include "foundation/geometry/line_intersection3d.h"
#include "foundation/geometry/vector_ops.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Bolt b runs from collar point b to tip point b; a record whose two arrays
// were left unequal has no bolt beyond the shorter one.
int BoltCount(const CInstalledBolt& record)
{
    return static_cast<int>(std::min(record.m_collar_points.size(), record.m_tip_points.size()));
}

bool MeetsTriangle(const CPoint3D& origin, const CPoint3D& direction, const CWedgeFace& face, double tolerance,
                   double& t)
{
    const CPoint3DArray& p = face.GetPoints();
    return p.size() >= 3 && IntersectRayTriangle3D(origin, direction, p[0], p[1], p[2], &t, tolerance);
}

} // namespace

// The bolts are laid out over the wedges just formed: the patterns' rings
// along the perimeter wedges, the end bolts on the faces at the ends of the
// axial extent.
void CWedgeAnalysis::InstallSupport()
{
    if (m_source == nullptr)
        return;
    CBoltPlacementRange& range = m_bolt_range;
    GetPerimeterWedgeAxialRange(range.wedge_minimum, range.wedge_maximum);
    GetAxialExtent(range.extent_minimum, range.extent_maximum);
    const CInstalledSupport support = m_source->GetInstalledSupport(range);
    for (const std::string& omission : support.omissions)
        m_errors.ReportError(omission);
    SetBoltProperties(support.bolt_properties);
    for (const CInstalledBolt& record : support.perimeter_bolts)
        AddPerimeterBolts(record);
    for (const CInstalledBolt& record : support.end_bolts)
        AddEndBolts(record);
}

bool CWedgeAnalysis::GetPerimeterWedgeAxialRange(double& minimum, double& maximum) const
{
    minimum = DBL_MAX;
    maximum = -DBL_MAX;
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        if (!m_slots[slot].formed)
            continue;
        for (const CPoint3D& p : m_slots[slot].excavation_face.outline) {
            minimum = std::min(minimum, p.z);
            maximum = std::max(maximum, p.z);
        }
    }
    return minimum != DBL_MAX && maximum != -DBL_MAX;
}

void CWedgeAnalysis::IntersectPerimeterBolts()
{
    IntersectBolts(0, kPerimeterSlotCount, false);
}

void CWedgeAnalysis::IntersectEndBolts()
{
    IntersectBolts(kPerimeterSlotCount, kSlotCount, true);
}

void CWedgeAnalysis::IntersectBolts(int first_slot, int last_slot, bool end_bolts)
{
    const CInstalledBoltArray& records = end_bolts ? m_end_bolts : m_perimeter_bolts;
    for (int slot = first_slot; slot < last_slot; ++slot) {
        if (!m_slots[slot].formed)
            continue;
        for (int j = 0; j < static_cast<int>(records.size()); ++j) {
            for (int b = 0; b < BoltCount(records[j]); ++b)
                IntersectBolt(slot, j, b, end_bolts);
        }
    }
}

// A bolt supports a wedge when its collar lies on the wedge's excavation face
// and it crosses a joint face of the wedge between its toe and its collar.
// The ray runs from the toe to the collar, so the first joint face met on
// the way out is the one the bolt anchors behind.
void CWedgeAnalysis::IntersectBolt(int slot, int record, int bolt, bool end_bolt)
{
    const CInstalledBolt& installed = (end_bolt ? m_end_bolts : m_perimeter_bolts)[record];
    const CPoint3D& toe = installed.m_tip_points[bolt];
    const CPoint3D& collar = installed.m_collar_points[bolt];
    CPoint3D u = collar - toe;
    const double length = Distance3D(collar, toe);
    if (length > FLT_MIN)
        u *= 1.0 / length;

    const CWedge& wedge = m_slots[slot];
    bool collar_on_face = false;
    for (const CWedgeFace& face : wedge.excavation_face.polygons) {
        double r = 0.0;
        if (MeetsTriangle(toe, u, face, m_tolerance, r) && std::fabs(length - r) < m_tolerance) {
            collar_on_face = true;
            break;
        }
    }
    if (!collar_on_face)
        return;
    for (int g = 0; g < 3; ++g) {
        for (const CWedgeFace& face : wedge.face_groups[g].faces) {
            double r = 0.0;
            if (!MeetsTriangle(toe, u, face, m_tolerance, r) || r >= length)
                continue;
            CBoltModel* model = CreateBoltModel(slot, record, bolt, end_bolt);
            if (model == nullptr)
                return;
            model->SetCrossingPoint(toe + r * u);
            model->SetCrossedJoint(face.GetOwnerCode());
            return;
        }
    }
}

CBoltModel* CWedgeAnalysis::CreateBoltModel(int slot, int record, int bolt, bool end_bolt)
{
    const CInstalledBoltArray& records = end_bolt ? m_end_bolts : m_perimeter_bolts;
    if (m_bolt_properties.GetSize() == 0 || slot < 0 || slot >= kSlotCount || record < 0 ||
        record >= static_cast<int>(records.size()))
        return nullptr;
    const CInstalledBolt& installed = records[record];
    if (bolt < 0 || bolt >= BoltCount(installed))
        return nullptr;
    // A record naming a property the list does not hold installs nothing.
    const CBoltProperty* property = m_bolt_properties.GetProperty(installed.m_bolt_property);
    if (property == nullptr)
        return nullptr;
    std::unique_ptr<CBoltModel> model = ::CreateBoltModel(*property, m_bolt_properties,
                                                          installed.m_collar_points[bolt],
                                                          installed.m_tip_points[bolt]);
    if (!model)
        return nullptr;
    model->SetPatternIndex(installed.m_pattern_index);
    model->SetBoltPropertyIndex(installed.m_bolt_property);
    model->SetSpotBoltIndex(installed.m_spot_bolt_index);
    if (end_bolt)
        model->SetEndOffset(installed.m_end_offset);
    model->SetEndBolt(end_bolt);
    model->SetSource(slot, record, bolt);
    m_slots[slot].bolt_models.push_back(model.get());
    m_bolt_models.push_back(std::move(model));
    return m_bolt_models.back().get();
}

void CWedgeAnalysis::DetachBoltModels(std::vector<std::unique_ptr<CBoltModel>>& models)
{
    models = std::move(m_bolt_models);
    m_bolt_models.clear();
}
