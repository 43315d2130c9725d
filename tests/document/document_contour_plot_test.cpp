// The document's contour-plot entity follows the orientation scan: it gets
// the results with their pressure set shown and banded, says that data is
// coming while a scan runs, and lets the results go when they are dropped.

#include <functional>
#include <memory>

#include "document/contour_plot_entity.h"
#include "model/view_kinds.h"
#include "platform/recording_surface.h"
#include "tests/document/document_fixture.h"

namespace {

constexpr int kPressure = 8216;

// Draws through a hook at every step of the scan's progress.
class DrawingHost : public CHeadlessDocumentHost {
public:
    bool StepProgress(int step) override
    {
        if (on_step)
            on_step();
        return CHeadlessDocumentHost::StepProgress(step);
    }
    std::function<void()> on_step;
};

class DocumentContourPlot : public DocumentTest {
protected:
    // Trend 0-360 in 8 intervals, plunge 0-90 in 3: 9 x 4 samples.
    static COptimizationSettings Grid9x4()
    {
        COptimizationSettings settings;
        EXPECT_TRUE(settings.SetNumTrend(9));
        EXPECT_TRUE(settings.SetNumPlunge(4));
        return settings;
    }
};

TEST_F(DocumentContourPlot, TheScanHandsItsBandedPressureToTheEntityAndTakesItBack)
{
    DrawingHost drawing_host;
    CTeskraDoc document(drawing_host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    document.GetContent().optimization = Grid9x4();
    CEnt_ContourPlot* entity = document.GetContourPlot();
    ASSERT_NE(entity, nullptr);

    CViewTransform viewport;
    viewport.SetViewSource(nullptr, nullptr, nullptr, nullptr, "", kViewOptimizationContours);
    viewport.SetScreenOrigin(0, 0);
    viewport.SetScreenSize(800, 600);
    viewport.SetWorldRect(0, 0, 360, 270);
    int texts_while_running = 0;
    drawing_host.on_step = [&] {
        CRecordingSurface surface;
        entity->Draw(surface, viewport);
        for (const CRecordedCall& call : surface.DrawingCalls())
            texts_while_running += call.kind == SurfaceCallKind::Text && call.text == "Generating Data..." ? 1 : 0;
    };
    ASSERT_TRUE(document.RunOrientationScan());
    EXPECT_GT(texts_while_running, 0);

    const COptimizationData* data = document.GetOptimizationData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(entity->GetResults(), data);
    const COptimizationDataSet* pressure = data->GetDataSet(data->FindDataSet(kPressure));
    ASSERT_NE(pressure, nullptr);
    EXPECT_TRUE(pressure->IsShown());
    EXPECT_EQ(data->CountShown(), 1);
    EXPECT_NE(pressure->GetBands(), nullptr);
    ASSERT_NE(data->GetColourScale(), nullptr);
    EXPECT_EQ(data->GetColourScale()->GetDisplayMode(), kContourDisplayFilledLines);

    // A second scan, seen while it runs, shows the old results no more.
    texts_while_running = 0;
    ASSERT_TRUE(document.RunOrientationScan());
    EXPECT_GT(texts_while_running, 0);
    EXPECT_EQ(entity->GetResults(), document.GetOptimizationData());

    document.DiscardOrientationScan();
    EXPECT_EQ(entity->GetResults(), nullptr);
}

}  // namespace
