#pragma once

#include "document/scene/wedges_entity.h"
#include "drawing/testing/fake_view_services.h"
#include "model/view_kinds.h"
#include "platform/key_state.h"
#include "render3d/gl_project.h"
#include "render3d/recording_backend.h"
#include "tests/document/document_fixture.h"
#include "tests/view3d/wedge_points.h"
#include "view3d/pane_interaction.h"
#include "view3d/pane_layouts.h"
#include "view3d/wedge_view_renderer.h"
#include "widgets/input_events.h"
#include "widgets/mouse_action.h"

#include <cmath>
#include <memory>
#include <vector>

// The pane's window as the interaction sees it: picks run straight into the
// recording backend, the timer is a count of starts and stops, the commands
// routed to the main window a list.
class CFakePaneWindow : public CPaneInteraction::IWindow {
public:
    void WithPickContext(const std::function<void()>& work) override { work(); }
    void RunRotationTimer(bool run) override { (run ? starts : stops) += 1; }
    void RouteCommand(int id) override { routed.push_back(id); }
    bool IsAnimationRollupShown() const override { return animation_rollup_shown; }

    bool animation_rollup_shown = false;
    int starts = 0;
    int stops = 0;
    std::vector<int> routed;
};

// One pane of a layout of the square example, 800 x 400 device pixels, with
// its camera at the pane's default zoom and angles and no GL anywhere.
class PaneInteractionTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
        document->Compute();
        ASSERT_NE(document->GetWedges(), nullptr);
    }

    CPaneInteraction& Pane(int view_kind, std::size_t index)
    {
        const CPaneSetup& setup = FindPaneLayout(view_kind)->panes.at(index);
        renderer.SetupPane(setup.row, setup.column, setup.projection, setup.wedge, setup.end_wedges, view_kind);
        renderer.Attach(document.get(), &view, "3D Wedge View");
        interaction = std::make_unique<CPaneInteraction>(renderer, view, window);
        return *interaction;
    }
    // The perspective pane of "4 Views".
    CPaneInteraction& Perspective() { return Pane(kView3DWedges, 1); }

    void Send(int code, int flags, int x, int y) const
    {
        const CMouseAction action(nullptr, code, flags, x, y);
        interaction->DispatchMouseByMode(action);
    }
    void Drag(CPixelPoint from, CPixelPoint to, int flags = 0) const
    {
        Send(kInputLeftDown, MK_LBUTTON | flags, from.x, from.y);
        Send(kInputMouseMove, MK_LBUTTON | flags, to.x, to.y);
        Send(kInputLeftUp, flags, to.x, to.y);
    }

    std::array<double, 3> Angles() const { return renderer.GetCamera().GetViewAngles(); }

    // Where a model point of the pane lands, in device pixels.
    CPixelPoint ProjectInPane(const CPoint3D& point)
    {
        EXPECT_TRUE(renderer.SetupCamera(client, false));
        const std::optional<CPoint3D> p = GLProjectToView(point, client);
        EXPECT_TRUE(p.has_value());
        return {static_cast<int>(std::lround(p->x)), static_cast<int>(std::lround(p->y))};
    }

    CPoint3D WedgeCentre(int slot) const { return BodyCentre(*document->GetWedges()->GetWedge(slot)); }

    std::unique_ptr<CTeskraDoc> document;
    CRecordingRenderBackend backend;
    CRenderBackendScope scope{backend};
    const CPixelRect client{0, 0, 800, 400};
    CFakeViewServices view{client, kView3DWedges};
    CFakePaneWindow window;
    CWedgeViewRenderer renderer;
    std::unique_ptr<CPaneInteraction> interaction;
    teskra::platform::ManualKeyState keys;
    teskra::platform::KeyStateScope key_scope{keys};
};

