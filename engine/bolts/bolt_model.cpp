/*
 * Holds the state of one bolt and the steps its force laws share: the shear case comes first, and
 * Complete turns a capacity into the final force. Both write the result to the members as well as
 * to the caller's arguments. The diagram is sampled through the virtual SampleForceDiagram and
 * then kept, so the end points, strength options, crossing point and wedge movement must be final
 * before the first request for it.
 */
#include "engine/bolts/bolt_model.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/forces/failure_modes.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/settings/bolt_failure_modes.h"

namespace {

// Fifty steps of 0.02 span the fractions 0 to 1, so this count and the step in SampleAlongBolt
// must change together.
constexpr int kDiagramSamples = 51;
// The first and last samples stay just inside the bolt, never exactly at its ends.
constexpr double kEndSampleOffset = 1e-9;

double SquaredDistance(const CPoint3D& a, const CPoint3D& b)
{
    const CPoint3D d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void CBoltModel::SetEndPoints(const CPoint3D& collar, const CPoint3D& toe)
{
    m_collar = collar;
    m_toe = toe;
    m_direction = toe - collar;
    // Measured before the next line normalizes the vector, which would lose the length.
    m_length = Length3D(m_direction);
    Normalize3DVec(m_direction);
}

void CBoltModel::GetEndPoints(CPoint3D& collar, CPoint3D& toe) const
{
    collar = m_collar;
    toe = m_toe;
}

void CBoltModel::SetStrengthOptions(bool useEfficiency, int efficiencyMethod, bool useShearStrength,
                                    double shearStrength)
{
    m_use_efficiency = useEfficiency;
    m_efficiency_method = efficiencyMethod;
    m_use_shear_strength = useShearStrength;
    m_shear_strength = shearStrength;
}

bool CBoltModel::GetCrossingPoint(CPoint3D& point) const
{
    point = m_crossing_point;
    // The point is copied out even when the result is false, so callers must test the result
    // before using it.
    return m_crossing_point.x != DBL_MAX && m_crossing_point.y != DBL_MAX && m_crossing_point.z != DBL_MAX;
}

void CBoltModel::SetSource(int wedgeSlot, int installedBolt, int boltNumber)
{
    m_wedge_slot = wedgeSlot;
    m_installed_bolt = installedBolt;
    m_bolt_number = boltNumber;
}

bool CBoltModel::CrossesSlidingJoint() const
{
    return IsModeSlidingOnJoint(m_wedge_mode, m_crossed_joint);
}

// c is the part of the sliding along the bolt from toe to collar: a bolt
// that the sliding does not pull gives no support.
double CBoltModel::ComputeOrientationEfficiency() const
{
    if (!m_use_efficiency)
        return 1.0;
    const CPoint3D& d = m_direction;
    const CPoint3D& s = m_sliding_direction;
    const double c = -DotProduct3DVec(d, s);
    // Written as a negated test so that a NaN also ends here with 0.
    if (!(c > 0.0))
        return 0.0;
    switch (m_efficiency_method) {
    case 0:
        return 1.0;
    case 1:
        // The vertical axis enters here, not the full cross product of d and s.
        return c / (c + std::fabs(d.x * s.y - d.y * s.x));
    case 2:
        return c;
    default:
        return 0.0;
    }
}

bool CBoltModel::ApplyShearCase(CPoint3D& force, int& failureMode)
{
    // On false neither the members nor the arguments have been touched, so the law can go on to
    // its own capacity.
    if (!m_use_shear_strength || !CrossesSlidingJoint())
        return false;
    m_force = m_shear_strength;
    m_force_vector = -m_shear_strength * m_sliding_direction;
    m_failure_mode = kBoltFailureShear;
    force = m_force_vector;
    failureMode = m_failure_mode;
    return true;
}

bool CBoltModel::Complete(double capacity, int mode, CPoint3D& force, int& failureMode)
{
    double efficiency = ComputeOrientationEfficiency();
    // Without efficiency there is no force, so the mode found by the law no longer applies and is
    // replaced.
    if (!(efficiency != 0.0) || std::isnan(efficiency)) {
        efficiency = 0.0;
        mode = kBoltFailureCompression;
    }
    m_efficiency = efficiency;
    m_force = efficiency * capacity;
    m_force_vector = m_force * m_direction;
    m_failure_mode = mode;
    force = m_force_vector;
    failureMode = mode;
    return true;
}

double CBoltModel::CrossingDistance(const double* position) const
{
    if (position == nullptr)
        return Distance3D(m_collar, m_crossing_point);
    // On a bolt 10 long, 0.25 gives 2.5, while 1.4 is held to the toe and gives 10.
    const double fraction = std::clamp(*position, 0.0, 1.0);
    return fraction * m_length;
}

int CBoltModel::SampleAlongBolt(CPoint3DArray& points, std::vector<double>& forces, std::vector<int>& modes)
{
    // ComputeForce overwrites these members at each sample, so they are put back after the loop.
    const CPoint3D savedVector = m_force_vector;
    const double savedForce = m_force;
    const int savedMode = m_failure_mode;
    for (int i = 0; i < kDiagramSamples; ++i) {
        double fraction = 0.02 * i;
        if (i == 0)
            fraction = kEndSampleOffset;
        else if (i == kDiagramSamples - 1)
            fraction = 1.0 - kEndSampleOffset;
        CPoint3D force;
        int mode = 0;
        ComputeForce(force, mode, &fraction);
        points.push_back(m_collar + fraction * m_length * m_direction);
        // ComputeForce hands back only the vector; the scalar force has to be read from the
        // member.
        forces.push_back(m_force);
        modes.push_back(m_failure_mode);
    }
    m_force_vector = savedVector;
    m_force = savedForce;
    m_failure_mode = savedMode;
    return static_cast<int>(points.size());
}

int CBoltModel::SampleEnds(CPoint3DArray& points, std::vector<double>& forces, std::vector<int>& modes) const
{
    points = {m_collar, m_toe};
    forces = {m_force, m_force};
    modes = {m_failure_mode, m_failure_mode};
    return 2;
}

void CBoltModel::CaptureSupportForce()
{
    // DBL_MAX marks a force not yet captured; if m_force is itself still unset, a later call can
    // capture it.
    if (m_support_force == DBL_MAX)
        m_support_force = m_force;
}

// The diagram's forces are shifted half a sample toward the toe; the
// governing mode is that of the first sample whose following midpoint lies
// deeper than the joint crossing.
void CBoltModel::BuildForceDiagram()
{
    // Must precede the sampling, whose evaluations write m_force.
    CaptureSupportForce();
    if (!m_diagram_points.empty())
        return;
    m_governing_mode = kModeUndetermined;
    CPoint3DArray points;
    std::vector<double> forces;
    std::vector<int> modes;
    SampleForceDiagram(points, forces, modes);
    // The diagram stays empty and the mode undetermined here, so the next call samples again.
    if (points.size() != forces.size() || points.size() != modes.size() || points.size() < 2)
        return;
    const size_t n = points.size() - 1;
    const double crossingDepth = SquaredDistance(m_collar, m_crossing_point);
    m_diagram_points.push_back(points[0]);
    m_diagram_forces.push_back(forces[0]);
    m_diagram_modes.push_back(modes[0]);
    // With samples at 0, 0.2 and 0.4, the midpoints are 0.1 and 0.3. For a crossing at 0.25 the
    // second midpoint is the first one deeper, so the sample at 0.2 governs. In total 51 samples
    // become 52 entries: both ends and 50 midpoints.
    for (size_t i = 0; i < n; ++i) {
        const CPoint3D middle = 0.5 * (points[i] + points[i + 1]);
        m_diagram_points.push_back(middle);
        m_diagram_forces.push_back(forces[i]);
        m_diagram_modes.push_back(modes[i]);
        if (m_governing_mode == kModeUndetermined && SquaredDistance(m_collar, middle) > crossingDepth)
            m_governing_mode = modes[i];
    }
    m_diagram_points.push_back(points[n]);
    m_diagram_forces.push_back(forces[n]);
    m_diagram_modes.push_back(modes[n]);
    // No midpoint lies deeper than a crossing close to the toe, so the last sample governs.
    if (m_governing_mode == kModeUndetermined)
        m_governing_mode = modes[n];
    m_largest_diagram_force = std::max(0.0, *std::max_element(m_diagram_forces.begin(), m_diagram_forces.end()));
}

int CBoltModel::GetGoverningFailureMode()
{
    if (m_governing_mode == kModeUndetermined)
        BuildForceDiagram();
    return m_governing_mode;
}

void CBoltModel::CollectFailureModes(int& mask)
{
    BuildForceDiagram();
    // Entries 0 and 1 both carry the first sample's mode, so skipping entry 0 loses nothing.
    for (size_t i = 1; i < m_diagram_modes.size(); ++i)
        mask |= m_diagram_modes[i];
}
