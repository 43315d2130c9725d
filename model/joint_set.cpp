#include "model/joint_set.h"

#include <algorithm>

#include "foundation/text/number_format.h"

CJointSet::CJointSet(int listIndex)
    : m_dip(10.0 * (listIndex + 1)), m_dip_direction(40.0 * (listIndex + 1))
{
}

bool CJointSet::IsEqual(const CJointSet& other) const
{
    return m_dip == other.m_dip && m_dip_direction == other.m_dip_direction &&
           m_joint_property_name == other.m_joint_property_name;
}

namespace {

// Zeros in front until the whole-number part has the given number of
// digits. Padding the printed text, rather than testing the value, keeps a
// dip of 9.7 printed with no decimals at "10" instead of "010".
std::string PadWholeDigits(std::string text, size_t digits)
{
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return text;
    const size_t whole = std::min(text.find_first_not_of("0123456789"), text.size());
    if (whole < digits)
        text.insert(0, digits - whole, '0');
    return text;
}

} // namespace

std::string CJointSet::FormatDip(const std::string& format) const
{
    return PadWholeDigits(FormatDouble(format, m_dip), 2);
}

std::string CJointSet::FormatDipDirection(const std::string& format) const
{
    return PadWholeDigits(FormatDouble(format, m_dip_direction), 3);
}

std::string CJointSet::FormatOrientation(const std::string& format) const
{
    return FormatDip(format) + "/" + FormatDipDirection(format);
}
