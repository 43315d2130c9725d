/*
 * Builds the square-tunnel scene for each test, draws it into a recording backend and lets the
 * test pick the recorded primitives by colour. Host options have to be set before Draw, because
 * the colour queries read what the last pass left in the backend.
 */
#pragma once

#include "scene_fixture.h"

#include "drawing/testing/fake_view_services.h"
#include "drawing/view_transform.h"
#include "render3d/recording_backend.h"

#include <vector>

inline CRgba Rgba(COLORREF colour, double alpha = 1.0)
{
    // A COLORREF keeps red in its low byte, so 0x0000FF becomes (1, 0, 0).
    return {RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0, alpha};
}

using Recorded = CRecordingRenderBackend::Primitive;

// The square tunnel's perimeter wedges drawn into a recording backend
// through the viewport of a 200 x 100 view.
class SceneDrawing : public SceneTest {
protected:
    SceneDrawing()
    {
        RebuildSquareTunnel(scene);
        viewport.SetViewSource(&view, nullptr, nullptr, nullptr, "", 120);
        // The scan runs on after a match: roof ends as the highest formed slot with its apex above
        // y = 0, or stays -1.
        for (int slot = 0; slot <= scene.GetLastWedgeIndex(); ++slot) {
            const CWedgeDisplay* wedge = scene.GetWedge(slot);
            if (wedge->IsFormed() && wedge->GetResultRef().local_points.points[CWedgePointSet::kApex].y > 0.0)
                roof = slot;
        }
    }

    void Draw()
    {
        backend.ClearRecords();
        scene.DrawOverlay(viewport);
    }

    std::vector<Recorded> FacesOfColour(const CRgba& colour) const
    {
        std::vector<Recorded> faces;
        for (const Recorded& p : backend.Primitives())
            if (p.kind == EPrimitive::Face && p.front_material == colour)
                faces.push_back(p);
        return faces;
    }

    std::vector<Recorded> LinesOfColour(const CRgba& colour) const
    {
        std::vector<Recorded> lines;
        for (const Recorded& p : backend.Primitives())
            if (p.kind == EPrimitive::LineStrip && p.colour == colour)
                lines.push_back(p);
        return lines;
    }

    CEnt_Wedges scene{&host};
    CRecordingRenderBackend backend;
    // Declared after backend, so it is constructed once the backend exists and destroyed before
    // it.
    CRenderBackendScope backend_scope{backend};
    CFakeViewServices view{{0, 0, 200, 100}, 120};
    CViewTransform viewport;
    int roof = -1;
};
