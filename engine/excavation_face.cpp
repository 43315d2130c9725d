/*
 * Refreshes each triangle's normal and area, restarting the sum at zero so repeated calls agree.
 */
#include "engine/excavation_face.h"

void CExcavationFace::ComputeArea()
{
    area = 0.0;
    for (CWedgeFace& polygon : polygons) {
        polygon.ComputeAreaAndNormal();
        area += polygon.GetArea();
    }
}
