/*
 * Holds what is installed on the tunnel ends: a list of shotcrete layers kept as property indexes,
 * and a support pressure with its two flags. Each CopyFrom copies the base part first, then its
 * own data if the source has the same type.
 */
#include "model/end_support_entities.h"

#include "model/checked_index.h"

CEnt_Ends_Shotcrete::CEnt_Ends_Shotcrete()
{
    SetTypeId(kTypeEndShotcrete);
    SetDrawLevel(kDrawLevelEndShotcrete);
}

void CEnt_Ends_Shotcrete::RemoveLayer(int i)
{
    // Later layers move down one place: removing 0 from {4, 7, 2} leaves {7, 2}. An index without
    // an element changes nothing.
    if (ElementAt(m_layers, i))
        m_layers.erase(m_layers.begin() + i);
}

int CEnt_Ends_Shotcrete::GetLayerProperty(int i) const
{
    const int* layer = ElementAt(m_layers, i);
    return layer ? *layer : -1;
}

void CEnt_Ends_Shotcrete::MarkUsedShotcreteProperties(PropertyUsedFlags& flags) const
{
    for (int property : m_layers)
        MarkPropertyUsed(flags, property);
}

void CEnt_Ends_Shotcrete::RemapShotcreteProperties(const PropertyIndexTable& table)
{
    // Run this once per table, since a second pass would translate indexes that are already new.
    for (int& property : m_layers)
        property = RemapPropertyIndex(table, property);
}

void CEnt_Ends_Shotcrete::CopyFrom(const CEntity& other)
{
    CEntity::CopyFrom(other);
    if (const auto* source = dynamic_cast<const CEnt_Ends_Shotcrete*>(&other))
        m_layers = source->m_layers;
}

CEnt_Ends_SupportPressure::CEnt_Ends_SupportPressure()
{
    SetTypeId(kTypeEndSupportPressure);
    SetDrawLevel(kDrawLevelEndSupportPressure);
}

bool CEnt_Ends_SupportPressure::IsEqual(const CEnt_Ends_SupportPressure& other) const
{
    return m_applied == other.m_applied && m_pressure == other.m_pressure && m_passive == other.m_passive;
}

void CEnt_Ends_SupportPressure::CopyFrom(const CEntity& other)
{
    CEntity::CopyFrom(other);
    if (const auto* source = dynamic_cast<const CEnt_Ends_SupportPressure*>(&other)) {
        m_pressure = source->m_pressure;
        m_passive = source->m_passive;
        m_applied = source->m_applied;
    }
}
