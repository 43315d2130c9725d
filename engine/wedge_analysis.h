#pragma once

#include "engine/installed_support.h"
#include "engine/stress/analysis_error_reporter.h"
#include "engine/support_items.h"
#include "engine/wedge.h"
#include "engine/wedge_face.h"
#include "engine/wedge_result.h"
#include "foundation/geometry/point2d.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/settings/project_settings.h"
#include "model/bolt_property_list.h"
#include "model/installed_bolt.h"
#include "model/joint_property.h"
#include "model/joint_set.h"
#include "model/scale_wedge_settings.h"
#include "model/seismic_settings.h"
#include "model/shotcrete_property_list.h"
#include "model/wedge_flags.h"
#include "render3d/frame3d.h"
#include "stress/bem/boundary_element_engine.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class CBoltModel;
class CExcavationSurface;
class IWedgeModelSource;

// Frame flag of the lists handed out: the section frame or global coordinates
// (x east, y north, z up).
inline constexpr int kSectionFrame = 0;
inline constexpr int kGlobalFrame = 1;

// The joint (0-2) on which both intersection lines lie (0 = L12, 1 = L13,
// 2 = L23); -1 when they share none.
int CommonJointOfLines(int line_a, int line_b);

// One complete wedge analysis: a copy of every input, the ten wedge slots
// (0-7 perimeter, 8-9 end) and the geometry they share. Built, filled,
// computed once, read and destroyed; it converts no units.
class CWedgeAnalysis {
public:
    static constexpr int kSlotCount = 10;
    static constexpr int kPerimeterSlotCount = 8;

    // The source, when given, is the model the analysis runs for; it is told
    // to forget the face ratio of the previous analysis.
    explicit CWedgeAnalysis(IWedgeModelSource* source = nullptr);
    virtual ~CWedgeAnalysis();
    CWedgeAnalysis(const CWedgeAnalysis&) = delete;
    CWedgeAnalysis& operator=(const CWedgeAnalysis&) = delete;

    // -- Inputs: each one only stores
    void AddJoint(CJointSet joint, CJointProperty property);
    void AddSectionVertex(double x, double y);
    void SetSeismicSettings(const CSeismicSettings& settings) { m_seismic = settings; }
    void SetProjectSettings(CProjectSettings settings) { m_project = std::move(settings); }
    void SetComputeEndWedges(bool on) { m_compute_end_wedges = on; }
    void SetDesignFactorOfSafety(double factor);
    void AddShotcreteLayer(const CPoint2D& start, const CPoint2D& end, int property_index);
    void AddSupportPressure(const CPoint2D& start, const CPoint2D& end, double pressure, bool passive);
    // Kept only when the pressure is not zero.
    void SetEndSupportPressure(double pressure, bool passive);
    void SetScaleWedgeSettings(const CScaleWedgeSettings& settings) { m_scale_settings = settings; }
    void SetPreviousAxialRange(double length, double minimum, double maximum);
    void SetWedgeFlags(const CWedgeFlags& flags) { m_wedge_flags = flags; }
    void SetShotcreteProperties(const CShotcretePropertyList& list) { m_shotcrete_properties = list; }
    // The shotcrete property index of each layer on the tunnel ends, in order.
    void SetEndShotcrete(const std::vector<int>& layer_properties) { m_end_shotcrete = layer_properties; }
    void SetFieldStressSettings(const CFieldStressSettings& settings) { m_field_stress = settings; }
    // Where stress failures go (once per analysis each); without one they
    // are kept in the analysis (GetOwnErrorMessages).
    void SetErrorReporter(IErrorReporter* reporter) { m_errors.SetTarget(reporter); }
    // Asked during the boundary-element solution whether to go on (null:
    // never). When it stops the solution, Compute ends there: the analysis
    // was cancelled, reports nothing and leaves every slot unformed.
    void SetComputationMonitor(IComputationMonitor* monitor) { m_monitor = monitor; }
    // Joints, section and settings from the model source, in the order the
    // document hands them over.
    void LoadInputs(const IWedgeModelSource& source);

