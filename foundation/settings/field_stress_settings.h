#pragma once

#include <string>

#include "foundation/settings/field_stress_names.h"
#include "foundation/settings/settings_persistence.h"

inline constexpr int kStressTypeNone = 0;
inline constexpr int kStressTypeConstant = 1;
inline constexpr int kStressTypeGravitational = 2;

inline constexpr int kElementTypeConstant = 0;
inline constexpr int kElementTypeLinear = 1;
inline constexpr int kElementTypeQuadratic = 2;

inline constexpr int kSolverBiConjugateGradient = 0;
inline constexpr int kSolverGaussianElimination = 1;

// The limits of the stress analysis' discretisation, those of its dialog
// fields. No element at all means no boundary elements.
inline constexpr int kMaxStressElements = 100000;
inline constexpr int kMinJointSamplePoints = 1;
inline constexpr int kMaxJointSamplePoints = 100000;

// The field (in-situ) stress of a document and the settings of the boundary
// element analysis that turns it into induced stresses on the wedge faces.
// Only the analysis and display options serve as registry defaults; the
// stresses themselves are model data.
class CFieldStressSettings {
public:
    CFieldStressSettings() { SetDefaults(1); }
    CFieldStressSettings(const CFieldStressSettings&) = default;
    CFieldStressSettings& operator=(const CFieldStressSettings&) = default;
    virtual ~CFieldStressSettings() = default;

    // The stress analysis solves only for a rock mass whose Poisson's ratio
    // lies strictly between 0 and this.
    static constexpr double kPoissonRatioLimit = 0.5;

    void SetDefaults(int unitSystem);
    // The analysis options; stresses and the contour data stay.
    void SetElasticDefaults();
    // Magnitudes and Young's modulus of unit system 1-4; other codes change nothing.
    void SetUnitDefaults(int unitSystem);

    bool IsEqual(const CFieldStressSettings& other) const;
    bool IsFieldStressOn() const { return m_stress_type != kStressTypeNone; }
    bool HasStressContours() const { return IsFieldStressOn() && m_contour_data_type != kContourDataNone; }

    // -- Codes with names; an unknown code or text gives 0
    int GetStressType() const { return m_stress_type; }
    void SetStressType(int type);
    std::string GetStressTypeName() const;
    void SetStressTypeFromName(const std::string& name);
    int GetElementType() const { return m_element_type; }
    void SetElementType(int type);
    std::string GetElementTypeName() const;
    void SetElementTypeFromName(const std::string& name);
    int GetSolver() const { return m_solver; }
    void SetSolver(int solver);
    std::string GetSolverName() const;
    void SetSolverFromName(const std::string& name);
    int GetContourDataType() const { return m_contour_data_type; }
    void SetContourDataType(int code) { m_contour_data_type = code; }
    enum class Direction { ToText, FromText };
    void ExchangeContourDataName(Direction direction, std::string& text);

    // -- Constant field
    double GetSigma1() const { return m_sigma1; }
    void SetSigma1(double value) { m_sigma1 = value; }
    double GetSigma1Trend() const { return m_sigma1_trend; }
    void SetSigma1Trend(double degrees) { m_sigma1_trend = degrees; }
    double GetSigma1Plunge() const { return m_sigma1_plunge; }
    void SetSigma1Plunge(double degrees) { m_sigma1_plunge = degrees; }
    double GetSigma2() const { return m_sigma2; }
    void SetSigma2(double value) { m_sigma2 = value; }
    double GetSigma3() const { return m_sigma3; }
    void SetSigma3(double value) { m_sigma3 = value; }
    double GetSigma3Trend() const { return m_sigma3_trend; }
    void SetSigma3Trend(double degrees) { m_sigma3_trend = degrees; }
    double GetSigma3Plunge() const { return m_sigma3_plunge; }
    void SetSigma3Plunge(double degrees) { m_sigma3_plunge = degrees; }

    // -- Gravitational field
    double GetGroundElevation() const { return m_ground_elevation; }
    void SetGroundElevation(double value) { m_ground_elevation = value; }
    double GetMajorStressTrend() const { return m_major_stress_trend; }
    void SetMajorStressTrend(double degrees) { m_major_stress_trend = degrees; }
    double GetMajorHorizontalRatio() const { return m_major_horizontal_ratio; }
    void SetMajorHorizontalRatio(double value) { m_major_horizontal_ratio = value; }
    double GetMinorHorizontalRatio() const { return m_minor_horizontal_ratio; }
    void SetMinorHorizontalRatio(double value) { m_minor_horizontal_ratio = value; }

    // -- Rock and analysis
    double GetYoungsModulus() const { return m_youngs_modulus; }
    void SetYoungsModulus(double value) { m_youngs_modulus = value; }
    double GetPoissonRatio() const { return m_poisson_ratio; }
    void SetPoissonRatio(double value) { m_poisson_ratio = value; }
    int GetNumElements() const { return m_num_elements; }
    // Clamped to 0..100000, so no count the dialog would refuse reaches the engine.
    void SetNumElements(int count);
    int GetNumJointSamplePoints() const { return m_num_joint_sample_points; }
    // Clamped to 1..100000.
    void SetNumJointSamplePoints(int count);
    bool GetApplyPressuresAsBoundaryConditions() const { return m_apply_pressures_as_bc; }
    void SetApplyPressuresAsBoundaryConditions(bool on) { m_apply_pressures_as_bc = on; }
    bool GetReportStressedFS() const { return m_report_stressed_fs; }
    void SetReportStressedFS(bool on) { m_report_stressed_fs = on; }
    int GetContourCount() const { return m_contour_count; }
    void SetContourCount(int count) { m_contour_count = count; }

    // -- Registry defaults, under the defaults key's "\Field Stresses"
    static void SetDefaultsKey(const std::string& key) { DefaultsKey().Set(key); }
    void SaveToRegistry() { Exchange(true); }
    void LoadFromRegistry() { Exchange(false); }
    void Exchange(bool storing);

private:
    static CDefaultsKey& DefaultsKey();

    int m_stress_type = kStressTypeNone;
    double m_sigma1 = 1.0;
    double m_sigma1_trend = 0.0;
    double m_sigma1_plunge = 90.0;
    double m_sigma2 = 1.0;
    double m_sigma3 = 1.0;
    double m_sigma3_trend = 90.0;
    double m_sigma3_plunge = 0.0;
    double m_ground_elevation = 0.0;
    double m_major_stress_trend = 0.0;
    double m_major_horizontal_ratio = 1.0;
    double m_minor_horizontal_ratio = 1.0;
    double m_youngs_modulus = 20000.0;
    double m_poisson_ratio = 0.25;
    int m_num_elements = 100;
    int m_num_joint_sample_points = 100;
    int m_element_type = kElementTypeConstant;
    int m_solver = kSolverBiConjugateGradient;
    bool m_apply_pressures_as_bc = true;
    bool m_report_stressed_fs = false;
    int m_contour_count = 16;
    int m_contour_data_type = kContourDataNone;
};
