#pragma once

// The program's real main window offscreen with one new document shown in
// the section view, maximised in its child window, as a user sees it after
// File > New.

#include <QPoint>

#include "tests/views/main_frame_fixture.h"
#include "views/teskra_view.h"
#include "views/teskra_view_input.h"

class SectionMainFrameTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        ASSERT_TRUE(document->OnNewDocument());
        document->SetViewKindToCreate(115);
        view = dynamic_cast<CTeskraView*>(ShowDocument(true));
        ASSERT_NE(view, nullptr);
    }
    // The view's pixel of a world point.
    QPoint PixelOf(double x, double y) const
    {
        const CPixelPoint p = view->GetInput().GetViewport().WorldToScreen(x, y);
        return {p.x, p.y};
    }

    CTeskraView* view = nullptr;
};