    // -- Run
    void Compute();
    // The last Compute was stopped by the computation monitor.
    bool WasCancelled() const { return m_cancelled; }

    // -- Queries
    const CProjectSettings& GetProjectSettings() const { return m_project; }
    void GetAxialExtent(double& minimum, double& maximum) const;
    // The length of the axial extent; minimum and maximum written out.
    double GetAxialRange(double& minimum, double& maximum) const;
    double GetTolerance() const { return m_tolerance; }
    double GetSectionSize() const { return m_section_size; }
    const CPoint3D& GetTunnelAxis() const { return m_axis; }
    const CPoint3D& GetJointNormal(int joint) const { return m_normals[joint]; }
    const CPoint3D& GetIntersectionLine(int line) const { return m_lines[line]; }
    // Null for a slot outside 0-9.
    const CWedge* GetSlot(int slot) const;
    CWedge* GetSlot(int slot);
    const CSeismicSettings& GetSeismicSettings() const { return m_seismic; }
    // A default property for a joint that was not added.
    const CJointProperty& GetJointProperty(int joint) const;
    const CShotcretePropertyList& GetShotcreteProperties() const { return m_shotcrete_properties; }
    const std::vector<CShotcreteLayerItem>& GetShotcreteLayers() const { return m_shotcrete_layers; }
    const std::vector<int>& GetEndShotcreteLayers() const { return m_end_shotcrete; }
    const CFieldStressSettings& GetFieldStressSettings() const { return m_field_stress; }
    IErrorReporter& GetErrorReporter() { return m_errors; }
    const CRecordingErrorReporter& GetOwnErrorMessages() const { return m_errors.GetOwnMessages(); }

    // -- Field stress (section_stress.cpp, joint_face_stress.cpp)
    // The boundary-element analysis of the opening section under the field
    // stress; leaves a solved stress engine, or none.
    void ComputeSectionStresses();
    // Null when the field stress is off or its analysis failed.
    CBoundaryElementEngine* GetStressEngine() { return m_stress_engine.get(); }
    const CBoundaryElementEngine* GetStressEngine() const { return m_stress_engine.get(); }

    // -- Factor of safety (wedge_factor_of_safety.cpp)
    void ComputePerimeterFactorsOfSafety();
    // Loads, kinematics and factor of safety of a formed slot.
    void ComputeFactorOfSafety(int slot);
    // The factor of safety from the slot's current force analysis.
    void EvaluateFactorOfSafety(int slot);
    double GetJointShearStrength(double normal_stress, int joint) const;
    double GetJointTensileCutoff(int joint) const;
    bool IsSlidingJoint(int slot, int joint) const;

    // -- Support installation and bolt models (support_installation.cpp)
    // Takes the model's bolts from the source; nothing without a source.
    void InstallSupport();
    void SetBoltProperties(const CBoltPropertyList& list) { m_bolt_properties = list; }
    void AddPerimeterBolts(const CInstalledBolt& record) { m_perimeter_bolts.push_back(record); }
    void AddEndBolts(const CInstalledBolt& record) { m_end_bolts.push_back(record); }
    const CBoltPropertyList& GetBoltProperties() const { return m_bolt_properties; }
    const CInstalledBoltArray& GetPerimeterInstalledBolts() const { return m_perimeter_bolts; }
    const CInstalledBoltArray& GetEndInstalledBolts() const { return m_end_bolts; }
    // The range the last support installation placed the bolts over; the
    // default (nothing formed) before one.
    const CBoltPlacementRange& GetBoltPlacementRange() const { return m_bolt_range; }
    // The z' range of the excavation faces of the formed perimeter wedges;
    // false (DBL_MAX, -DBL_MAX) when none formed.
    bool GetPerimeterWedgeAxialRange(double& minimum, double& maximum) const;
    // One bolt model per installed bolt whose collar lies on a formed
    // wedge's excavation face and which crosses one of its joint faces.
    void IntersectPerimeterBolts();
    void IntersectEndBolts();
    // The model of bolt `bolt` of installed-bolt record `record`, listed on
    // the slot and owned by the analysis; null when the bolt's property is
    // missing or gives no force law.
    CBoltModel* CreateBoltModel(int slot, int record, int bolt, bool end_bolt);
    // Hands every bolt model over to the caller; the slots keep listing
    // them, so the caller keeps them alive while it reads the analysis.
    void DetachBoltModels(std::vector<std::unique_ptr<CBoltModel>>& models);
    int GetBoltModelCount() const { return static_cast<int>(m_bolt_models.size()); }

