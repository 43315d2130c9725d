#include "stress/bem/boundary_element_engine.h"

#include <cstddef>

CStressTensor CBoundaryElementEngine::FarFieldTension(double x, double y) const
{
    (void)x; // both kinds of far field are uniform across the section's width
    if (const auto* principal = std::get_if<CPrincipalFieldStress>(&m_farField))
        return -principal->Tensor();
    if (const auto* gravity = std::get_if<CGravityFieldStress>(&m_farField))
        return -gravity->TensorAt(y);
    return {};
}

void CBoundaryElementEngine::BuildInitialTractions()
{
    for (std::size_t i = 0; i < m_elements.size(); ++i)
    {
        const CBoundaryElement& e = m_elements[i];
        const CStressTensor t = FarFieldTension(e.mid.x, e.mid.y);
        const double c = e.cosb;
        const double s = e.sinb;
        m_initialTractions[2 * i] = (t.yy - t.xx) * c * s + t.xy * (c * c - s * s);
        m_initialTractions[2 * i + 1] = t.xx * s * s + t.yy * c * c - 2.0 * t.xy * s * c;
    }
}

void CBoundaryElementEngine::BuildLoadVector()
{
    // The induced tractions must bring the total (far field plus induced) to the
    // applied values; a pressure acts as a compressive normal traction.
    for (std::size_t i = 0; i < m_elements.size(); ++i)
    {
        const CBoundaryElement& e = m_elements[i];
        m_load[2 * i] = static_cast<float>(-e.shearTraction - m_initialTractions[2 * i]);
        m_load[2 * i + 1] = static_cast<float>(-e.normalPressure - m_initialTractions[2 * i + 1]);
    }
}

void CBoundaryElementEngine::BuildOutOfPlaneLoadVector()
{
    // The boundary carries no out-of-plane traction in total: the induced part
    // cancels the far field's traction on the normal (-sinb, cosb).
    for (std::size_t i = 0; i < m_elements.size(); ++i)
    {
        const CBoundaryElement& e = m_elements[i];
        const CStressTensor t = FarFieldTension(e.mid.x, e.mid.y);
        m_load[i] = static_cast<float>(t.xz * e.sinb - t.yz * e.cosb);
    }
}
