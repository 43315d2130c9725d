#include "model/joint_set.h"

CJointSet::CJointSet(int listIndex)
    : m_dip(10.0 * (listIndex + 1)), m_dip_direction(40.0 * (listIndex + 1))
{
}

bool CJointSet::IsEqual(const CJointSet& other) const
{
    return m_dip == other.m_dip && m_dip_direction == other.m_dip_direction &&
           m_joint_property_name == other.m_joint_property_name;
}