    // -- Required support pressure (required_pressure.cpp)
    // For every flagged, formed slot below the design factor: the uniform
    // pressure on its excavation face that brings it to that factor.
    void ComputeRequiredSupportPressures(double design_factor);
    // False when the search fails; the slot's results are then, as after a
    // success, those without the trial pressure. The slot's current results
    // count as those at pressure 0, and its last stress pass serves every
    // trial pressure.
    bool ComputeWedgeSupportPressure(int slot, double design_factor, double& pressure);

    // -- Wedge scaling to the user's size limits (wedge_scaling.cpp)
    // Shrinks every perimeter wedge that exceeds a limit toward a centre on
    // the wall until its governing measure meets the limit.
    void ScaleWedges();
    bool IsScalingActive() const;
    // The slot's current value of a scale data type; DBL_MAX for another type.
    double GetScaleQuantity(int slot, int type) const;
    // The scale that would bring the slot's governing measure (written to
    // `type`) to its limit; DBL_MAX when no limit applies, 1 when unformed.
    double GetScaleRatio(int slot, int& type) const;
    int FindScaleCentres(int slot, CPoint3DArray& centres) const;
    bool ProjectToSection(int slot, CPoint3D& point) const;
    // Kind 0: where the line from the apex through the centroid meets the
    // excavation face; 1 and 2: the start and end of face group 0's trace.
    bool FindCentroidExit(int kind, int slot, CPoint3D& point) const;
    void ApplyWedgeScale();
    void RetraceScaledWedges();
    // The slot's wedge rebuilt alone at the scale; the ratio and type of
    // `GetScaleRatio` and the objective the scale search minimises.
    double EvaluateWedgeScale(int slot, double scale, double& ratio, int& type);
    bool MinimiseWedgeScale(int slot, double first, double second, double third, double& scale);
    // The largest value of every measure per scale group, written with the
    // engine's scale settings into the caller's.
    void GetScaleWedgeResults(CScaleWedgeSettings& settings) const;

    // -- Frame mapping
    void GlobalToLocal(double x, double y, double z, double& a, double& b, double& c) const;
    CPoint3D GlobalToLocal(const CPoint3D& p) const;
    void LocalToGlobal(double a, double b, double c, double& x, double& y, double& z) const;
    CPoint3D LocalToGlobal(const CPoint3D& p) const;
    void PointsToGlobal(CPoint3DArray& points) const;
    void FacesToGlobal(CWedgeFaceList& faces) const;
    CFrame3D GetSectionFrame() const;

    // -- Results and scene lists
    void GetWedgeResult(int slot, CWedgeResult& result) const;
    bool GetWedgeVertices(int slot, CPoint3DArray& vertices, int frame) const;
    int GetJointStressTriangles(int slot, CWedgeFaceList& faces, int frame) const;
    int GetExcavationSurfaceFaces(int slot, CWedgeFaceList& faces, int frame) const;
    void FillExcavationSurface(CExcavationSurface& surface) const;
    int GetSectionSurfaceFaces(CWedgeFaceList& faces, int frame) const;

    // -- Steps of Compute, public for the steps that later build on them
    void ComputeInputGeometry();
    void FormPerimeterWedges();
    // Section stresses, then the factors of safety and wall faces of slots 0-7.
    void AnalysePerimeterWedges();
    void BuildPerimeterWallFaces();

