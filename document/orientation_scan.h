#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/analysis_input.h"
#include "document/optimization_data.h"
#include "document/optimization_settings.h"
#include "document/orientation_sample.h"
#include "stress/bem/computation_monitor.h"


// What one analysis of the scan leaves: its reduced values and what it would
// have written back to the document (largest face ratio, error messages).
// The records are merged once, after every sample has finished.
struct SOrientationSampleRecord {
    bool computed = false;
    SOrientationValues values;
    std::optional<double> max_face_ratio;
    std::vector<std::string> errors;
};

// The tunnel-orientation scan: one full analysis per sample of the
// settings' grid of axes, then one at the model's own axis. Every analysis
// runs on its own copy of the frozen model with its own axis, so the samples
// run on any number of threads and give the same records as one thread.
class COrientationScan {
public:
    // Grids beyond this would take hours and hold gigabytes of results.
    static constexpr long long kMaxSamples = 100000;
    static constexpr const char* kMessageTooManySamples =
        "The orientation scan would analyze more than 100000 tunnel orientations. Reduce the number of trend or "
        "plunge samples in the Tunnel Axis Plot Settings.";

    COrientationScan(CAnalysisInput model, const COptimizationSettings& settings);

    int GetTrendCount() const { return m_trend_count; }
    int GetPlungeCount() const { return m_plunge_count; }
    // The grid samples, without the model's own axis.
    long long GetSampleCount() const { return static_cast<long long>(m_trend_count) * m_plunge_count; }
    bool IsTooLarge() const { return GetSampleCount() > kMaxSamples; }

    // The axis analysed as sample k (trend index k / plunge count, plunge
    // index k % plunge count); k equal to the sample count is the model's axis.
    STrendPlunge GetSampleAxis(long long k) const;

    // Runs every sample on `threads` workers (0: one per core) and then the
    // model's axis. `progress` is called on the calling thread with the
    // number of grid samples finished, whenever that number grows; false
    // from it cancels: no further sample starts, the stress solutions under
    // way stop, and Run returns false.
    // Nothing runs for a grid that is empty or too large.
    bool Run(int threads, const std::function<bool(int finished)>& progress);

    const SOrientationSampleRecord& GetSample(int i, int j) const;
    const SOrientationSampleRecord& GetModelAxisRecord() const { return m_records.back(); }
    // Every distinct message of the samples, in sample order.
    std::vector<std::string> GetMergedErrors() const;
    std::optional<double> GetMergedMaxFaceRatio() const;

    // Stores every computed record into the results (the model's axis at the
    // tunnel-axis cell) and then evaluates the results' equations cell by
    // cell, on the calling thread.
    void StoreResults(COptimizationData& data) const;

private:
    SOrientationSampleRecord Analyse(long long k, IComputationMonitor& monitor) const;
    void RunWorkers(int threads, const std::function<bool(int)>& progress);

    CAnalysisInput m_model;
    COptimizationSettings m_settings;
    int m_trend_count;
    int m_plunge_count;
    CWedgeFlags m_wedge_flags;
    bool m_end_wedges;
    std::vector<SOrientationSampleRecord> m_records;
};
