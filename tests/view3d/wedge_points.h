#pragma once

#include <algorithm>
#include <cfloat>

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "model/opening_section_entity.h"
#include "model/spot_bolt.h"

// The square example's roof wedge.
inline constexpr int kRoofWedge = 7;

inline CPoint3D Centroid(const CPoint3DArray& points)
{
    CPoint3D sum;
    for (const CPoint3D& p : points)
        sum += p;
    return sum * (1.0 / static_cast<double>(points.size()));
}

// A point inside the wedge's body: the mean of its faces' corners.
inline CPoint3D BodyCentre(const CWedgeDisplay& wedge)
{
    CPoint3DArray corners;
    for (const CWedgeFace& face : wedge.GetFaces(0))
        corners.insert(corners.end(), face.GetPoints().begin(), face.GetPoints().end());
    return Centroid(corners);
}

// The wedge's corner highest above the section (largest y): the roof wedge's
// apex, a vertex of no other wedge and of no tunnel face.
inline CPoint3D HighestCorner(const CWedgeDisplay& wedge)
{
    CPoint3D top(0.0, -DBL_MAX, 0.0);
    for (const CWedgeFace& face : wedge.GetFaces(0))
        for (const CPoint3D& p : face.GetPoints())
            if (p.y > top.y)
                top = p;
    return top;
}

// A spot bolt 3 m up from the middle of the square example's roof, through
// the roof wedge.
inline CSpotBolt SpotBoltUpFromTheRoof(const CTeskraDoc& document)
{
    const COpeningSectionEntity& section = *document.GetOpeningSection();
    double top = -DBL_MAX, left = DBL_MAX, right = -DBL_MAX;
    for (int i = 0; i < section.GetVertexCount(); ++i) {
        top = std::max(top, section.GetVertexPoint(i).y);
        left = std::min(left, section.GetVertexPoint(i).x);
        right = std::max(right, section.GetVertexPoint(i).x);
    }
    const double middle = 0.5 * (left + right);
    const CPoint3D centre = BodyCentre(*document.GetWedges()->GetWedge(kRoofWedge));
    CSpotBolt spot;
    spot.SetExcavationPoint(middle, top, centre.z, false);
    spot.SetRockPoint(middle, top + 3.0, centre.z);
    return spot;
}
