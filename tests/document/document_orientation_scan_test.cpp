#include <cfloat>
#include <cmath>
#include <memory>
#include <string>

#include "document/orientation_sample.h"
#include "document/orientation_scan.h"
#include "document/scene/wedges_entity.h"
#include "document/wedge_selection.h"
#include "tests/document/document_fixture.h"

namespace {

constexpr const char* kSquareExample = "tunnel_square_three_joints.tkx";
constexpr int kAxisCell = COptimizationDataSet::kTunnelAxisCell;

class DocumentOrientationScan : public DocumentTest
{
protected:
    std::unique_ptr<CTeskraDoc> Open()
    {
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(ExampleModel(kSquareExample)));
        return document;
    }
    // Trend only, `count` samples over 0-360, every wedge.
    static COptimizationSettings TrendOnly(int count)
    {
        COptimizationSettings settings;
        settings.SetRangeType(kRangeOfTrend);
        EXPECT_TRUE(settings.SetNumTrendOnly(count));
        EXPECT_TRUE(settings.SetWedgeSelection(kWedgeSelectionAll));
        return settings;
    }
    static double Value(const COptimizationData& data, int code, int i, int j)
    {
        const COptimizationDataSet* set = data.GetDataSet(data.FindDataSet(code));
        return set ? set->GetValue(i, j) : NAN;
    }
};

} // namespace

// The square example's axis is trend 30, plunge 0. Five trend samples over
// 0-360 are 0 + 360 k / 4 = 0, 90, 180, 270, 360; each sample's values must be
// those of the ordinary computation of the model turned to that trend (a
// fresh document each time, so every run starts from the same previous axial
// range), and the tunnel-axis cell those of the model's own axis.
TEST_F(DocumentOrientationScan, TrendOnlyScanAnalysesEachTrendThenTheModelAxis)
{
    auto document = Open();
    document->GetContent().optimization = TrendOnly(5);
    ASSERT_TRUE(document->RunOrientationScan());
    EXPECT_FALSE(document->IsOrientationScanRunning());
    EXPECT_EQ(document->GetTunnelTrend(), 30.0);
    EXPECT_EQ(document->GetTunnelPlunge(), 0.0);
    EXPECT_EQ(host.progress_caption, "Analyzing Tunnel Orientations...");
    EXPECT_EQ(host.progress_steps, 5);
    EXPECT_EQ(host.progress_last_step, 5);
    EXPECT_EQ(host.progress_text, "Computing Tunnel Orientation 5 of 5");

    const COptimizationData* data = document->GetOptimizationData();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->GetTrendCount(), 5);
    ASSERT_EQ(data->GetPlungeCount(), 1);
    EXPECT_EQ(data->GetCurrentSet()->GetCode(), 8216);
    const double trends[] = {0.0, 90.0, 180.0, 270.0, 360.0, 30.0};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(trends[k]);
        const int cell = k < 5 ? k : kAxisCell;
        const int plunge_cell = k < 5 ? 0 : kAxisCell;
        auto alone = Open();
        alone->GetContent().project_settings.SetTrend(trends[k]);
        alone->Compute(true);
        std::array<CWedgeSummary, 10> wedges;
        for (int slot = 0; slot < 10; ++slot)
            wedges[slot].Assign(alone->GetWedges()->GetWedgeResult(slot));
        const SOrientationValues expected =
            ReduceOrientationSample(wedges, kWedgeSelectionAll, 1.5, trends[k], 0.0);
        EXPECT_EQ(Value(*data, 8200, cell, plunge_cell), trends[k]);
        EXPECT_EQ(Value(*data, 8201, cell, plunge_cell), 0.0);
        EXPECT_EQ(Value(*data, 8204, cell, plunge_cell), expected.factor_of_safety);
        EXPECT_EQ(Value(*data, 8202, cell, plunge_cell), expected.volume);
        EXPECT_EQ(Value(*data, 8203, cell, plunge_cell), expected.weight);
        EXPECT_EQ(Value(*data, 8217, cell, plunge_cell), expected.face_area);
        EXPECT_EQ(Value(*data, 8216, cell, plunge_cell), expected.support_pressure);
        EXPECT_EQ(Value(*data, 8215, cell, plunge_cell), expected.below_design);
        EXPECT_EQ(Value(*data, 8206, cell, plunge_cell), expected.by_mode[2]);
    }
    // A horizontal tunnel driven the other way is the same excavation: the
    // largest wedge at trend 0 and 180 (and 0 and 360) must agree.
    EXPECT_GT(Value(*data, 8202, 0, 0), 0.0);
    EXPECT_NEAR(Value(*data, 8202, 2, 0), Value(*data, 8202, 0, 0), 1e-9 * Value(*data, 8202, 0, 0));
    EXPECT_NEAR(Value(*data, 8202, 4, 0), Value(*data, 8202, 0, 0), 1e-9 * Value(*data, 8202, 0, 0));
}