    // -- End wedges (end_wedges.cpp, end_wedge_triangles.cpp)
    static constexpr int kFirstEndSlot = 8;
    // Forms slots 8 and 9 at the two tunnel ends and analyses them; they stay
    // unformed when compute end wedges is off or no end wedge can be found.
    void ComputeEndWedges();
    // The footprints of the two end wedges in the section and the joint
    // digits they get; false when either is missing.
    bool FindEndWedgeTriangles();
    // Half the sum of the section's width and height.
    double GetSectionMeanSize() const;
    // The common point of three planes; false, with `point` untouched, when
    // they do not meet in a single point.
    static bool IntersectThreePlanes(const CPlane& p1, const CPlane& p2, const CPlane& p3, CPoint3D& point);
    // Slots 8 and 9 from the two footprints; the end faces around them only
    // when `final`. False when an apex cannot be found or neither wedge can
    // be built; one too small to build stays unformed beside the other.
    bool FormEndWedges(bool final);
    void PlaceEndWedges();
    void BuildEndFaceSurfaces();
    // Scale factor and scaled-by code of each formed end slot from its own
    // size limits, never below the smallest scale at which it can be built;
    // the footprints then shrink about their centroids by them.
    void ComputeEndScaleFactors();
    void ShrinkEndTriangles();
    // Footprint of end wedge 0 (slot 8) or 1 (slot 9); empty until found.
    const CPoint2DArray& GetEndWedgeTriangle(int end) const { return m_end_triangles[end]; }
    const std::array<int, 3>& GetEndWedgeCode(int end) const { return m_end_codes[end]; }

    // -- Helpers of the formation
    // The ray from `point` along `direction` against the edges of the section
    // polygon (slot -1) or of a slot's section list. On a hit: the point,
    // the edge index as position and, when the hit lies inside the edge, the
    // index at which it is to be inserted (else -1).
    bool FindNearestPolygonHit(int slot, const CPoint2D& point, const CPoint2D& direction, double& hit_x,
                               double& hit_y, int& position, int& insert_index) const;
    int InsertSectionPoint(int slot, int position, int insert_index, double x, double y);
    double DistanceToSection(double x, double y) const;
    // Per item of a wedge's section list: the lowest and highest z' of the
    // footprint outline points at the item's place, when any lies there.
    struct ExcavationZRange {
        bool found = false;
        double z_min = DBL_MAX;
        double z_max = -DBL_MAX;
    };
    std::vector<ExcavationZRange> GetExcavationFaceZRanges(const CWedge& wedge) const;

private:
    // -- Factor of safety passes
    // The driving force, kinematics, resisting force and evaluation of a
    // slot whose joint normals and segments are set; returns the driving force.
    CPoint3D AnalyseSlotForces(CWedge& wedge, int slot);
    // Again with the normal forces the induced stress presses onto the
    // joints (stressed_factor_of_safety.cpp).
    void ComputeStressedFactorOfSafety(CWedge& wedge, int slot, const CPoint3D& driving);
    // The stress passes of the perimeter wedges that sample the
    // boundary-element solution, spread over the cores; every other
    // perimeter wedge's pass is cleared, for its factor of safety to make.
    void RunStressPassesSideBySide();

    // -- Input geometry
    void ComputeSectionTolerance();
    void ComputeTunnelAxis();
    void ComputeJointNormals();
    void ComputeSectionFrame();
    void SetSlotJointPlaneNormals();
    void ComputeIntersectionLines();
    void ClassifyPerimeterWedges();

