#pragma once

#include "foundation/geometry/point3d.h"

// The kinematics of one wedge: from the driving force, the resisting force and
// the inward unit normals of the three joint planes it finds how the wedge can
// move (stable, falling, lifting, sliding on one joint or along the line of
// intersection of two) and splits each force into normal reactions on the
// sliding joints and a component along the sliding direction. Vectors are in
// the section frame; joints are indexed 0-2.
class CWedgeForceAnalysis
{
public:
    CWedgeForceAnalysis();

    void Reset();

    // The inward unit normals of joints 1-3 (the outward face normals negated).
    void SetJointNormals(const CPoint3D& n1, const CPoint3D& n2, const CPoint3D& n3);
    // The driving force and the wedge's weight vector, which alone tells a
    // falling wedge from a lifting one.
    void SetDrivingForce(const CPoint3D& driving, const CPoint3D& weight);
    void SetResistingForce(const CPoint3D& resisting) { m_resisting = resisting; }

    // The failure mode and sliding direction, then the angle between the
    // sliding direction and each joint normal.
    void AnalyseKinematics();
    // The failure mode 0-9 for the stored forces; writes the sliding direction
    // unless the mode is 0.
    int FindFailureMode(CPoint3D& direction);
    void ComputeDirections();

    // The normal components (one per joint) and the sliding component of a
    // force for the current mode. A driving force that pulls a sliding joint
    // open still leaves it the smallest positive normal force.
    void DecomposeForce(const CPoint3D& force, double normal[3], double& sliding, bool resisting) const;
    void DecomposeDrivingForce();
    void DecomposeResistingForce();

    // Induced-stress normal forces (vectors along the inward joint normals)
    // replace the driving normal components, signed: negative for a joint
    // pulled open. The driving sliding component is taken afresh along the
    // sliding direction.
    void SetStressNormalForces(const CPoint3D& p1, const CPoint3D& p2, const CPoint3D& p3);

    // The unit driving direction, the driving magnitude along it and the
    // resistance that opposes it (0 when the resistance does not oppose).
    void GetFreeComponents(double& driving, double& resisting, CPoint3D& direction) const;

    // value_i := cos_i value_i where the cosine of the sliding direction with
    // joint normal i is positive, else 0.
    void ScaleByCosines(double values[3]) const;
    // The same with the cosines between v and each joint normal.
    void ScaleByDirectionCosines(const CPoint3D& v, double values[3]) const;

    // -- Results
    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    void GetSlidingDirection(CPoint3D& direction) const { direction = m_sliding_direction; }
    const CPoint3D& GetSlidingDirection() const { return m_sliding_direction; }
    void SetSlidingDirection(const CPoint3D& direction) { m_sliding_direction = direction; }
    double GetDrivingNormal(int joint) const { return m_driving_normal[joint]; }
    double GetResistingNormal(int joint) const { return m_resisting_normal[joint]; }
    double GetDrivingSliding() const { return m_driving_sliding; }
    double GetResistingSliding() const { return m_resisting_sliding; }
    double GetSine(int joint) const { return m_sine[joint]; }
    double GetCosine(int joint) const { return m_cosine[joint]; }
    double GetTolerance() const { return m_tolerance; }
    const CPoint3D& GetDrivingForce() const { return m_driving; }
    const CPoint3D& GetResistingForce() const { return m_resisting; }
    const CPoint3D& GetUnitDrivingDirection() const { return m_unit_driving; }
    const CPoint3D& GetJointNormal(int joint) const { return m_normal[joint]; }

private:
    int m_mode = 0;
    CPoint3D m_sliding_direction;
    double m_driving_normal[3] = {};
    double m_driving_sliding = 0.0;
    double m_resisting_normal[3] = {};
    double m_resisting_sliding = 0.0;
    CPoint3D m_driving;
    CPoint3D m_resisting;
    CPoint3D m_weight;
    CPoint3D m_unit_driving;
    CPoint3D m_plane_projection[3];
    // For the joint pairs (1, 2), (1, 3), (2, 3) in this order.
    CPoint3D m_intersection[3];
    CPoint3D m_normal[3];
    double m_tolerance = 1e-9;
    double m_sine[3] = {};
    double m_cosine[3] = {};
};
