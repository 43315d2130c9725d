#pragma once

#include "foundation/geometry/plane.h"
#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"

#include <array>
#include <string>

class CWedgeAnalysis;

// Seven points of a wedge in one frame: 0 the sliding direction (a
// direction, not a position), 1 the centroid, 2 the apex, 3-6 the reference
// vertices. Unset points hold DBL_MAX.
class CWedgePointSet {
public:
    static constexpr int kSlidingDirection = 0;
    static constexpr int kCentroid = 1;
    static constexpr int kApex = 2;
    static constexpr int kFirstReferenceVertex = 3;
    static constexpr int kPointCount = 7;

    CWedgePointSet() { Reset(); }
    void Reset() { points.fill(CPoint3D::Unset()); }

    std::array<CPoint3D, kPointCount> points;
};

// The results of one wedge slot as they leave the engine. When `formed` is
// false no other member means anything.
class CWedgeResult {
public:
    // Members start at their reset values; the section outline at the origin
    // and the joint planes unset.
    CWedgeResult() = default;

    // Every member to its reset value except the section outline and the
    // joint planes, which keep what they held.
    void Reset();
    const CWedgePointSet& GetPointSet(bool global) const { return global ? global_points : local_points; }
    // The global point set from the section-frame one, then the sliding
    // direction's trend and plunge.
    void MapPointsToGlobal(const CWedgeAnalysis& engine);

    bool formed = false;
    double volume = DBL_MAX;
    double weight = DBL_MAX;
    double apex_height = 0.0;
    std::array<double, 3> joint_areas{DBL_MAX, DBL_MAX, DBL_MAX};
    double excavation_face_area = 0.0;
    std::array<double, 3> joint_normal_forces{};
    double shear_force = DBL_MAX;
    std::array<double, 3> joint_shear_strengths{};
    // DBL_MAX reads "stable" for mode 1 and "very high" otherwise.
    double factor_of_safety = DBL_MAX;
    int failure_mode = 0;
    double sliding_trend = 0.0;
    double sliding_plunge = 0.0;
    // Perimeter wedge: trace start, apex and trace end of face group 0 (the
    // wedge's triangle in the section view).
    std::array<CPoint2D, 3> section_outline{};
    std::array<CPlane, 3> joint_planes;
    double scale_factor = 1.0;
    int scaled_by = -1;
    std::array<double, 3> joint_persistences{};
    std::array<double, 3> joint_trace_lengths{};
    double axial_length = 0.0;
    double resisting_force = DBL_MAX;
    double driving_force = DBL_MAX;
    // The joint digits as "%1d%1d%1d": a 1 means the lower half-space of that joint.
    std::string joint_codes;
    std::array<int, 3> joint_digits{-1, -1, -1};
    double support_pressure = DBL_MAX;
    CWedgePointSet local_points;
    CWedgePointSet global_points;
};

// What the joint-combination results keep of each of the ten wedges.
class CWedgeSummary {
public:
    CWedgeSummary() = default;
    void Reset() { *this = CWedgeSummary(); }
    void Assign(const CWedgeResult& result);

    bool formed = false;
    double volume = DBL_MAX;
    double weight = DBL_MAX;
    double support_pressure = DBL_MAX;
    double excavation_face_area = 0.0;
    double factor_of_safety = DBL_MAX;
    int failure_mode = 0;
};

// The text of a failure mode 1-9; "internal error" for any other code.
std::string GetFailureModeName(int mode, bool short_form);
