#include "engine/wedge_face.h"

#include "foundation/geometry/polygon_normal.h"
#include "foundation/geometry/vector_ops.h"

#include <cmath>

void CWedgeFace::ComputeNormal()
{
    // Every vertex counts, the last wrapping to the first: a repeated closing
    // point adds nothing to Newell's sums.
    PolygonNormal3D(m_normal, m_vertices, false);
}

void CWedgeFace::ComputeAreaAndNormal()
{
    m_normal = CPoint3D::Unset();
    ComputeNormal();
    CPoint3D sum;
    const size_t n = m_vertices.size();
    for (size_t i = 0; i < n; ++i) {
        CPoint3D product;
        CrossProduct3D(m_vertices[i], m_vertices[(i + 1) % n], product);
        sum += product;
    }
    m_area = std::fabs(DotProduct3DVec(m_normal, sum)) / 2.0;
}

void CWedgeFace::ApplyPressure(double pressure, bool passive)
{
    if (passive)
        m_passive_pressure = true;
    else
        m_active_pressure = true;
    m_pressure = pressure;
}
