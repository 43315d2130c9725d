/*
 * Holds the rules of the field stress settings: defaults, conversion between codes and names,
 * limits on the discretisation and the exchange with the registry. Codes double as indexes into
 * the name tables, and a code or name that is not found falls back to entry 0. Defaults are built
 * in layers, general values first and those of the unit system over them. Loading passes the
 * counts and names through the same setters that callers use, so registry data meets the same
 * limits.
 */
#include "foundation/settings/field_stress_settings.h"

#include <algorithm>

#include "foundation/registry/registry_key.h"

namespace {

// The single magnitude is given to all three principal stresses, so the default field is equal in
// every direction.
struct UnitStressDefaults {
    double magnitude;
    double youngsModulus;
};

// By unit system code 1-4.
constexpr UnitStressDefaults kUnitDefaults[] = {{100, 500000}, {1, 5000}, {10, 50000}, {20, 100000}};

// In these three tables the position is the code, so the order must match the constants in the
// header. Entry 0 is also the fallback, and the element type and solver names are what the
// registry stores.
constexpr const char* kStressTypeNames[] = {"None", "Constant", "Gravitational"};
constexpr const char* kElementTypeNames[] = {"Constant", "Linear", "Quadratic"};
constexpr const char* kSolverNames[] = {"Bi-Conjugate Gradient", "Gaussian Elimination"};
constexpr double kDefaultPoissonRatio = 0.25;

// The code of a name among names, 0 when none matches (case-sensitive).
template <std::size_t N>
int CodeOfName(const char* const (&names)[N], const std::string& name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i])
            return static_cast<int>(i);
    }
    return 0;
}

// The name of a code, the first name for any code out of range.
template <std::size_t N>
std::string NameOfCode(const char* const (&names)[N], int code)
{
    return (code >= 0 && static_cast<std::size_t>(code) < N) ? names[code] : names[0];
}

// The array serves only to supply N; a code outside 0 to N-1 becomes 0. With the three stress
// types, 2 stays 2 while 3 and -1 give 0.
template <std::size_t N>
int CodeInRange(const char* const (&)[N], int code)
{
    return (code >= 0 && static_cast<std::size_t>(code) < N) ? code : 0;
}

} // namespace

// One key shared by all objects. As a function-local static it is created on first use, so it is
// ready even when another static object sets it during start-up.
CDefaultsKey& CFieldStressSettings::DefaultsKey()
{
    static CDefaultsKey key;
    return key;
}

void CFieldStressSettings::SetDefaults(int unitSystem)
{
    m_stress_type = kStressTypeNone;
    m_sigma1 = m_sigma2 = m_sigma3 = 1.0;
    m_sigma1_trend = 0.0;
    m_sigma1_plunge = 90.0;
    m_sigma3_trend = 90.0;
    m_sigma3_plunge = 0.0;
    m_ground_elevation = 0.0;
    m_major_stress_trend = 0.0;
    m_major_horizontal_ratio = m_minor_horizontal_ratio = 1.0;
    m_contour_data_type = kContourDataNone;
    // The order matters: SetElasticDefaults puts Young's modulus at 20000 and SetUnitDefaults then
    // replaces it. Unit system 1 ends with 500000 and stresses of 100; an unknown code keeps 20000
    // and the 1.0 set above.
    SetElasticDefaults();
    SetUnitDefaults(unitSystem);
}

// Called alone, this also returns Young's modulus to 20000 whatever the unit system;
// SetUnitDefaults has to follow where the unit system's value is wanted.
void CFieldStressSettings::SetElasticDefaults()
{
    m_youngs_modulus = 20000.0;
    m_poisson_ratio = kDefaultPoissonRatio;
    m_num_elements = 100;
    m_num_joint_sample_points = 100;
    m_element_type = kElementTypeConstant;
    m_solver = kSolverBiConjugateGradient;
    m_contour_count = 16;
    m_apply_pressures_as_bc = true;
    m_report_stressed_fs = false;
}

void CFieldStressSettings::SetUnitDefaults(int unitSystem)
{
    // Guards the index below, which is the code minus one: code 3 reads the third row, a magnitude
    // of 10 and a modulus of 50000.
    if (unitSystem < 1 || unitSystem > 4)
        return;
    const UnitStressDefaults& defaults = kUnitDefaults[unitSystem - 1];
    m_sigma1 = m_sigma2 = m_sigma3 = defaults.magnitude;
    m_youngs_modulus = defaults.youngsModulus;
}

