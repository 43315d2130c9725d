#include "document/combination_analysis.h"

#include <atomic>

#include "document/parallel_tasks.h"
#include "engine/wedge_analysis.h"
#include "model/wedge_flags.h"

bool IsCombinationProgressStep(int i, int count)
{
    if (i == 1 || i == count || count <= 100)
        return true;
    return i % (count <= 1000 ? 10 : 100) == 0;
}

CCombinationAnalysis::CCombinationAnalysis(CAnalysisInput model, CJointSetList sets, CJointPropertyList properties)
    : m_model(std::move(model)), m_sets(std::move(sets)), m_properties(std::move(properties))
{
}

CCombinationResult CCombinationAnalysis::Analyse(int k, IComputationMonitor* monitor) const
{
    CJointSetList sets = m_sets;
    sets.SelectCombination(k);
    CAnalysisInput input = m_model;
    input.joints = MakeAnalysedJoints(sets, m_properties);

    CCombinationResult record;
    record.combination_index = k;
    record.joint_a = sets.GetJointA();
    record.joint_b = sets.GetJointB();
    record.joint_c = sets.GetJointC();
    record.design_factor_of_safety = input.project.GetDesignFactorOfSafety();
    // A section of fewer than three vertices forms no wedge.
    if (input.section.size() < 4) {
        for (CWedgeSummary& wedge : record.wedges)
            wedge.Assign(CWedgeResult());
        return record;
    }
    CWedgeAnalysis engine(&input);
    input.ApplyTo(engine);
    engine.SetWedgeFlags(CWedgeFlags(true));
    engine.SetComputeEndWedges(input.project.GetComputeEndWedges());
    engine.SetComputationMonitor(monitor);
    engine.Compute();
    for (int slot = 0; slot < kCombinationWedgeSlots; ++slot) {
        CWedgeResult result;
        engine.GetWedgeResult(slot, result);
        record.wedges[slot].Assign(result);
    }
    return record;
}

bool CCombinationAnalysis::Run(int threads, const std::function<bool(int)>& progress,
                               std::vector<CCombinationResult>& records) const
{
    records.clear();
    if (IsTooLarge())
        return false;
    std::vector<CCombinationResult> computed(static_cast<size_t>(GetCount()));
    std::atomic<bool> stop{false};
    const bool completed = RunTasksInParallel(
        GetCount(), threads,
        [&](long long k) {
            CStopFlagMonitor monitor(stop);
            computed[static_cast<size_t>(k)] = Analyse(static_cast<int>(k), &monitor);
        },
        [&](long long finished) {
            stop = !progress(static_cast<int>(finished));
            return !stop;
        });
    if (completed)
        records = std::move(computed);
    return completed;
}
