/*
 * Analyses the model once for every axis of the sample grid and once at its own axis, then hands
 * the reduced values to the results. Run numbers the analyses 0 to the sample count, and each one
 * fills only the record of its number, so the workers share no result. The merging methods and
 * StoreResults read the records after Run has returned true; a run that is refused or cancelled
 * leaves none.
 */
#include "document/orientation_scan.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "document/optimization_data.h"
#include "document/optimization_data_set.h"
#include "document/parallel_tasks.h"
#include "engine/wedge_analysis.h"
#include "stress/bem/error_reporter.h"

// The end wedge switch reads m_model, not the parameter, which has been moved from by then. This
// depends on m_model being declared before m_end_wedges.
COrientationScan::COrientationScan(CAnalysisInput model, const COptimizationSettings& settings)
    : m_model(std::move(model)),
      m_settings(settings),
      m_trend_count(settings.GetTrendCount()),
      m_plunge_count(settings.GetPlungeCount()),
      m_wedge_flags(GetSelectedWedgeFlags(settings.GetWedgeSelection())),
      m_end_wedges(IsEndWedgeSwitchOn(m_model.project.GetComputeEndWedges(), settings.GetWedgeSelection()))
{
}

// Starts from the model's axis, so a single-axis range keeps the model's angle for the other one.
// With the default 37 by 10 grid, k = 25 gives i = 2 and j = 5, so trend 20 and plunge 50; k = 370
// is the model's axis.
STrendPlunge COrientationScan::GetSampleAxis(long long k) const
{
    STrendPlunge axis{m_model.project.GetTrend(), m_model.project.GetPlunge()};
    if (k >= GetSampleCount())
        return axis;
    const int i = static_cast<int>(k / m_plunge_count);
    const int j = static_cast<int>(k % m_plunge_count);
    // A fixed axis has one sample, for which GetPlungeAt and GetTrendAt would divide by zero.
    if (m_settings.GetRangeType() != kRangeOfTrend)
        axis.plunge = m_settings.GetPlungeAt(j);
    if (m_settings.GetRangeType() != kRangeOfPlunge)
        axis.trend = m_settings.GetTrendAt(i);
    return axis;
}

// Changes no member and returns all it finds in the record, so several threads can call it at
// once.
SOrientationSampleRecord COrientationScan::Analyse(long long k, IComputationMonitor& monitor) const
{
    SOrientationSampleRecord record;
    const STrendPlunge axis = GetSampleAxis(k);
    // The copy is declared outside the try block because it has to outlive the engine that points
    // to it and is read again after a failure.
    CAnalysisInput input = m_model;
    input.project.SetTrend(axis.trend);
    input.project.SetPlunge(axis.plunge);
    CRecordingErrorReporter errors;
    try {
        CWedgeAnalysis engine(&input);
        engine.SetErrorReporter(&errors);
        input.ApplyTo(engine);
        engine.SetWedgeFlags(m_wedge_flags);
        engine.SetComputeEndWedges(m_end_wedges);
        engine.SetComputationMonitor(&monitor);
        engine.Compute();
        record.values = ReduceOrientationAnalysis(engine, m_settings.GetWedgeSelection(),
                                                  input.project.GetDesignFactorOfSafety(), axis.trend, axis.plunge);
        // Set last, so an exception at any earlier step leaves the record marked as not computed
        // and StoreResults passes over it.
        record.computed = true;
    } catch (const std::exception& failure) {
        // One sample that cannot be analysed (out of memory in a huge stress
        // model) leaves its cell empty and the scan goes on.
        errors.ReportError(failure.what());
    }
    // Reached after a failure too: a sample without values still contributes its messages and any
    // face ratio.
    record.max_face_ratio = input.GetMaxFaceRatio();
    record.errors = errors.GetMessages();
    return record;
}

bool COrientationScan::Run(int threads, const std::function<bool(int)>& progress)
{
    // Cleared before the checks, so a refused run does not leave the records of an earlier one.
    m_records.clear();
    if (m_trend_count < 1 || m_plunge_count < 1 || IsTooLarge())
        return false;
    // Sized before the workers start: each task assigns its own element, and the vector must not
    // reallocate meanwhile.
    m_records.resize(static_cast<size_t>(GetSampleCount() + 1));
    // The model's own axis is the last task; the progress counts grid samples.
    const long long grid = GetSampleCount();
    // Returning false from the progress callback only keeps further tasks from starting; this flag
    // reaches the analyses already under way through their monitors.
    std::atomic<bool> stop{false};
    const bool finished = RunTasksInParallel(
        static_cast<long long>(m_records.size()), threads,
        [&](long long k) {
            CStopFlagMonitor monitor(stop);
            m_records[static_cast<size_t>(k)] = Analyse(k, monitor);
        },
        [&](long long done) {
            // There is one task more than grid samples: for a grid of 370, the 371st finished task
            // is still reported as 370.
            stop = !progress(static_cast<int>(std::min(done, grid)));
            return !stop;
        });
    if (!finished)
        m_records.clear();
    return finished;
}

// Reverses the split of k in GetSampleAxis. The indices are not checked, and there must be records
// from a completed run.
const SOrientationSampleRecord& COrientationScan::GetSample(int i, int j) const
{
    return m_records[static_cast<size_t>(static_cast<long long>(i) * m_plunge_count + j)];
}

// Walks the records by number, not by finishing order, so the list does not depend on the threads.
// Messages A, B from one sample and B, C from the next give A, B, C.
std::vector<std::string> COrientationScan::GetMergedErrors() const
{
    std::vector<std::string> merged;
    for (const SOrientationSampleRecord& record : m_records)
        for (const std::string& message : record.errors)
            if (std::find(merged.begin(), merged.end(), message) == merged.end())
                merged.push_back(message);
    return merged;
}

// Empty when no record carries a ratio.
std::optional<double> COrientationScan::GetMergedMaxFaceRatio() const
{
    std::optional<double> largest;
    for (const SOrientationSampleRecord& record : m_records)
        if (record.max_face_ratio && (!largest || *record.max_face_ratio > *largest))
            largest = record.max_face_ratio;
    return largest;
}

void COrientationScan::StoreResults(COptimizationData& data) const
{
    // GetModelAxisRecord must not be reached without records, as it takes the last element.
    if (m_records.empty())
        return;
    constexpr int kAxisCell = COptimizationDataSet::kTunnelAxisCell;
    for (int i = 0; i < m_trend_count; ++i)
        for (int j = 0; j < m_plunge_count; ++j)
            if (GetSample(i, j).computed)
                StoreOrientationValues(data, i, j, GetSample(i, j).values);
    if (GetModelAxisRecord().computed)
        StoreOrientationValues(data, kAxisCell, kAxisCell, GetModelAxisRecord().values);
    // A second pass, so that no equation is evaluated before all computed cells, the axis cell
    // included, hold their values.
    for (int i = 0; i < m_trend_count; ++i)
        for (int j = 0; j < m_plunge_count; ++j)
            if (GetSample(i, j).computed)
                data.EvaluateEquations(i, j);
    if (GetModelAxisRecord().computed)
        data.EvaluateEquations(kAxisCell, kAxisCell);
}
