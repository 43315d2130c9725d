/*
 * Gathers the stored wall and cap triangles into the caller's list, then maps and marks that list
 * in place.
 */
#include "engine/excavation_surface.h"

#include "render3d/frame3d.h"

int CExcavationSurface::GetFacePolygons(const CWedgeFlags&, int frame, CWedgeFaceList& faces,
                                        bool include_ends) const
{
    for (const CWedgeFaceList& segment : segment_faces)
        faces.insert(faces.end(), segment.begin(), segment.end());
    if (ends && include_ends)
        for (const CWedgeFaceList& cap : end_caps)
            faces.insert(faces.end(), cap.begin(), cap.end());
    CFrame3D global(axes[0], axes[1], axes[2]);
    global.SetGlobal(1);
    // Faces the list held before the call are mapped and marked too, so for frame 1 they must
    // still be in section coordinates.
    for (CWedgeFace& face : faces) {
        if (frame == 1)
            for (CPoint3D& p : face.GetPoints())
                p = global.MapPoint(p);
        face.SetOwnerCode(kExcavationSurfaceFace);
    }
    return static_cast<int>(faces.size());
}
