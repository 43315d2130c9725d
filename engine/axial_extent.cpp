#include "engine/wedge_analysis.h"

#include <algorithm>

// The range along the axis over which the opening is drawn and the support
// placed: every perimeter wedge with a margin of 0.3 of their joint extent.
void CWedgeAnalysis::ComputeAxialExtent()
{
    double z_min = DBL_MAX, z_max = -DBL_MAX;
    auto widen = [&](const CPoint3DArray& points) {
        for (const CPoint3D& p : points) {
            z_min = std::min(z_min, p.z);
            z_max = std::max(z_max, p.z);
        }
    };
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        const CWedge& wedge = m_slots[slot];
        if (!wedge.formed)
            continue;
        widen(wedge.excavation_face.outline);
        for (int g = 0; g < 3; ++g)
            widen(wedge.face_groups[g].outline);
    }
    if (z_min <= z_max) {
        const double margin = 0.3 * (z_max - z_min);
        m_axial_minimum = std::min(m_axial_minimum, z_min - margin);
        m_axial_maximum = std::max(m_axial_maximum, z_max + margin);
        m_axial_length = m_axial_maximum - m_axial_minimum;
    } else {
        m_axial_length = m_section_size;
        m_axial_minimum = -0.3 * m_section_size;
        m_axial_maximum = 0.3 * m_section_size;
    }

    // Keep the previous computation's range while it still holds every
    // wedge and lies within the new one, so the view does not jump.
    if (m_previous_length != DBL_MAX && m_previous_minimum != DBL_MAX && m_previous_maximum != DBL_MAX &&
        m_previous_minimum <= z_min && z_max <= m_previous_maximum && m_previous_minimum >= m_axial_minimum &&
        m_previous_maximum <= m_axial_maximum) {
        m_axial_length = m_previous_length;
        m_axial_minimum = m_previous_minimum;
        m_axial_maximum = m_previous_maximum;
    }

    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        if (wedge.formed)
            wedge.axial_extent = {m_axial_minimum, m_axial_maximum, m_axial_length};
    }
}
