#pragma once

// The program's real main window offscreen, with the application's and the
// views' commands registered, ready to show one document in a child window
// maximised as a user sees it.

#include <memory>

#include <QCoreApplication>
#include <QMdiArea>

#include "app/app_commands.h"
#include "app/app_document_host.h"
#include "app/main_frame.h"
#include "app/universal_frame.h"
#include "tests/document/document_fixture.h"
#include "views/views_registration.h"
#include "widgets/app_registry.h"

class MainFrameTest : public DocumentTest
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
    }
    void TearDown() override
    {
        app_host.SetMainFrame(nullptr);
        main.reset();
        DocumentTest::TearDown();
    }
    // The document in a maximised child window: the section view of a new
    // document, else the kind the document asks for; the frame's view.
    CMasterView* ShowDocument(bool new_document)
    {
        auto* frame = new CUniversalFrame(app_host, registry.ViewKinds(), *document, main.get());
        main->GetMdiArea()->addSubWindow(frame);
        if (!frame->CreateClient(new_document))
            return nullptr;
        main->show();
        frame->showMaximized();
        QCoreApplication::processEvents();
        return frame->GetActiveView();
    }

    // The square example with a small orientation study, trend 0-360 in 8
    // intervals and plunge 0-90 in 3, which the first orientation plot shown
    // runs.
    bool OpenSquareExampleWithSmallStudy()
    {
        if (!document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")))
            return false;
        COptimizationSettings settings;
        const bool sized = settings.SetNumTrend(9) && settings.SetNumPlunge(4);
        document->GetContent().optimization = settings;
        return sized;
    }

    teskra::platform::RecordingPrompts prompts;
    CAppDocumentHost app_host{prompts};
    CAppRegistry registry;
    std::unique_ptr<CMainFrame> main;
    CTeskraDoc* document = nullptr;
};
