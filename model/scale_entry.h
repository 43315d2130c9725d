#pragma once

#include <cfloat>

// One wedge measure of a scale group: the largest value the analysis found
// over the group's wedges, and the target value the user wants.
class CScaleEntry
{
public:
    double GetMaximum() const { return m_maximum; }
    void SetMaximum(double value) { m_maximum = value; }
    double GetScaledValue() const { return m_scaled_value; }
    void SetScaledValue(double value) { m_scaled_value = value; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    int GetDataType() const { return m_data_type; }
    void SetDataType(int type) { m_data_type = type; }

    bool IsEqual(const CScaleEntry& other) const
    {
        return m_maximum == other.m_maximum && m_scaled_value == other.m_scaled_value &&
               m_enabled == other.m_enabled && m_data_type == other.m_data_type;
    }

private:
    double m_maximum = DBL_MAX;
    double m_scaled_value = DBL_MAX;
    bool m_enabled = false;
    int m_data_type = -1;
};
