#pragma once

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "render3d/gl_matrix.h"
#include "tests/document/document_fixture.h"
#include "tests/qt_support/gl_required.h"
#include "tests/qt_support/recording_main_frame.h"
#include "tests/view3d/wedge_points.h"
#include "view3d/opengl_splitter.h"
#include "view3d/opengl_view.h"
#include "widgets/view_kind_registry.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

// The pixel of a pane's last picture under a model point, by the matrices of
// the pass that drew it; none when the point is outside the pane.
inline std::optional<QPoint> PixelOf(const COpenGLView& pane, const CPoint3D& point)
{
    const CGLMatrixSnapshot& pass = pane.GetRenderer().GetPassSnapshot();
    const std::optional<CPoint3D> window = ProjectPoint(point, pass.modelview, pass.projection, pass.viewport);
    if (!window || window->x < 0 || window->y < 0 || window->x >= pass.viewport.width || window->y >= pass.viewport.height)
        return std::nullopt;
    // OpenGL counts rows up from the bottom, the picture down from the top.
    return QPoint(static_cast<int>(window->x), pass.viewport.height - 1 - static_cast<int>(window->y));
}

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