// Doubles are compared exactly, without a tolerance. The list is kept by hand, so a new field must
// be added here or its changes will go unnoticed.
bool CFieldStressSettings::IsEqual(const CFieldStressSettings& other) const
{
    return m_stress_type == other.m_stress_type && m_sigma1 == other.m_sigma1 &&
           m_sigma1_trend == other.m_sigma1_trend && m_sigma1_plunge == other.m_sigma1_plunge &&
           m_sigma2 == other.m_sigma2 && m_sigma3 == other.m_sigma3 && m_sigma3_trend == other.m_sigma3_trend &&
           m_sigma3_plunge == other.m_sigma3_plunge && m_ground_elevation == other.m_ground_elevation &&
           m_major_stress_trend == other.m_major_stress_trend &&
           m_major_horizontal_ratio == other.m_major_horizontal_ratio &&
           m_minor_horizontal_ratio == other.m_minor_horizontal_ratio && m_youngs_modulus == other.m_youngs_modulus &&
           m_poisson_ratio == other.m_poisson_ratio && m_num_elements == other.m_num_elements &&
           m_num_joint_sample_points == other.m_num_joint_sample_points && m_element_type == other.m_element_type &&
           m_solver == other.m_solver && m_apply_pressures_as_bc == other.m_apply_pressures_as_bc &&
           m_report_stressed_fs == other.m_report_stressed_fs && m_contour_count == other.m_contour_count &&
           m_contour_data_type == other.m_contour_data_type;
}

void CFieldStressSettings::SetStressType(int type) { m_stress_type = CodeInRange(kStressTypeNames, type); }
std::string CFieldStressSettings::GetStressTypeName() const { return NameOfCode(kStressTypeNames, m_stress_type); }
void CFieldStressSettings::SetStressTypeFromName(const std::string& name)
{
    m_stress_type = CodeOfName(kStressTypeNames, name);
}

void CFieldStressSettings::SetElementType(int type) { m_element_type = CodeInRange(kElementTypeNames, type); }
std::string CFieldStressSettings::GetElementTypeName() const { return NameOfCode(kElementTypeNames, m_element_type); }
void CFieldStressSettings::SetElementTypeFromName(const std::string& name)
{
    m_element_type = CodeOfName(kElementTypeNames, name);
}

void CFieldStressSettings::SetSolver(int solver) { m_solver = CodeInRange(kSolverNames, solver); }
std::string CFieldStressSettings::GetSolverName() const { return NameOfCode(kSolverNames, m_solver); }
void CFieldStressSettings::SetSolverFromName(const std::string& name) { m_solver = CodeOfName(kSolverNames, name); }

// Text that matches no registry name gives 6300, which switches the contours off. In the other
// direction a code outside 6300-6307 gives empty text, as SetContourDataType takes any code.
void CFieldStressSettings::ExchangeContourDataName(Direction direction, std::string& text)
{
    if (direction == Direction::ToText)
        text = ContourDataRegistryName(m_contour_data_type);
    else
        m_contour_data_type = ContourDataTypeFromName(text);
}

// Zero is kept, as it stands for no boundary elements; -5 becomes 0.
void CFieldStressSettings::SetNumElements(int count)
{
    m_num_elements = std::clamp(count, 0, kMaxStressElements);
}

// Unlike the element count this cannot be zero: 0 becomes 1.
void CFieldStressSettings::SetNumJointSamplePoints(int count)
{
    m_num_joint_sample_points = std::clamp(count, kMinJointSamplePoints, kMaxJointSamplePoints);
}

void CFieldStressSettings::Exchange(bool storing)
{
    ExchangeSettings(DefaultsKey(), "\\Field Stresses", storing, [this, storing](CRegistryKey& key) {
        key.ExchangeDouble("Youngs_modulus", m_youngs_modulus);
        // The range test that follows is written as a negated "inside", so a NaN, for which every
        // comparison is false, is replaced by 0.25 as well.
        key.ExchangeDouble("Poisson_ratio", m_poisson_ratio);
        // Earlier builds stored any positive ratio as a default; one the
        // analysis cannot solve for would fail every new model's stresses.
        if (!(m_poisson_ratio > 0.0 && m_poisson_ratio < kPoissonRatioLimit))
            m_poisson_ratio = kDefaultPoissonRatio;
        // The members are int while ExchangeLong works on long, so the counts pass through locals.
        // These start from the current values, which is what gets written when storing.
        long elements = m_num_elements;
        long samplePoints = m_num_joint_sample_points;
        key.ExchangeLong("num_elements", elements);
        key.ExchangeLong("num_joint_sample_points", samplePoints);
        // The stored values have 32 bits; the setters bring them within the analysis' limits.
        SetNumElements(static_cast<int>(elements));
        SetNumJointSamplePoints(static_cast<int>(samplePoints));
        key.ExchangeInt("m_num_contour", m_contour_count);
        if (storing) {
            key.WriteString("element_type", GetElementTypeName());
            key.WriteString("matrix_solution_technique", GetSolverName());
            key.WriteString("ContourData", ContourDataRegistryName(m_contour_data_type));
        } else {
            // The current name is passed as the default for a missing value. A name that is
            // present but unknown selects code 0.
            SetElementTypeFromName(key.ReadString("element_type", GetElementTypeName()));
            SetSolverFromName(key.ReadString("matrix_solution_technique", GetSolverName()));
            // Empty text is skipped below, because the name lookup would turn it into 6300 and
            // lose the current contour choice.
            std::string contourData = key.ReadString("ContourData", "");
            if (!contourData.empty())
                ExchangeContourDataName(Direction::FromText, contourData);
        }
        key.ExchangeBool("apply_pressures_as_bc", m_apply_pressures_as_bc);
        key.ExchangeBool("report_stressed_fs", m_report_stressed_fs);
    });
}
