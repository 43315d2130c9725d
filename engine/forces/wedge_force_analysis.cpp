#include "engine/forces/wedge_force_analysis.h"

#include <cfloat>
#include <cmath>

#include "engine/forces/failure_modes.h"
#include "foundation/geometry/vector_ops.h"

namespace {

constexpr double kMinimumTolerance = 1e-9;

// The joint pairs of the line-of-intersection modes 6, 7 and 8.
constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};

CPoint3D Cross(const CPoint3D& a, const CPoint3D& b)
{
    CPoint3D out;
    CrossProduct3D(a, b, out);
    return out;
}

double Dot(const CPoint3D& a, const CPoint3D& b)
{
    return DotProduct3DVec(a, b);
}

// Divides by the length only when there is one, so a zero vector stays zero.
CPoint3D UnitOrSelf(CPoint3D v)
{
    Normalize3DVec(v);
    return v;
}

double Cosine(const CPoint3D& a, const CPoint3D& b)
{
    double sine = 0.0;
    double cosine = 0.0;
    VectorAngleSinCos(a.x, a.y, a.z, b.x, b.y, b.z, sine, cosine);
    return cosine;
}

}  // namespace

CWedgeForceAnalysis::CWedgeForceAnalysis()
{
    Reset();
}

void CWedgeForceAnalysis::Reset()
{
    m_mode = kModeNotAnalysed;
    m_sliding_direction = CPoint3D::Unset();
    for (int i = 0; i < 3; ++i) {
        m_driving_normal[i] = 0.0;
        m_resisting_normal[i] = 0.0;
        m_plane_projection[i] = CPoint3D::Unset();
        m_intersection[i] = CPoint3D::Unset();
        m_normal[i] = CPoint3D::Unset();
        m_sine[i] = DBL_MAX;
        m_cosine[i] = DBL_MAX;
    }
    m_driving_sliding = 0.0;
    m_resisting_sliding = 0.0;
    m_driving = CPoint3D::Unset();
    m_resisting = CPoint3D();
    m_weight = CPoint3D::Unset();
    m_tolerance = kMinimumTolerance;
}

void CWedgeForceAnalysis::SetJointNormals(const CPoint3D& n1, const CPoint3D& n2, const CPoint3D& n3)
{
    m_normal[0] = n1;
    m_normal[1] = n2;
    m_normal[2] = n3;
}

// The tolerance follows the signed sum of the components, so a force
// dominated by weight (pointing down) keeps the minimum tolerance.
void CWedgeForceAnalysis::SetDrivingForce(const CPoint3D& driving, const CPoint3D& weight)
{
    m_driving = driving;
    m_weight = weight;
    m_tolerance = 1e-9 * (driving.x + driving.y + driving.z);
    if (!(m_tolerance >= kMinimumTolerance))
        m_tolerance = kMinimumTolerance;
}

void CWedgeForceAnalysis::ComputeDirections()
{
    const CPoint3D& f = m_driving;
    m_unit_driving = UnitOrSelf(f);
    for (int i = 0; i < 3; ++i)
        m_plane_projection[i] = UnitOrSelf(Cross(Cross(m_normal[i], f), m_normal[i]));
    for (int k = 0; k < 3; ++k) {
        const CPoint3D line = Cross(m_normal[kPairs[k][0]], m_normal[kPairs[k][1]]);
        const double along = Dot(f, line);
        const double sign = along > m_tolerance ? 1.0 : (along < -m_tolerance ? -1.0 : 0.0);
        m_intersection[k] = sign * UnitOrSelf(line);
    }
}

int CWedgeForceAnalysis::FindFailureMode(CPoint3D& direction)
{
    if (m_driving.x == DBL_MAX || m_normal[0].x == DBL_MAX)
        return kModeNotAnalysed;
    ComputeDirections();
    const double t = m_tolerance;
    const CPoint3D& f = m_driving;
    const CPoint3D* n = m_normal;
    const CPoint3D* s = m_plane_projection;

    if (Dot(f, n[0]) > t && Dot(f, n[1]) > t && Dot(f, n[2]) > t) {
        direction = m_unit_driving;
        return Dot(m_weight, m_unit_driving) >= 0.0 ? kModeFalling : kModeLifting;
    }
    // Sliding on one joint: the force presses the wedge onto joint i and its
    // projection on that plane moves the wedge off the other two.
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int l = (i + 2) % 3;
        if (Dot(f, n[i]) <= t && Dot(s[i], n[j]) > t && Dot(s[i], n[l]) > t) {
            direction = s[i];
            return kModeSlidingJoint1 + i;
        }
    }
    // Sliding along the line of two joints: the line leaves the third joint
    // and neither single-plane direction leaves the other joint of the pair.
    for (int k = 0; k < 3; ++k) {
        const int i = kPairs[k][0];
        const int j = kPairs[k][1];
        const int l = 3 - i - j;
        if (Dot(m_intersection[k], n[l]) > t && Dot(s[i], n[j]) <= t && Dot(s[j], n[i]) <= t) {
            direction = m_intersection[k];
            return kModeSlidingJoints12 + k;
        }
    }
    direction = -1.0 * m_unit_driving;
    return kModeStable;
}

