#pragma once

#include "document/teskra_doc.h"
#include "tests/document/document_fixture.h"
#include "tests/qt_support/gl_required.h"
#include "tests/qt_support/recording_main_frame.h"
#include "view3d/opengl_splitter.h"
#include "view3d/opengl_view.h"
#include "widgets/view_kind_registry.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>
#include <string>

// The square example in a 3D layout of its own, shown at 800 x 600 under the
// X server of the test run, each pane given its first update as its frame
// would give it.
class ShownLayoutTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        TESKRA_REQUIRE_GL();
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    }

    template <typename Layout, typename... Args>
    Layout& Show(Args... args)
    {
        auto layout = std::make_unique<Layout>(CViewContext{*document, &main_frame, nullptr}, args...);
        Layout& shown = *layout;
        holder = std::move(layout);
        shown.resize(800, 600);
        shown.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
        for (CMasterView* pane : shown.GetPanes())
            pane->OnInitialUpdate();
        QApplication::processEvents();
        return shown;
    }

    // Writes the picture beside the test executable for a person to look at.
    static void Keep(const QImage& image, const std::string& name)
    {
        image.save(QString::fromStdString(std::string(TESKRA_BINARY_DIR) + "/tests/view3d/" + name + ".png"));
    }

    CRecordingMainFrame main_frame;
    std::unique_ptr<CTeskraDoc> document;
    std::unique_ptr<CViewLayout> holder;
};
