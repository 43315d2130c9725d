/*
 * Tracks the extremes of a series and where they occurred. Reset starts the minimum at the largest
 * double and the maximum at its negative, so ordinary values replace both, and IsValid looks for
 * those start values.
 */
#include "foundation/values/min_max.h"

#include <cfloat>
#include <climits>

void CMinMax::Reset()
{
    m_min = DBL_MAX;
    m_max = -DBL_MAX;
    m_min_index1 = m_min_index2 = INT_MAX;
    m_max_index1 = m_max_index2 = INT_MAX;
}

void CMinMax::Add(double value, int index1, int index2)
{
    if (value < m_min) {
        m_min = value;
        m_min_index1 = index1;
        m_min_index2 = index2;
    }
    // Not an else branch: the first value is usually both minimum and maximum.
    if (value > m_max) {
        m_max = value;
        m_max_index1 = index1;
        m_max_index2 = index2;
    }
}

bool CMinMax::IsValid() const
{
    return m_min != DBL_MAX && m_max != -DBL_MAX;
}

double CMinMax::GetMin(int* index1, int* index2) const
{
    if (index1)
        *index1 = m_min_index1;
    if (index2)
        *index2 = m_min_index2;
    return m_min;
}

double CMinMax::GetMax(int* index1, int* index2) const
{
    if (index1)
        *index1 = m_max_index1;
    if (index2)
        *index2 = m_max_index2;
    return m_max;
}

// A NaN value fails the comparison and leaves the target alone.
void KeepMax(double& target, double value)
{
    if (value >= target)
        target = value;
}
