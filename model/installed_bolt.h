#pragma once

#include <vector>

#include "foundation/geometry/point3d.h"

// One group of bolts handed to the wedge analysis: 3D bolts sharing one bolt
// property, tagged with the support item that produced them. Bolt b runs from
// collar point b to tip point b; the two arrays always have the same length.
class CInstalledBolt
{
public:
    CPoint3DArray m_collar_points;
    CPoint3DArray m_tip_points;
    int m_bolt_property = -1;
    int m_pattern_index = -1;
    int m_spot_bolt_index = -1;
    // For an end spot bolt, the axial position of its end face (added to its z).
    double m_end_offset = 0.0;

    int GetBoltCount() const { return static_cast<int>(m_collar_points.size()); }
    // Both arrays resized together; new bolts run from the origin to the origin.
    void SetBoltCount(int count);
};

using CInstalledBoltArray = std::vector<CInstalledBolt>;

// The array grows when the index lies at or past its end; a negative index
// is ignored.
void SetAtGrow(CInstalledBoltArray& array, int index, const CInstalledBolt& record);
