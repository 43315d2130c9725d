#pragma once

#include <string>

class CReport;
class CReportSection;
class CUnitSystem;

// Shear strength models of a joint surface.
enum EJointStrengthModel
{
    kMohrCoulomb = 0,
    kBartonBandis = 1,
    kPowerCurve = 2,
    kHoekBrown = 3,
    kGeneralizedHoekBrown = 4,
};

// The shear strength of a joint surface and the water pressure on it. Joint
// sets refer to a property by its name. Stress values are in the stress unit
// of the document's unit system; angles in degrees.
class CJointProperty
{
public:
    // The defaults for the list index (named "Joint Properties <index + 1>")
    // and the unit system.
    explicit CJointProperty(int listIndex = 0, int unitSystem = 1);

    // Sets cohesion, JCS, both UCS values and power-curve c to the defaults of
    // the unit system 1-4; other codes change nothing.
    void SetUnitDefaults(int unitSystem);

    bool IsEqual(const CJointProperty& other) const;

    // The property's report lines: name, water pressure, waviness and the
    // parameters of the strength model in use, with the report's unit labels.
    void AddToReport(CReportSection& section, const CReport& report) const;
    // With the full data tips (mode 118) the report lines as text, otherwise
    // the name alone.
    std::string GetTooltipText(int dataTipMode, const CUnitSystem& units) const;

    // The display text ("Power Curve") or model-file text ("power curve") of a
    // strength model; empty with success false for other codes.
    static std::string GetStrengthModelName(int code, bool display, bool* success = nullptr);
    // Matches the display or model-file texts ignoring case; no match gives 0
    // with success false.
    static int ParseStrengthModel(const std::string& text, bool display, bool* success = nullptr);

    // -- Name and water pressure
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    bool IsGravityWaterPressure() const { return m_gravity_water_pressure; }
    void SetGravityWaterPressure(bool gravity) { m_gravity_water_pressure = gravity; }
    double GetConstantWaterPressure() const { return m_constant_water_pressure; }
    void SetConstantWaterPressure(double value) { m_constant_water_pressure = value; }
    double GetGroundWaterElevation() const { return m_ground_water_elevation; }
    void SetGroundWaterElevation(double value) { m_ground_water_elevation = value; }
    double GetSpacing() const { return m_spacing; }
    void SetSpacing(double value) { m_spacing = value; }

    // -- Waviness: the analysis adds sigma_n tan(waviness) to the strength, so
    // the tangent is kept beside the angle (exactly 0 for an angle of 0).
    double GetWaviness() const { return m_waviness; }
    void SetWaviness(double degrees);
    double GetTanWaviness() const { return m_tan_waviness; }

    // -- Strength model (codes 0-4; other codes are ignored)
    int GetStrengthModel() const { return m_strength_model; }
    void SetStrengthModel(int code);

    // -- Mohr-Coulomb
    double GetCohesion() const { return m_cohesion; }
    void SetCohesion(double value) { m_cohesion = value; }
    double GetFrictionAngle() const { return m_friction_angle; }
    void SetFrictionAngle(double degrees) { m_friction_angle = degrees; }
    double GetTanFriction() const;
    double GetTensileStrength() const { return m_tensile_strength; }
    void SetTensileStrength(double value) { m_tensile_strength = value; }

    // -- Barton-Bandis
    double GetJrc() const { return m_jrc; }
    void SetJrc(double value) { m_jrc = value; }
    double GetJcs() const { return m_jcs; }
    void SetJcs(double value) { m_jcs = value; }
    double GetPhiB() const { return m_phi_b; }
    void SetPhiB(double degrees) { m_phi_b = degrees; }

    // -- Hoek-Brown
    double GetHoekM() const { return m_hoek_m; }
    void SetHoekM(double value) { m_hoek_m = value; }
    double GetHoekS() const { return m_hoek_s; }
    void SetHoekS(double value) { m_hoek_s = value; }
    double GetHoekUcs() const { return m_hoek_ucs; }
    void SetHoekUcs(double value) { m_hoek_ucs = value; }
    double GetHoekMi() const { return m_hoek_mi; }
    void SetHoekMi(double value) { m_hoek_mi = value; }
    double GetHoekGsi() const { return m_hoek_gsi; }
    void SetHoekGsi(double value) { m_hoek_gsi = value; }

    // -- Generalised Hoek-Brown
    double GetGenHoekBrownMb() const { return m_gen_hb_mb; }
    void SetGenHoekBrownMb(double value) { m_gen_hb_mb = value; }
    double GetGenHoekBrownS() const { return m_gen_hb_s; }
    void SetGenHoekBrownS(double value) { m_gen_hb_s = value; }
    double GetGenHoekBrownA() const { return m_gen_hb_a; }
    void SetGenHoekBrownA(double value) { m_gen_hb_a = value; }
    double GetGenHoekBrownUcs() const { return m_gen_hb_ucs; }
    void SetGenHoekBrownUcs(double value) { m_gen_hb_ucs = value; }

    // -- Power curve
    double GetPowerA() const { return m_power_a; }
    void SetPowerA(double value) { m_power_a = value; }
    double GetPowerB() const { return m_power_b; }
    void SetPowerB(double value) { m_power_b = value; }
    double GetPowerC() const { return m_power_c; }
    void SetPowerC(double value) { m_power_c = value; }
    double GetPowerD() const { return m_power_d; }
    void SetPowerD(double value) { m_power_d = value; }

private:
    std::string m_name;
    bool m_gravity_water_pressure = false;
    double m_constant_water_pressure = 0.0;
    double m_ground_water_elevation = 0.0;
    double m_spacing = 1.0;
    double m_waviness = 0.0;
    double m_tan_waviness = 0.0;
    int m_strength_model = kMohrCoulomb;
    double m_cohesion = 0.0;
    double m_friction_angle = 35.0;
    double m_jrc = 10.0;
    double m_jcs = 0.0;
    double m_phi_b = 30.0;
    double m_hoek_m = 3.0;
    double m_hoek_s = 0.1;
    double m_hoek_ucs = 0.0;
    double m_gen_hb_mb = 3.0;
    double m_gen_hb_s = 0.1;
    double m_gen_hb_a = 0.5;
    double m_gen_hb_ucs = 0.0;
    double m_hoek_mi = 10.0;
    double m_hoek_gsi = 50.0;
    double m_power_a = 0.7;
    double m_power_b = 1.0;
    double m_power_c = 0.0;
    double m_power_d = 0.0;
    double m_tensile_strength = 0.0;
};
