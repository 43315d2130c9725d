#pragma once

#include <vector>

#include "drawing/entity.h"
#include "model/property_index_table.h"

inline constexpr int kTypeEndShotcrete = 7490;
inline constexpr int kDrawLevelEndShotcrete = 7340;
inline constexpr int kTypeEndSupportPressure = 7500;
inline constexpr int kDrawLevelEndSupportPressure = 7345;

// The shotcrete layers on both tunnel ends, layer 1 first, each the index
// of a shotcrete property. No geometry and no drawing of its own: the
// end-support legend shows it.
class CEnt_Ends_Shotcrete : public CEntity
{
public:
    CEnt_Ends_Shotcrete();
    const char* GetRuntimeClassName() const override { return "CEnt_Ends_Shotcrete"; }

    void AddLayer(int property) { m_layers.push_back(property); }
    void RemoveLayer(int i);
    void RemoveAllLayers() { m_layers.clear(); }
    int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
    // -1 for a layer that does not exist.
    int GetLayerProperty(int i) const;
    bool IsEqual(const CEnt_Ends_Shotcrete& other) const { return m_layers == other.m_layers; }
    void MarkUsedShotcreteProperties(PropertyUsedFlags& flags) const;
    void RemapShotcreteProperties(const PropertyIndexTable& table);

    void CopyFrom(const CEntity& other) override;

private:
    std::vector<int> m_layers;
};

// The support pressure on both tunnel ends.
class CEnt_Ends_SupportPressure : public CEntity
{
public:
    CEnt_Ends_SupportPressure();
    const char* GetRuntimeClassName() const override { return "CEnt_Ends_SupportPressure"; }

    double GetPressure() const { return m_pressure; }
    void SetPressure(double pressure) { m_pressure = pressure; }
    bool IsPassive() const { return m_passive; }
    void SetPassive(bool passive) { m_passive = passive; }
    bool IsApplied() const { return m_applied; }
    void SetApplied(bool applied) { m_applied = applied; }
    bool IsEqual(const CEnt_Ends_SupportPressure& other) const;

    void CopyFrom(const CEntity& other) override;

private:
    double m_pressure = 0.1;
    bool m_passive = true;
    bool m_applied = false;
};
