/*
 * Keeps the measures of one joint's face, drawn from two representations: the triangles supply the
 * area, while the closed outline supplies the normal, trace length and largest chord.
 */
#include "engine/wedge_face_group.h"

#include "engine/largest_chord.h"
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
    // The closing point repeats the first, so four outline points give three edges; testing i + 1
    // < size also keeps an empty outline from being indexed.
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
    largest_chord = std::sqrt(LargestSquaredDistance(outline));
}
