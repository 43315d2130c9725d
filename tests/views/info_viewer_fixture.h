#pragma once

#include "model/view_kinds.h"
#include "tests/views/mdi_view_fixture.h"
#include "views/info_viewer.h"
#include "widgets/printable_rich_edit.h"

// A report view on the square example, made through the registered view
// kind inside a child window of an MDI area, shown, first update done.
class InfoViewerFixture : public MdiViewFixture<CInfoViewer> {
public:
    explicit InfoViewerFixture(QSize size = QSize(600, 400)) : MdiViewFixture(kViewInfoViewer, size) {}

    CPrintableRichEdit& Edit() const { return *view->GetRichEdit(); }
};
