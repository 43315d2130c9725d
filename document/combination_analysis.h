#pragma once

#include <functional>
#include <vector>

#include "document/analysis_input.h"
#include "document/combination_messages.h"
#include "document/combination_result.h"
#include "stress/bem/computation_monitor.h"

// Whether the progress window shows combination i of count: every one up to
// 100 combinations, every tenth up to 1000, every hundredth beyond; the first
// and the last always.
bool IsCombinationProgressStep(int i, int count);

// The analysis of every choice of three of a model's joint sets. Each
// combination runs on its own copy of the frozen model with that choice as
// joints A, B and C, so the model's own selection is never touched and the
// combinations run on any number of threads with the same records.
class CCombinationAnalysis {
public:
    // Anything more would run for days and hold gigabytes of records.
    static constexpr int kMaxCombinations = 100000;

    CCombinationAnalysis(CAnalysisInput model, CJointSetList sets, CJointPropertyList properties);

    int64_t GetCount() const { return CJointSetList::CountCombinations(m_sets.GetSize()); }
    bool IsTooLarge() const { return GetCount() > kMaxCombinations; }

    // Combination k with every wedge slot analysed: its number, the joints it
    // selects, the design factor of safety and the ten wedge summaries.
    // `monitor` may stop its stress solution, which leaves every slot unformed.
    // `messages`, when given, receives what the engine had to tell about
    // this analysis (nothing when it was stopped).
    CCombinationResult Analyse(int k, IComputationMonitor* monitor = nullptr,
                               std::vector<std::string>* messages = nullptr) const;

    // One record per combination, in combination order, on `threads` workers
    // (0: one per core). `progress` gets the number of combinations finished
    // (see RunTasksInParallel); when it cancels, `records` is left empty, the
    // stress solutions under way stop, and the result is false. Nothing runs when the count is too large.
    // `messages`, when given, receives what the analyses of a completed run
    // had to tell; each worker keeps its combination's messages apart, and
    // they are merged on the calling thread once every worker has ended.
    bool Run(int threads, const std::function<bool(int finished)>& progress,
             std::vector<CCombinationResult>& records, CCombinationMessages* messages = nullptr) const;

private:
    CAnalysisInput m_model;
    CJointSetList m_sets;
    CJointPropertyList m_properties;
};
