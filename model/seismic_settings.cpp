#include "model/seismic_settings.h"

#include "model/text_match.h"

namespace {

struct DirectionName
{
    int code;
    const char* display;
    const char* file;
};

const DirectionName kDirections[] = {
    {CSeismicSettings::kSliding, "Sliding", "sliding"},
    {CSeismicSettings::kLocalXyz, "Local  X / Y / Z", "local xyz"},
    {CSeismicSettings::kNorthEastDown, "North / East / Down", "north east down"},
    {CSeismicSettings::kTrendPlunge, "Trend / Plunge", "trend plunge"},
};

const DirectionName* FindDirection(int code)
{
    for (const DirectionName& direction : kDirections) {
        if (direction.code == code)
            return &direction;
    }
    return nullptr;
}

} // namespace

void CSeismicSettings::SetDirectionType(int type)
{
    if (FindDirection(type))
        m_direction_type = type;
}

std::string CSeismicSettings::GetDirectionTypeName(int code, bool fileForm)
{
    const DirectionName* direction = FindDirection(code);
    if (fileForm)
        return direction ? direction->file : FindDirection(kSliding)->file;
    return direction ? direction->display : "";
}

int CSeismicSettings::ParseDirectionType(const std::string& text)
{
    for (const DirectionName& direction : kDirections) {
        if (EqualsIgnoringCase(text, direction.file))
            return direction.code;
    }
    return kSliding;
}

bool CSeismicSettings::IsEqual(const CSeismicSettings& other) const
{
    return m_enabled == other.m_enabled && m_direction_type == other.m_direction_type &&
           m_trend == other.m_trend && m_plunge == other.m_plunge &&
           m_coefficient == other.m_coefficient &&
           m_coefficient_east_y == other.m_coefficient_east_y &&
           m_coefficient_down_z == other.m_coefficient_down_z;
}