// Cancel leaves no results at all, not even those of the scan before, and
// the axis as it was.
TEST_F(DocumentOrientationScan, CancelLeavesNoResults)
{
    auto document = Open();
    document->GetContent().optimization = TrendOnly(3);
    ASSERT_TRUE(document->RunOrientationScan());
    ASSERT_NE(document->GetOptimizationData(), nullptr);

    document->GetContent().optimization = TrendOnly(40);
    document->SetScanThreadCount(1);
    host.cancel_at_step = 2;
    EXPECT_FALSE(document->RunOrientationScan());
    EXPECT_EQ(document->GetOptimizationData(), nullptr);
    EXPECT_FALSE(document->IsOrientationScanRunning());
    // The step that answered Cancel (the first at or past 2) was the last
    // one asked, long before the end.
    EXPECT_GE(host.progress_last_step, 2);
    EXPECT_LT(host.progress_last_step, 40);
    EXPECT_EQ(document->GetTunnelTrend(), 30.0);
    EXPECT_EQ(document->GetTunnelPlunge(), 0.0);
}

// 1001 x 100 = 100100 samples: refused with a message before any progress.
TEST_F(DocumentOrientationScan, TooLargeAScanIsRefusedWithAMessage)
{
    auto document = Open();
    document->GetContent().optimization = TrendOnly(3);
    ASSERT_TRUE(document->RunOrientationScan());
    host.progress_caption.clear();
    COptimizationSettings settings;
    ASSERT_TRUE(settings.SetNumTrend(1001));
    ASSERT_TRUE(settings.SetNumPlunge(100));
    document->SetOptimizationSettings(settings);
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], COrientationScan::kMessageTooManySamples);
    EXPECT_EQ(document->GetOptimizationData(), nullptr);
    EXPECT_TRUE(host.progress_caption.empty());
}

// Two equations under the registry key become sets 8218 and 8219 named
// after them. t + p at trend 90 k, plunge 0 is 90 k; 2 * wv is twice the
// sample's largest volume.
TEST_F(DocumentOrientationScan, UserEquationsAreEvaluatedOverTheGrid)
{
    CNameValueList equations;
    equations.Add({"axis sum", "t + p"});
    equations.Add({"double volume", "2 * wv"});
    ASSERT_TRUE(equations.Exchange(std::string(kAppRegistryKey) + "\\UserDataEquations", true));
    auto document = Open();
    document->GetContent().optimization = TrendOnly(5);
    ASSERT_TRUE(document->RunOrientationScan());
    const COptimizationData& data = *document->GetOptimizationData();
    ASSERT_GE(data.FindDataSet(8219), 0);
    EXPECT_EQ(data.GetDataSet(data.FindDataSet(8218))->GetName(true), "axis sum");
    EXPECT_EQ(data.GetDataSet(data.FindDataSet(8219))->GetName(true), "double volume");
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(Value(data, 8218, k, 0), 90.0 * k);
        EXPECT_DOUBLE_EQ(Value(data, 8219, k, 0), 2.0 * Value(data, 8202, k, 0));
    }
    EXPECT_DOUBLE_EQ(Value(data, 8218, kAxisCell, kAxisCell), 30.0);
}

// A new axis picked in a plot refreshes the tunnel-axis record and keeps the
// scan; an ordinary computation drops the scan unless an orientation view is
// open, and then scans again.
TEST_F(DocumentOrientationScan, ComputationsRefreshOrDropTheScan)
{
    auto document = Open();
    document->GetContent().optimization = TrendOnly(3);
    ASSERT_TRUE(document->RunOrientationScan());
    document->SetTunnelAxis(120.0, 5.0);
    ASSERT_NE(document->GetOptimizationData(), nullptr);
    EXPECT_EQ(Value(*document->GetOptimizationData(), 8200, kAxisCell, kAxisCell), 120.0);
    EXPECT_EQ(Value(*document->GetOptimizationData(), 8201, kAxisCell, kAxisCell), 5.0);
    // The grid keeps the plunge of the scan's time.
    EXPECT_EQ(Value(*document->GetOptimizationData(), 8201, 1, 0), 0.0);

    host.open_view_kinds = {kViewOptimizationChart};
    document->Compute(false);
    ASSERT_NE(document->GetOptimizationData(), nullptr);
    EXPECT_EQ(Value(*document->GetOptimizationData(), 8201, 1, 0), 5.0);

    host.open_view_kinds.clear();
    document->Compute(false);
    EXPECT_EQ(document->GetOptimizationData(), nullptr);
}

