#pragma once

#include <string>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "tests/qt_support/recording_main_frame.h"
#include "views/info_viewer.h"
#include "views/views_registration.h"
#include "widgets/app_registry.h"
#include "widgets/printable_rich_edit.h"
#include "widgets/view_kind_registry.h"

// A report view on the square example, made through the registered view
// kind inside a child window of an MDI area, shown, first update done.
class InfoViewerFixture {
public:
    explicit InfoViewerFixture(QSize size = QSize(600, 400))
    {
        RegisterViews(registry);
        opened = document.OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx");
        frame = new QMdiSubWindow;
        area.addSubWindow(frame);
        const CViewContext context{document, &main_frame, frame};
        view = dynamic_cast<CInfoViewer*>((*registry.ViewKinds().FindView(kViewInfoViewer))(context));
        frame->setWidget(view);
        area.resize(size + QSize(40, 60));
        area.show();
        frame->showMaximized();
        view->OnInitialUpdate();
        QCoreApplication::processEvents();
    }

    CPrintableRichEdit& Edit() const { return *view->GetRichEdit(); }

    CHeadlessDocumentHost host;
    CTeskraDoc document{host};
    CRecordingMainFrame main_frame;
    CAppRegistry registry;
    QMdiArea area;
    QMdiSubWindow* frame = nullptr;
    CInfoViewer* view = nullptr;
    bool opened = false;
};
