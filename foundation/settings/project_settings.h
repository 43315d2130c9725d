#pragma once

#include <string>

#include "foundation/settings/settings_persistence.h"
#include "foundation/units/unit_system.h"

class CReport;

// The general project data of a document: title, unit system, the opening's
// axis, unit weights, design factor of safety and whether end wedges are
// analysed. Only the title, the unit system and the end-wedge switch serve
// as registry defaults; the rest is model data kept in the model file.
class CProjectSettings {
public:
    CProjectSettings();
    CProjectSettings(const CProjectSettings&) = default;
    CProjectSettings& operator=(const CProjectSettings&) = default;
    virtual ~CProjectSettings() = default;

    // Title, unit system 1, end wedges on and that system's unit weights; the
    // axis, tunnel length and design factor of safety stay.
    void SetDefaults();
    void SetUnitWeightDefaults();

    double GetPlunge() const { return m_plunge; }
    void SetPlunge(double degrees) { m_plunge = degrees; }
    double GetTrend() const { return m_trend; }
    void SetTrend(double degrees) { m_trend = degrees; }
    double GetRockUnitWeight() const { return m_rock_unit_weight; }
    void SetRockUnitWeight(double value) { m_rock_unit_weight = value; }
    double GetWaterUnitWeight() const { return m_water_unit_weight; }
    void SetWaterUnitWeight(double value) { m_water_unit_weight = value; }
    double GetTunnelLength() const { return m_tunnel_length; }
    void SetTunnelLength(double value) { m_tunnel_length = value; }
    double GetDesignFactorOfSafety() const { return m_design_fs; }
    void SetDesignFactorOfSafety(double value) { m_design_fs = value; }
    bool GetComputeEndWedges() const { return m_compute_end_wedges; }
    void SetComputeEndWedges(bool on) { m_compute_end_wedges = on; }
    std::string GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }

    const CUnitSystem& GetUnitSystem() const { return m_unit_system; }
    CUnitSystem& GetUnitSystem() { return m_unit_system; }
    // Codes outside 1-4 are ignored. With reset, a real change of system
    // also sets that system's unit weights.
    void SetUnitSystem(int type, bool resetUnitWeights);
    // The model-file keyword of the unit system, "metric" for an unknown code.
    std::string GetUnitSystemKey() const;
    // Matches the keywords ignoring case; any other text means "metric_mpa".
    void SetUnitSystemFromKey(const std::string& keyword, bool resetUnitWeights);

    // Exact comparison of every field (the unit systems by their code).
    bool IsEqual(const CProjectSettings& other) const;
    // An axis plunging 70 degrees or more either way.
    bool IsSteepTunnel() const;

    // The "Project Settings" and "General Input Data" sections.
    void AddToInfoReport(CReport& report) const;

    // -- Registry defaults, under the defaults key's "\ProjectSettings"
    static void SetDefaultsKey(const std::string& key) { DefaultsKey().Set(key); }
    void SaveToRegistry() { Exchange(true); }
    void LoadFromRegistry() { Exchange(false); }
    void Exchange(bool storing);

private:
    static CDefaultsKey& DefaultsKey();

    double m_plunge = 0.0;
    double m_trend = 0.0;
    double m_rock_unit_weight = 0.0;
    double m_water_unit_weight = 0.0;
    double m_tunnel_length = 10.0;
    double m_design_fs = 1.5;
    bool m_compute_end_wedges = true;
    std::string m_title;
    CUnitSystem m_unit_system;
};