// The samples on all cores give exactly the records of one thread, on the
// full default grid (37 trends x 10 plunges) with a field stress whose
// boundary-element solution runs in every sample. A coarse mesh keeps the
// test short; the stress must change at least one factor of safety, or the
// comparison would not cover the stressed analysis.
TEST_F(DocumentOrientationScan, ParallelScanEqualsSerialScanWithFieldStress)
{
    auto document = Open();
    COptimizationSettings settings;
    settings.SetWedgeSelection(kWedgeSelectionAll);
    ASSERT_EQ(settings.GetTrendCount(), 37);
    ASSERT_EQ(settings.GetPlungeCount(), 10);
    const CAnalysisInput unstressed = document->MakeAnalysisInput();

    CFieldStressSettings& stress = document->GetContent().field_stress;
    stress.SetStressType(kStressTypeConstant);
    stress.SetSigma1(10.0);
    stress.SetSigma2(6.0);
    stress.SetSigma3(4.0);
    stress.SetNumElements(24);
    stress.SetNumJointSamplePoints(16);
    const CAnalysisInput stressed = document->MakeAnalysisInput();

    COrientationScan serial(stressed, settings);
    COrientationScan parallel(stressed, settings);
    COrientationScan plain(unstressed, settings);
    ASSERT_TRUE(serial.Run(1, [](int) { return true; }));
    ASSERT_TRUE(parallel.Run(4, [](int) { return true; }));
    ASSERT_TRUE(plain.Run(0, [](int) { return true; }));

    int stress_changed = 0;
    for (int i = 0; i < 37; ++i)
        for (int j = 0; j < 10; ++j) {
            SCOPED_TRACE(testing::Message() << i << ", " << j);
            const SOrientationSampleRecord& one = serial.GetSample(i, j);
            const SOrientationSampleRecord& many = parallel.GetSample(i, j);
            ASSERT_TRUE(one.computed);
            EXPECT_EQ(many.computed, one.computed);
            EXPECT_EQ(many.values, one.values);
            EXPECT_EQ(many.max_face_ratio, one.max_face_ratio);
            EXPECT_EQ(many.errors, one.errors);
            stress_changed += plain.GetSample(i, j).values.factor_of_safety != one.values.factor_of_safety;
        }
    EXPECT_EQ(parallel.GetModelAxisRecord().values, serial.GetModelAxisRecord().values);
    EXPECT_EQ(parallel.GetMergedErrors(), serial.GetMergedErrors());
    EXPECT_EQ(parallel.GetMergedMaxFaceRatio(), serial.GetMergedMaxFaceRatio());
    EXPECT_GT(stress_changed, 0);
}

// A field stress whose sigma 1 and sigma 3 point the same way fails in every
// sample; the user hears of it once per scan, each message once.
TEST_F(DocumentOrientationScan, ErrorsOfEverySampleAreReportedOnceAfterTheScan)
{
    auto document = Open();
    CFieldStressSettings& stress = document->GetContent().field_stress;
    stress.SetStressType(kStressTypeConstant);
    stress.SetSigma3Trend(stress.GetSigma1Trend());
    stress.SetSigma3Plunge(stress.GetSigma1Plunge());
    stress.SetNumElements(12);
    document->GetContent().optimization = TrendOnly(5);
    host.prompts = {};
    ASSERT_TRUE(document->RunOrientationScan());
    const std::vector<std::string> messages = host.prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    const std::string parallel = "The directions of sigma 1 and sigma 3 are parallel";
    const size_t first = messages[0].find(parallel);
    ASSERT_NE(first, std::string::npos) << messages[0];
    EXPECT_EQ(messages[0].find(parallel, first + 1), std::string::npos) << messages[0];
}

// End wedges selected while the project computes none: no wedge counts, so
// every sample holds zero counts and sizes and "no factor of safety".
TEST_F(DocumentOrientationScan, EndWedgesSelectedButNotComputedGiveEmptySamples)
{
    auto document = Open();
    document->GetContent().project_settings.SetComputeEndWedges(false);
    COptimizationSettings settings = TrendOnly(3);
    ASSERT_TRUE(settings.SetWedgeSelection(kWedgeSelectionEnds));
    document->GetContent().optimization = settings;
    ASSERT_TRUE(document->RunOrientationScan());
    const COptimizationData& data = *document->GetOptimizationData();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Value(data, 8204, k, 0), DBL_MAX);
        for (int code : {8202, 8203, 8215, 8216, 8217, 8206, 8207, 8208, 8209, 8210, 8211, 8212, 8213})
            EXPECT_EQ(Value(data, code, k, 0), 0.0) << code;
    }
}
