#pragma once

#include "engine/excavation_face.h"
#include "engine/forces/wedge_force_analysis.h"
#include "engine/loads/excavation_segment.h"
#include "engine/loads/wedge_loads.h"
#include "engine/wedge_face_group.h"
#include "foundation/geometry/plane.h"
#include "foundation/geometry/point2d.h"

#include <array>
#include <optional>
#include <vector>

// A point of a slot's copy of the opening section: the section vertex it
// stands for, or a point inserted on the edge after that vertex.
struct CSectionListItem {
    double x = 0.0;
    double y = 0.0;
    int source_index = -1;
    bool inserted = false;
};

// What the induced stress presses onto the joints of a wedge: the normal
// force of each joint along its inward normal, and their sum.
struct CJointStressForces {
    CPoint3D total;
    std::array<CPoint3D, 3> joints;
};

// The two intersection lines whose traces outline a perimeter wedge seen along
// the tunnel axis, and the third line between them.
struct CBoundingLines {
    bool two_lines = false;
    std::array<int, 2> line = {-1, -1};
    // Unit outward normals of the outline edges in the section plane.
    std::array<CPoint2D, 2> direction = {CPoint2D::Unset(), CPoint2D::Unset()};
    int third_line = -1;
    // The third line projected on the section plane; once the apex is found,
    // its unit direction from the apex towards the section.
    CPoint2D third_projection = CPoint2D::Unset();
    int common_joint = -1;
    // Unit directions from the apex towards the two support vertices.
    std::array<CPoint2D, 2> edge = {CPoint2D::Unset(), CPoint2D::Unset()};
};

// The axial range over which the wedges and the drawn opening extend.
struct CAxialExtent {
    double minimum = 0.0;
    double maximum = 0.0;
    double length = 0.0;
};

class CBoltModel;
class CWedgeAnalysis;

// One wedge slot of the analysis: slots 0-7 the perimeter wedges, 8 and 9 the
// end wedges. Coordinates are in the section frame (x', y' in the section
// plane, z' along the tunnel axis). Face groups point back at their slot, so
// a slot stays where it was built.
class CWedge {
public:
    static constexpr int kFaceGroupCount = 6;

    CWedge();
    CWedge(const CWedge&) = delete;
    CWedge& operator=(const CWedge&) = delete;

    // Volume, centroid and weight from the closed triangle surface of the
    // joint faces and the excavation face. False, with the centroid left at
    // the origin, when the volume is not above `minimum_volume`: such a
    // wedge encloses nothing worth dividing by.
    bool ComputeVolume(double unit_weight, double minimum_volume = 0.0);
    // The extent of the excavation face outline along z'.
    void ComputeZLength();
    // Length of the slot's (closed) section polygon list.
    double GetSectionPerimeter() const;

    // The face group on the joint common to both outline edges of a perimeter
    // wedge, where its footprint starts.
    int CommonJointGroup() const;
    // The face group on joint c (0-2), or null before the formation named it.
    const CWedgeFaceGroup* JointFaceGroup(int joint) const;

    bool end_wedge = false;
    bool formed = false;
    std::array<int, 3> joint_digits = {-1, -1, -1};
    CAxialExtent axial_extent;
    double axial_length = 0.0;
    CBoundingLines bounds;
    CPoint3D apex = CPoint3D::Unset();
    CPoint3D unscaled_apex = CPoint3D::Unset();
    std::array<CPoint3D, 4> reference_vertices = {CPoint3D::Unset(), CPoint3D::Unset(),
                                                  CPoint3D::Unset(), CPoint3D::Unset()};
    double apex_height = 0.0;
    std::array<CPlane, 3> joint_planes;
    std::array<CWedgeFaceGroup, kFaceGroupCount> face_groups;
    CExcavationFace excavation_face;
    std::array<int, 3> joint_face_group = {-1, -1, -1};
    std::vector<CSectionListItem> section_list;
    // The opening's wall around the wedge, as the 3D scene draws it.
    CWedgeFaceList wall_faces;
    double volume = 0.0;
    double weight = 0.0;
    CPoint3D centroid;
    CPoint3D unscaled_centroid = CPoint3D::Unset();

    // -- Loads, summed before each force analysis (wedge_loads.cpp)
    void BuildExcavationSegments(const CWedgeAnalysis& engine);
    void AssignShotcreteToSegments(const CWedgeAnalysis& engine);
    // Weight, shotcrete weight, active pressure, water and seismic force.
    CPoint3D ComputeDrivingForce(const CWedgeAnalysis& engine);
    // Shotcrete resistance, passive pressure, trial pressure and bolts; sets
    // the resisting-force flag.
    CPoint3D ComputeResistingForce(const CWedgeAnalysis& engine);
    bool HasResistingForce() const { return has_resisting_force; }
    CPoint3D ComputeShotcreteWeight(const CWedgeAnalysis& engine) const;
    CPoint3D ComputeActivePressureForce() const;
    CPoint3D ComputeWaterForce(const CWedgeAnalysis& engine);
    CPoint3D ComputeSeismicForce(const CWedgeAnalysis& engine);
    CPoint3D ComputeShotcreteResistance(const CWedgeAnalysis& engine) const;
    CPoint3D ComputePassivePressureForce() const;
    CPoint3D ComputeTrialPressureForce() const;
    CPoint3D ComputeBoltForce();

    // -- Induced stress on the joint faces (joint_face_stress.cpp)
    // Covers joint faces 0-2 with sample triangles and gives each the stress
    // at its centroid: from the engine's boundary-element solution, or from
    // the far field when the analysis uses no elements.
    void ComputeJointStressSamples(CWedgeAnalysis& engine);
    // Whether that stress comes from the boundary-element solution: a pass
    // that reads nothing else shared and reports nothing.
    bool SamplesBoundaryElementStress(const CWedgeAnalysis& engine) const;
    // Normal and limited shear stress of every valid sample; the normal force
    // of each joint (along its inward normal) and their sum.
    void ComputeJointStressForces(const CWedgeAnalysis& engine, CPoint3D& total,
                                  std::array<CPoint3D, 3>& joint_forces);
    // The forces of the slot's last stress pass. A trial pressure of the
    // required-pressure search changes neither the faces nor their stresses,
    // so the search takes these instead of sampling the faces again.
    std::optional<CJointStressForces> stress_forces;

    std::vector<CExcavationSegment> excavation_segments;
    CWedgeForceAnalysis force_analysis;
    std::array<double, 3> joint_water_forces = {0.0, 0.0, 0.0};
    CWedgeLoads loads;
    // The seismic force along the sliding direction ("Sliding" seismic only).
    double seismic_magnitude = 0.0;
    bool has_resisting_force = false;
    double trial_pressure = 0.0;
    // The bolt models installed on this wedge; the analysis owns them.
    std::vector<CBoltModel*> bolt_models;

    // -- Results of the force analysis, at these values until it runs
    double factor_of_safety = 0.0;
    std::array<double, 3> joint_normal_forces = {0.0, 0.0, 0.0};
    std::array<double, 3> joint_shear_strengths = {0.0, 0.0, 0.0};
    double shear_force = 0.0;
    double driving_force = 0.0;
    double resisting_force = 0.0;

    // -- Scaling and required support
    double scale_factor = 1.0;
    int scaled_by = -1;
    // The wall point the apex moves toward when the wedge is scaled (z' = 0).
    CPoint3D scale_centre;
    double required_support_pressure = 0.0;
};