    // -- Perimeter formation
    void FindPerimeterApexes();
    bool FindPerimeterApex(CWedge& wedge);
    int FindSupportVertex(const CPoint2D& direction, int start) const;
    int FindNearestSupportVertex(const CPoint2D& direction, const CPoint2D& apex) const;
    void BuildPerimeterFacePolygons();
    void BuildJointFaceOutlines(CWedge& wedge);
    void OrientJointFaces(CWedge& wedge);
    void BuildExcavationOutline(CWedge& wedge);
    void BuildPerimeterFaceLists();
    void BuildExcavationTriangles(CWedge& wedge);
    bool BuildJointFaceTriangles(CWedge& wedge);
    void AssignExcavationFaceSegments();
    void ComputeAxialExtent();
    int DistinctSectionVertexCount() const;
    void IntersectBolts(int first_slot, int last_slot, bool end_bolts);
    double FactorOfSafetyUnderTrialPressure(int slot, double pressure);
    bool RetraceScaledWedge(int slot);
    void RebuildScaledWedges();
    double SearchScaleForCentre(int slot, double scale);
    double SmallestBuildableScale(int slot, double too_small);
    void IntersectBolt(int slot, int record, int bolt, bool end_bolt);
    // A wedge not larger than this, relative to the section, encloses nothing
    // the analysis could divide by.
    double MinimumWedgeVolume() const;
    // -- End wedges
    bool FindEndWedgeTriangle(double height, const std::array<int, 3>& digits, bool reversed, int end);
    bool FindEndWedgeCorner(const CPoint2DArray& triangle, std::array<CPlane, 3>& planes, CPoint3D& apex) const;
    bool FormEndWedge(CWedge& wedge, int end, const CPoint2DArray& triangle, const std::array<CPlane, 3>& planes,
                      const CPoint3D& apex) const;
    // Whether end wedge 0 or 1 can be built on its footprint shrunk by the scale.
    bool IsEndWedgeBuildable(int end, double scale) const;
    void MoveEndWedge(CWedge& wedge, double offset);

    std::array<CWedge, kSlotCount> m_slots;
    CWedgeFlags m_wedge_flags{true};
    // L12, L13, L23, not normalised.
    std::array<CPoint3D, 3> m_lines;
    std::array<CPoint3D, 3> m_normals;
    CPoint3D m_axis;
    // x', y', z' of the section frame; z' is the tunnel axis.
    std::array<CPoint3D, 3> m_frame;
    double m_tolerance = 1e-9;
    double m_section_size = 0.0;
    double m_axial_maximum = -DBL_MAX;
    double m_axial_minimum = DBL_MAX;
    double m_axial_length = 0.0;
    bool m_compute_end_wedges = true;
    // Footprints and joint digits of slots 8 and 9.
    std::array<CPoint2DArray, 2> m_end_triangles;
    std::array<std::array<int, 3>, 2> m_end_codes = {{{-1, -1, -1}, {-1, -1, -1}}};
    CSeismicSettings m_seismic;
    CProjectSettings m_project;
    CPoint2DArray m_section;
    std::vector<CJointSet> m_joints;
    std::vector<CJointProperty> m_joint_properties;
    CShotcretePropertyList m_shotcrete_properties;
    std::vector<int> m_end_shotcrete;
    std::vector<CShotcreteLayerItem> m_shotcrete_layers;
    std::vector<CSupportPressureItem> m_support_pressures;
    std::optional<CSupportPressureItem> m_end_support_pressure;
    CBoltPropertyList m_bolt_properties;
    CInstalledBoltArray m_perimeter_bolts;
    CInstalledBoltArray m_end_bolts;
    CBoltPlacementRange m_bolt_range;
    std::vector<std::unique_ptr<CBoltModel>> m_bolt_models;
    CScaleWedgeSettings m_scale_settings;
    double m_previous_length = DBL_MAX;
    double m_previous_minimum = DBL_MAX;
    double m_previous_maximum = DBL_MAX;
    CFieldStressSettings m_field_stress;
    // Declared before the stress engine, which reports into it.
    CAnalysisErrorReporter m_errors;
    std::unique_ptr<CBoundaryElementEngine> m_stress_engine;
    IComputationMonitor* m_monitor = nullptr;
    bool m_cancelled = false;
    IWedgeModelSource* m_source = nullptr;
    bool m_required_pressure_request = false;
    double m_design_factor_of_safety = 0.0;
    // Set while the perimeter factors of safety and the required-pressure
    // search run: the stress pass of a slot is then taken from the slot's
    // last one, when it has one.
    bool m_reuse_stress_passes = false;
};
