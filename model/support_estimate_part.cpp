/*
 * Resets and copies the state the parts share, and tests whether a length can go into a capacity
 * formula.
 */
#include "model/support_estimate_part.h"

#include <cmath>

void CSupportEstimatePart::ResetCommon()
{
    m_enabled = false;
    m_diameter = 1.0;
    m_imperial = false;
}

void CSupportEstimatePart::CopyCommonFrom(const CSupportEstimatePart& other)
{
    m_enabled = other.m_enabled;
    m_diameter = other.m_diameter;
}

bool CSupportEstimatePart::IsUsableLength(double metres)
{
    return std::isfinite(metres) && metres > 0.0;
}
