#pragma once

#include <string>

// One joint set: an orientation and the name of the joint property that
// gives its shear strength.
class CJointSet
{
public:
    // The defaults of the joint set at the list index: dip 10 (i + 1) and dip
    // direction 40 (i + 1), no property name.
    explicit CJointSet(int listIndex = 0);

    double GetDip() const { return m_dip; }
    void SetDip(double degrees) { m_dip = degrees; }
    double GetDipDirection() const { return m_dip_direction; }
    void SetDipDirection(double degrees) { m_dip_direction = degrees; }
    const std::string& GetJointPropertyName() const { return m_joint_property_name; }
    void SetJointPropertyName(const std::string& name) { m_joint_property_name = name; }

    bool IsEqual(const CJointSet& other) const;

    // The angles formatted with the angle format of the decimal places and
    // padded with zeros to the usual two and three digits: 05/045.
    std::string FormatDip(const std::string& format) const;
    std::string FormatDipDirection(const std::string& format) const;
    std::string FormatOrientation(const std::string& format) const;

private:
    std::string m_joint_property_name;
    double m_dip;
    double m_dip_direction;
};
