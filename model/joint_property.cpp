/*
 * Sets up and compares joint properties, and translates strength model codes to and from text.
 * Stress-like defaults come from a table with one row per unit system, while the other parameters
 * keep the initial values of the class. Both text conversions search one table of names.
 */
#include "model/joint_property.h"

#include <cmath>

#include "foundation/text/printf_text.h"
#include "model/code_names.h"

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;

// In the order the parser tries them.
const SCodeName kStrengthModels[] = {
    {kMohrCoulomb, "Mohr-Coulomb", "mohr-coulomb"},
    {kBartonBandis, "Barton-Bandis", "barton-bandis"},
    {kHoekBrown, "Hoek-Brown", "hoek-brown"},
    {kGeneralizedHoekBrown, "Generalized Hoek-Brown", "gen. hoek-brown"},
    {kPowerCurve, "Power Curve", "power curve"},
};

// The defaults that depend on the stress unit; a row must list them in this order.
struct UnitDefaults
{
    double cohesion;
    double jcs;
    double hoek_ucs;
    double gen_hb_ucs;
    double power_c;
};

// Rows for the unit systems 1 (Metric Tonnes) to 4 (Imperial ksf).
const UnitDefaults kUnitDefaults[] = {
    {10.0, 10000.0, 1000.0, 1000.0, 3.0},
    {0.1, 100.0, 10.0, 10.0, 0.03},
    {1.0, 1000.0, 100.0, 100.0, 0.3},
    {2.0, 2000.0, 200.0, 200.0, 0.6},
};

void SetSuccess(bool* success, bool value)
{
    if (success)
        *success = value;
}

} // namespace

CJointProperty::CJointProperty(int listIndex, int unitSystem)
{
    m_name = FormatText("Joint Properties %d", listIndex + 1);
    // System 1 is loaded first so that an unknown code, which the second call ignores, still
    // leaves usable defaults instead of zeros.
    SetUnitDefaults(1);
    SetUnitDefaults(unitSystem);
}

void CJointProperty::SetUnitDefaults(int unitSystem)
{
    if (unitSystem < 1 || unitSystem > 4)
        return;
    // Codes start at 1 and rows at 0: system 3 reads row 2, with cohesion 1.0 and JCS 1000.
    const UnitDefaults& row = kUnitDefaults[unitSystem - 1];
    m_cohesion = row.cohesion;
    m_jcs = row.jcs;
    m_hoek_ucs = row.hoek_ucs;
    m_gen_hb_ucs = row.gen_hb_ucs;
    m_power_c = row.power_c;
}

bool CJointProperty::IsEqual(const CJointProperty& other) const
{
    // Doubles are compared exactly, and parameters of strength models not in use count too. A new
    // field must be added here to take part.
    return m_name == other.m_name && m_gravity_water_pressure == other.m_gravity_water_pressure &&
           m_constant_water_pressure == other.m_constant_water_pressure &&
           m_ground_water_elevation == other.m_ground_water_elevation &&
           m_spacing == other.m_spacing && m_waviness == other.m_waviness &&
           m_tan_waviness == other.m_tan_waviness && m_strength_model == other.m_strength_model &&
           m_cohesion == other.m_cohesion && m_friction_angle == other.m_friction_angle &&
           m_jrc == other.m_jrc && m_jcs == other.m_jcs && m_phi_b == other.m_phi_b &&
           m_hoek_m == other.m_hoek_m && m_hoek_s == other.m_hoek_s &&
           m_hoek_ucs == other.m_hoek_ucs && m_gen_hb_mb == other.m_gen_hb_mb &&
           m_gen_hb_s == other.m_gen_hb_s && m_gen_hb_a == other.m_gen_hb_a &&
           m_gen_hb_ucs == other.m_gen_hb_ucs && m_hoek_mi == other.m_hoek_mi &&
           m_hoek_gsi == other.m_hoek_gsi && m_power_a == other.m_power_a &&
           m_power_b == other.m_power_b && m_power_c == other.m_power_c &&
           m_power_d == other.m_power_d && m_tensile_strength == other.m_tensile_strength;
}

std::string CJointProperty::GetStrengthModelName(int code, bool display, bool* success)
{
    // Found by code, not by position: Power Curve has code 2 but stands last in the table.
    const SCodeName* model = FindCodeName(kStrengthModels, code);
    SetSuccess(success, model != nullptr);
    if (!model)
        return {};
    return display ? model->display : model->file;
}

int CJointProperty::ParseStrengthModel(const std::string& text, bool display, bool* success)
{
    const SCodeName* model = MatchCodeName(kStrengthModels, text, display);
    SetSuccess(success, model != nullptr);
    // The fallback is also a valid result, so only the success flag tells "Mohr-Coulomb" from
    // unknown text.
    return model ? model->code : kMohrCoulomb;
}

void CJointProperty::SetWaviness(double degrees)
{
    // Angle and tangent must change together, as GetTanWaviness returns the stored value.
    m_waviness = degrees;
    m_tan_waviness = degrees != 0.0 ? std::tan(degrees * kDegreesToRadians) : 0.0;
}

void CJointProperty::SetStrengthModel(int code)
{
    // The range check relies on the codes running without gaps from 0 to 4.
    if (code >= kMohrCoulomb && code <= kGeneralizedHoekBrown)
        m_strength_model = code;
}

double CJointProperty::GetTanFriction() const
{
    // Computed on each call, so it follows the angle; the default 35 degrees gives about 0.700.
    return std::tan(m_friction_angle * kDegreesToRadians);
}