void CWedgeForceAnalysis::AnalyseKinematics()
{
    m_mode = FindFailureMode(m_sliding_direction);
    const CPoint3D& s = m_sliding_direction;
    for (int i = 0; i < 3; ++i) {
        const CPoint3D& n = m_normal[i];
        VectorAngleSinCos(s.x, s.y, s.z, n.x, n.y, n.z, m_sine[i], m_cosine[i]);
    }
}

void CWedgeForceAnalysis::DecomposeForce(const CPoint3D& force, double normal[3], double& sliding,
                                         bool resisting) const
{
    normal[0] = normal[1] = normal[2] = 0.0;
    sliding = 0.0;
    if (m_mode == kModeNotAnalysed || m_mode == kModeStable)
        return;
    sliding = Dot(force, m_sliding_direction);

    bool computed[3] = {false, false, false};
    if (m_mode >= kModeSlidingJoint1 && m_mode <= kModeSlidingJoint3) {
        const int i = m_mode - kModeSlidingJoint1;
        normal[i] = -Dot(force, m_normal[i]);
        computed[i] = true;
    } else if (m_mode >= kModeSlidingJoints12 && m_mode <= kModeSlidingJoints23) {
        // force = a n_i + b n_j + c (n_i x n_j): the reactions are -a and -b.
        const int i = kPairs[m_mode - kModeSlidingJoints12][0];
        const int j = kPairs[m_mode - kModeSlidingJoints12][1];
        const CPoint3D lineIJ = Cross(m_normal[i], m_normal[j]);
        const CPoint3D lineJI = Cross(m_normal[j], m_normal[i]);
        normal[i] = -Dot(Cross(force, m_normal[j]), lineIJ) / Dot(lineIJ, lineIJ);
        normal[j] = -Dot(Cross(force, m_normal[i]), lineJI) / Dot(lineJI, lineJI);
        computed[i] = computed[j] = true;
    }
    if (resisting)
        return;
    for (int i = 0; i < 3; ++i) {
        if (computed[i] && normal[i] <= 0.0)
            normal[i] = DBL_MIN;
    }
}

void CWedgeForceAnalysis::DecomposeDrivingForce()
{
    DecomposeForce(m_driving, m_driving_normal, m_driving_sliding, false);
}

void CWedgeForceAnalysis::DecomposeResistingForce()
{
    DecomposeForce(m_resisting, m_resisting_normal, m_resisting_sliding, true);
}

// Each force lies along its joint's inward normal; taken along that normal
// (not as a length) a joint that the stress pulls open keeps its sign and
// gains no friction from the pull.
void CWedgeForceAnalysis::SetStressNormalForces(const CPoint3D& p1, const CPoint3D& p2, const CPoint3D& p3)
{
    m_driving_normal[0] = Dot(p1, m_normal[0]);
    m_driving_normal[1] = Dot(p2, m_normal[1]);
    m_driving_normal[2] = Dot(p3, m_normal[2]);
    m_driving_sliding = Dot(m_sliding_direction, m_driving);
}

void CWedgeForceAnalysis::GetFreeComponents(double& driving, double& resisting, CPoint3D& direction) const
{
    direction = m_unit_driving;
    driving = Dot(m_unit_driving, m_driving);
    const double opposing = -Dot(m_unit_driving, m_resisting);
    resisting = opposing >= 0.0 ? opposing : 0.0;
}

void CWedgeForceAnalysis::ScaleByCosines(double values[3]) const
{
    for (int i = 0; i < 3; ++i)
        values[i] = m_cosine[i] > 0.0 ? m_cosine[i] * values[i] : 0.0;
}

void CWedgeForceAnalysis::ScaleByDirectionCosines(const CPoint3D& v, double values[3]) const
{
    for (int i = 0; i < 3; ++i) {
        const double cosine = Cosine(v, m_normal[i]);
        values[i] = cosine > 0.0 ? cosine * values[i] : 0.0;
    }
}
