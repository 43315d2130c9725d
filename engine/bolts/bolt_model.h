#pragma once

#include <string>
#include <vector>

#include "foundation/geometry/point3d.h"

class CDecimalPlaces;
class CDisplayOptions;
class CFrame3D;
class CUnitSystem;

// One rock bolt as the wedge analysis sees it: a straight bolt from its
// collar on the excavation surface to its toe in the rock, crossing one face
// of one wedge. Each bolt type supplies the force law that gives the support
// force for the wedge's sliding direction and failure mode, and the sampling
// of that force along the bolt (the force diagram).
class CBoltModel
{
public:
    // Type code of the model the 3D view builds only to draw and pick a bolt.
    static constexpr int kDisplayOnlyType = 8008;
    // Failure mode not set by any force evaluation yet.
    static constexpr int kModeUndetermined = 1;

    // Flags of the information text.
    enum EInfoFlags
    {
        kInfoSupportForce = 1,
        kInfoAnchorageLength = 2,
        kInfoWedgeLength = 4,
        kInfoFailureMode = 16,
        kInfoEfficiency = 32,
    };

    CBoltModel() = default;
    virtual ~CBoltModel() = default;

    // The support force on the wedge and the bolt failure mode that governs
    // it, with the joint crossing at a fraction of the length from the collar
    // (null: where the bolt actually crosses the wedge). False, with nothing
    // written, when the law gives no force.
    virtual bool ComputeForce(CPoint3D& force, int& failureMode, const double* position) = 0;
    // Samples the force along the bolt into the three arrays and returns the
    // number of points; leaves the last evaluation's results as they were.
    virtual int SampleForceDiagram(CPoint3DArray& points, std::vector<double>& forces, std::vector<int>& modes) = 0;
    // Appends the lines the flags ask for, and with a location (a fraction
    // along the bolt, DBL_MAX for none) the capacity there.
    virtual void GetInfoText(std::string& text, int flags, const CUnitSystem& units, const CDecimalPlaces& decimals,
                             double location);

    // -- Geometry and set-up
    void SetEndPoints(const CPoint3D& collar, const CPoint3D& toe);
    void GetEndPoints(CPoint3D& collar, CPoint3D& toe) const;
    const CPoint3D& GetDirection() const { return m_direction; }
    double GetLength() const { return m_length; }
    int GetType() const { return m_type; }
    void SetStrengthOptions(bool useEfficiency, int efficiencyMethod, bool useShearStrength, double shearStrength);
    void SetCrossingPoint(const CPoint3D& point) { m_crossing_point = point; }
    // False when the crossing point is not set.
    bool GetCrossingPoint(CPoint3D& point) const;
    void SetCrossedJoint(int joint) { m_crossed_joint = joint; }
    int GetCrossedJoint() const { return m_crossed_joint; }

    // -- Where the bolt comes from
    void SetSource(int wedgeSlot, int installedBolt, int boltNumber);
    int GetWedgeIndex() const { return m_wedge_slot; }
    int GetInstalledBoltIndex() const { return m_installed_bolt; }
    int GetBoltNumber() const { return m_bolt_number; }
    void SetBoltPropertyIndex(int index) { m_bolt_property = index; }
    int GetBoltPropertyIndex() const { return m_bolt_property; }
    void SetPatternIndex(int index) { m_pattern = index; }
    int GetPatternIndex() const { return m_pattern; }
    void SetSpotBoltIndex(int index) { m_spot_bolt = index; }
    int GetSpotBoltIndex() const { return m_spot_bolt; }
    void SetEndBolt(bool endBolt) { m_end_bolt = endBolt; }
    bool IsEndBolt() const { return m_end_bolt; }
    void SetEndOffset(double offset) { m_end_offset = offset; }
    double GetEndOffset() const { return m_end_offset; }

    // -- The wedge's movement, set before each force evaluation
    void SetSlidingDirection(const CPoint3D& direction) { m_sliding_direction = direction; }
    void SetFailureMode(int wedgeMode) { m_wedge_mode = wedgeMode; }

