/*
 * Keeps the selection and opacity of the surface segments on the faces themselves instead of in a
 * separate list. Both SegmentFaces methods gather pointers to those faces, and the other methods
 * read or change the faces through them. The pointers reach into lists owned by the wedges and the
 * tunnel, so they must not be kept across a rebuild.
 */
#include "document/scene/wedges_entity.h"
#include "render3d/gl_project.h"

// The segment state is the selected flag and opacity of the opening-surface
// faces of every wedge, then of the opening itself, in the frame shown.
std::vector<CWedgeFace*> CEnt_Wedges::SegmentFaces(bool shown_wedges_only)
{
    std::vector<CWedgeFace*> faces;
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot)
        if (!shown_wedges_only || WedgeIsShown(slot))
            for (CWedgeFace& face : m_wedges[static_cast<std::size_t>(slot)]->SurfaceFaces(m_coordinates))
                faces.push_back(&face);
    if (m_tunnel)
        for (CWedgeFace& face : m_tunnel->SurfaceFaces(m_coordinates))
            faces.push_back(&face);
    return faces;
}

std::vector<const CWedgeFace*> CEnt_Wedges::SegmentFaces() const
{
    std::vector<const CWedgeFace*> faces;
    for (const std::unique_ptr<CWedgeDisplay>& wedge : m_wedges)
        for (const CWedgeFace& face : wedge->GetSurfaceFaces(m_coordinates))
            faces.push_back(&face);
    if (m_tunnel)
        for (const CWedgeFace& face : m_tunnel->GetSurfaceFaces(m_coordinates))
            faces.push_back(&face);
    return faces;
}

void CEnt_Wedges::SelectAllSegments(bool selected)
{
    // Hidden wedges are included, so clearing the selection leaves none of their segments selected
    // for a later opacity change to catch.
    for (CWedgeFace* face : SegmentFaces(false))
        face->SetSelected(selected);
}

bool CEnt_Wedges::HasSelectedSegments() const
{
    for (const CWedgeFace* face : SegmentFaces())
        if (face->IsSelected())
            return true;
    return false;
}

int CEnt_Wedges::GetSelectedSegmentValue(bool& several) const
{
    const CWedgeFace* first = nullptr;
    for (const CWedgeFace* face : SegmentFaces()) {
        if (!face->IsSelected())
            continue;
        // several is set to true here but not reset to false, so the caller must start it at
        // false. With selected faces of 40 and 70 percent the result is 40 and several is true.
        if (first != nullptr) {
            several = true;
            break;
        }
        first = face;
    }
    // 0 is returned for no selection and also for an opacity of 0; HasSelectedSegments tells the
    // two apart.
    return first != nullptr ? first->GetOpacity() : 0;
}

void CEnt_Wedges::SetSelectedSegmentsOpacity(int percent)
{
    for (CWedgeFace* face : SegmentFaces(false))
        if (face->IsSelected())
            face->SetOpacity(percent);
}

int CEnt_Wedges::PickSegments(const CPixelRect& rectangle, const CPixelRect& client)
{
    // Normalizing lets the rectangle be dragged in any direction.
    const CPixelRect band = rectangle.Normalized();
    const auto inside = [&](const CPoint3D& p) {
        const std::optional<CPoint3D> window = GLProjectToView(p, client);
        // A point that cannot be projected counts as outside; one on the edge of the band counts
        // as inside.
        return window && window->x >= band.left && window->x <= band.right && window->y >= band.top &&
               window->y <= band.bottom;
    };
    int selected = 0;
    for (CWedgeFace* face : SegmentFaces(true)) {
        const CPoint3DArray& points = face->GetPoints();
        // A face is taken when all its corners lie in the band. Starting from false for a face
        // without points keeps it from passing unchecked.
        bool all_inside = !points.empty();
        for (const CPoint3D& p : points)
            all_inside = all_inside && inside(p);
        if (all_inside) {
            // Faces are added to the selection and none are deselected; the count includes those
            // that were selected before.
            face->SetSelected(true);
            ++selected;
        }
    }
    return selected;
}
