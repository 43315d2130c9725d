// The preference "Initial Setting for Data Tips" reaches the models the
// program opens: with "Maximum" the orientation contour view shows the tip
// of the plot under a resting pointer; with "None" it shows nothing.

#include <memory>
#include <string>

#include <QApplication>
#include <QMouseEvent>

#include "drawing/view_transform.h"
#include "foundation/registry/registry_key.h"
#include "model/view_kinds.h"
#include "tests/views/main_frame_fixture.h"
#include "views/sphere_data_view.h"

namespace {

class InitialDataTips : public MainFrameTest
{
protected:
    // The stored preference, read as the program reads it: by a main window
    // made after it was written.
    void StartWithPreference(const char* state)
    {
        CRegistryKey key;
        ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\Preferences", true));
        key.WriteString("m_initial_data_tip_state", state);
        app_host.SetMainFrame(nullptr);
        main = std::make_unique<CMainFrame>(registry, prompts);
        main->resize(1200, 900);
        app_host.SetMainFrame(main.get());
        document = &app_host.AddDocument();
    }
};

TEST_F(InitialDataTips, AnOpenedModelTakesThePreferenceAndTheContourViewFollowsIt)
{
    const struct {
        const char* preference;
        int mode;
        bool tip;
    } rows[] = {{"Maximum", kDataTipMaximum, true}, {"Minimum", kDataTipMinimum, true}, {"None", kDataTipNone, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.preference);
        StartWithPreference(row.preference);
        ASSERT_TRUE(OpenSquareExampleWithSmallStudy());
        EXPECT_EQ(document->GetDatabase().GetDataTipMode(), row.mode);
        document->SetViewKindToCreate(kViewOptimizationContours);
        auto* view = dynamic_cast<CSphereDataView*>(ShowDocument(false));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(document->GetOptimizationData(), nullptr);
        view->grab();  // the drawing maps the viewport to the plot
        // The pointer at rest over the plot, at trend 200 and plunge 20.
        const CPixelPoint p = view->GetViewport()->WorldToScreen(200, 20);
        const QPoint at(p.x, p.y);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        EXPECT_EQ(!view->GetTipText().empty(), row.tip) << view->GetTipText();
        if (row.tip) {
            EXPECT_EQ(view->GetTipText().rfind("Trend:  ", 0), 0u) << view->GetTipText();
        }
    }
}

}  // namespace
