#pragma once

#include <vector>

#include "model/perimeter_item.h"

// One support pressure: a uniform pressure on its stretch of the perimeter.
// Only a complete traction (both ends placed) is drawn and covers stretches.
class CTraction : public CPerimeterItem
{
public:
    bool IsPassive() const { return m_passive; }
    void SetPassive(bool passive) { m_passive = passive; }
    double GetPressure() const { return m_pressure; }
    void SetPressure(double pressure) { m_pressure = pressure; }
    bool IsComplete() const { return m_complete; }
    void SetComplete(bool complete) { m_complete = complete; }
    bool IsSameAs(const CTraction& other) const
    {
        return m_passive == other.m_passive && m_pressure == other.m_pressure && HasSameEnds(other);
    }

private:
    bool m_passive = true;
    double m_pressure = 0.0;
    bool m_complete = false;
};

using CTractionArray = std::vector<CTraction>;
