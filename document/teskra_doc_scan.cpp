#include <memory>
#include <string>

#include "document/contour_plot_entity.h"
#include "document/document_host.h"
#include "document/orientation_scan.h"
#include "document/quantity_names.h"
#include "document/study_quantities.h"
#include "document/user_data_equations.h"
#include "document/teskra_doc.h"
#include "engine/wedge_analysis.h"
#include "model/opening_section_entity.h"

namespace {


std::string ProgressText(int finished, long long total)
{
    return "Computing Tunnel Orientation " + std::to_string(finished) + " of " + std::to_string(total);
}

// Filled bands with thin contour lines; the views choose the colours.
std::unique_ptr<CColourScale> MakeStudyColourScale()
{
    auto scale = std::make_unique<CColourScale>();
    scale->SetDisplayMode(kContourDisplayFilledLines);
    return scale;
}

} // namespace

bool CTeskraDoc::RunOrientationScan()
{
    m_scan_running = true;
    const bool finished = ScanTunnelOrientations();
    if (!finished)
        DiscardOrientationScan();
    m_scan_running = false;
    UpdateAllViewsAndSideBar();
    return finished;
}

// Windows on an orientation plot give it up while the plots are refused.
void CTeskraDoc::DiscardOrientationScan()
{
    if (!m_optimization_data)
        return;
    m_contour_plot->SetResults(nullptr);
    m_optimization_data.reset();
    m_suppress_plots = true;
    RefreshViewFrames();
    m_suppress_plots = false;
}

// Every sample runs on its own frozen copy of the model, so the document's
// axis and joints stay as they are while the workers run; the results and
// what the analyses report reach the document only here, after the last
// sample, on this thread.
bool CTeskraDoc::ScanTunnelOrientations()
{
    const COptimizationSettings settings = m_content.optimization;
    if (m_section->GetVertexCount() < 3)
        return false;
    COrientationScan scan(MakeAnalysisInput(), settings);
    if (scan.GetTrendCount() < 1 || scan.GetPlungeCount() < 1)
        return false;
    if (scan.IsTooLarge()) {
        ShowMessage(COrientationScan::kMessageTooManySamples);
        return false;
    }
    const long long total = scan.GetSampleCount();
    m_host.BeginProgress("Analyzing Tunnel Orientations...", static_cast<int>(total));
    const bool finished = scan.Run(m_scan_threads, [&](int done) {
        m_host.SetProgressText(ProgressText(done, total));
        return m_host.StepProgress(done);
    });
    m_host.EndProgress();
    if (!finished)
        return false;

    auto data = std::make_unique<COptimizationData>(this);
    data->SetColourScale(MakeStudyColourScale().release(), true);
    data->SetGridSize(scan.GetTrendCount(), scan.GetPlungeCount());
    const CProjectSettings& project = m_content.project_settings;
    AddStudyDataSets(*data, MakeStudyQuantities(project.GetDesignFactorOfSafety(), m_display.m_decimal_places,
                                                project.GetUnitSystem(), settings.GetWedgeSelection()));
    data->SetSettings(settings);
    // Read afresh for every scan, so equations edited meanwhile take effect.
    data->AddEquationSets(LoadUserDataEquations());
    scan.StoreResults(*data);
    data->SelectQuantity(kQuantityCodeSupportPressure, true);
    data->SetShown(kQuantityCodeSupportPressure, true, true);
    m_optimization_data = std::move(data);
    m_contour_plot->SetResults(m_optimization_data.get());

    if (const std::optional<double> ratio = scan.GetMergedMaxFaceRatio())
        UpdateMaxFaceRatio(*ratio);
    ShowMessages(scan.GetMergedErrors());
    return true;
}

void CTeskraDoc::StoreModelAxisRecord(const CWedgeAnalysis& engine)
{
    if (!m_optimization_data)
        return;
    const int selection = m_optimization_data->GetSettings().GetWedgeSelection();
    const CProjectSettings& project = m_content.project_settings;
    constexpr int kAxisCell = COptimizationDataSet::kTunnelAxisCell;
    StoreOrientationValues(*m_optimization_data, kAxisCell, kAxisCell,
                           ReduceOrientationAnalysis(engine, selection, project.GetDesignFactorOfSafety(),
                                                     project.GetTrend(), project.GetPlunge()));
    m_optimization_data->EvaluateEquations(kAxisCell, kAxisCell);
}
