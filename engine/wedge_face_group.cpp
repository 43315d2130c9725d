#include "engine/wedge_face_group.h"

#include "engine/wedge.h"
#include "foundation/geometry/polygon_normal.h"
#include "foundation/geometry/vector_ops.h"

#include <cmath>

void CWedgeFaceGroup::SetOwnerCode(int code)
{
    area = 0.0;
    for (CWedgeFace& face : faces) {
        face.ComputeAreaAndNormal();
        area += face.GetArea();
        face.SetOwnerCode(code);
    }
    PolygonNormal3D(normal, outline, true);
}

void CWedgeFaceGroup::ComputeTraceLength()
{
    trace_length = 0.0;
    if (m_slot == nullptr)
        return;
    const CPoint3D& apex = m_slot->apex;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        // Exact equality: the outline holds copies of the apex itself.
        if (outline[i] == apex || outline[i + 1] == apex)
            continue;
        trace_length += Distance3D(outline[i], outline[i + 1]);
    }
}

void CWedgeFaceGroup::ComputeLargestChord()
{
    double largest = 0.0;
    for (size_t i = 0; i < outline.size(); ++i)
        for (size_t j = i + 1; j < outline.size(); ++j) {
            const CPoint3D d = outline[i] - outline[j];
            largest = std::fmax(largest, d.x * d.x + d.y * d.y + d.z * d.z);
        }
    largest_chord = std::sqrt(largest);
}
