#pragma once

// The program's real main window offscreen with one new document shown in
// the section view, maximised in its child window, as a user sees it after
// File > New.

#include <memory>

#include <QMdiArea>
#include <QPoint>

#include "app/app_commands.h"
#include "app/app_document_host.h"
#include "app/main_frame.h"
#include "app/universal_frame.h"
#include "tests/document/document_fixture.h"
#include "views/teskra_view.h"
#include "views/teskra_view_input.h"
#include "views/views_registration.h"
#include "widgets/app_registry.h"

class SectionMainFrameTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        RegisterAppCommands(registry);
        RegisterViews(registry);
        main = std::make_unique<CMainFrame>(registry, prompts);
        main->resize(1200, 900);
        app_host.SetMainFrame(main.get());
        document = &app_host.AddDocument();
        ASSERT_TRUE(document->OnNewDocument());
        document->SetViewKindToCreate(115);
        auto* frame = new CUniversalFrame(app_host, registry.ViewKinds(), *document, main.get());
        main->GetMdiArea()->addSubWindow(frame);
        ASSERT_TRUE(frame->CreateClient(true));
        main->show();
        frame->showMaximized();
        QCoreApplication::processEvents();
        view = dynamic_cast<CTeskraView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        app_host.SetMainFrame(nullptr);
        main.reset();
        DocumentTest::TearDown();
    }
    // The view's pixel of a world point.
    QPoint PixelOf(double x, double y) const
    {
        const CPixelPoint p = view->GetInput().GetViewport().WorldToScreen(x, y);
        return {p.x, p.y};
    }

    teskra::platform::RecordingPrompts prompts;
    CAppDocumentHost app_host{prompts};
    CAppRegistry registry;
    std::unique_ptr<CMainFrame> main;
    CTeskraDoc* document = nullptr;
    CTeskraView* view = nullptr;
};
