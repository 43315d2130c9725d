#pragma once

#include <functional>
#include <string>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "tests/qt_support/recording_main_frame.h"
#include "views/views_registration.h"
#include "widgets/app_registry.h"
#include "widgets/view_kind_registry.h"

// A 2D view of the square example made through its registered view kind
// inside a child window of an MDI area, shown and first updated, as the
// program opens one. `prepare` may change the document first.
template <typename View>
class MdiViewFixture {
public:
    MdiViewFixture(int kind, QSize size, const std::function<void(CTeskraDoc&)>& prepare = {})
    {
        RegisterViews(registry);
        opened = document.OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx");
        if (prepare)
            prepare(document);
        frame = new QMdiSubWindow;
        area.addSubWindow(frame);
        const CViewContext context{document, &main_frame, frame};
        view = dynamic_cast<View*>((*registry.ViewKinds().FindView(kind))(context));
        frame->setWidget(view);
        area.resize(size + QSize(40, 60));
        area.show();
        frame->showMaximized();
        view->OnInitialUpdate();
        QCoreApplication::processEvents();
    }

    CHeadlessDocumentHost host;
    CTeskraDoc document{host};
    CRecordingMainFrame main_frame;
    CAppRegistry registry;
    QMdiArea area;
    QMdiSubWindow* frame = nullptr;
    View* view = nullptr;
    bool opened = false;
};