    // -- Results
    double GetEfficiency() const { return m_efficiency; }
    double GetForce() const { return m_force; }
    const CPoint3D& GetForceVector() const { return m_force_vector; }
    int GetFailureMode() const { return m_failure_mode; }
    // The force at the actual crossing, fixed the first time it is asked for.
    double GetSupportForce() const { return m_support_force; }

    // Whether the bolt crosses the face of a joint the wedge slides on.
    bool CrossesSlidingJoint() const;
    // The share of the capacity the bolt's orientation to the sliding lets act.
    double ComputeOrientationEfficiency() const;

    // -- Force diagram, built once and kept
    void BuildForceDiagram();
    int GetGoverningFailureMode();
    // ORs the failure mode of every diagram entry but the first into the mask.
    void CollectFailureModes(int& mask);
    const CPoint3DArray& GetDiagramPoints() const { return m_diagram_points; }
    const std::vector<double>& GetDiagramForces() const { return m_diagram_forces; }
    const std::vector<int>& GetDiagramModes() const { return m_diagram_modes; }
    double GetLargestDiagramForce() const { return m_largest_diagram_force; }

    // -- Drawing through the 3D drawing interface, mapped by the frame
    void DrawFailureModeSegments(const CFrame3D& frame, const CDisplayOptions* options);
    void DrawCrossingMarker(const CFrame3D& frame, const CDisplayOptions* options, const CPoint3D& reference,
                            double halfSize, int colour) const;
    void DrawForceDiagram(const CFrame3D& frame, const CDisplayOptions* options, const CPoint3D& reference,
                          double offset, double height);

protected:
    void SetType(int type) { m_type = type; }
    void SetStartingFailureMode(int mode) { m_failure_mode = mode; }

    // The first step of every force law: a bolt with shear strength that
    // crosses a sliding joint resists with that strength against the sliding.
    bool ApplyShearCase(CPoint3D& force, int& failureMode);
    // The last step of every force law: the capacity reduced by the
    // orientation efficiency, acting along the bolt.
    bool Complete(double capacity, int mode, CPoint3D& force, int& failureMode);
    // The distance from the collar of the joint crossing for a position
    // fraction, or of the actual crossing.
    double CrossingDistance(const double* position) const;
    // Evaluates the law at 51 positions along the bolt and restores the
    // results of the last real evaluation.
    int SampleAlongBolt(CPoint3DArray& points, std::vector<double>& forces, std::vector<int>& modes);
    // Two samples, collar and toe, at the last evaluated force and mode.
    int SampleEnds(CPoint3DArray& points, std::vector<double>& forces, std::vector<int>& modes) const;

private:
    void CaptureSupportForce();

    CPoint3D m_collar = CPoint3D::Unset();
    CPoint3D m_toe = CPoint3D::Unset();
    CPoint3D m_direction = CPoint3D::Unset();
    double m_length = DBL_MAX;
    int m_type = 8000;
    bool m_use_efficiency = false;
    int m_efficiency_method = -1;
    double m_efficiency = 1.0;
    bool m_use_shear_strength = false;
    double m_shear_strength = 0.0;
    CPoint3D m_crossing_point = CPoint3D::Unset();
    int m_crossed_joint = -1;
    int m_wedge_slot = -1;
    int m_installed_bolt = -1;
    int m_bolt_number = -1;
    CPoint3D m_force_vector = CPoint3D::Unset();
    double m_force = DBL_MAX;
    double m_support_force = DBL_MAX;
    int m_failure_mode = kModeUndetermined;
    int m_bolt_property = -1;
    int m_pattern = -1;
    int m_spot_bolt = -1;
    double m_end_offset = 0.0;
    CPoint3D m_sliding_direction = CPoint3D::Unset();
    int m_wedge_mode = 0;
    CPoint3DArray m_diagram_points;
    std::vector<double> m_diagram_forces;
    std::vector<int> m_diagram_modes;
    double m_largest_diagram_force = 0.0;
    int m_governing_mode = kModeUndetermined;
    bool m_end_bolt = false;
};
