/*
 * Analyses each choice of three joint sets with an engine of its own and gathers the records by
 * combination number. Run refuses an oversized count, then has the workers call Analyse, each
 * result going to its own place, so the order in which they finish does not matter. The workers
 * share one stop flag, which the progress callback sets. Results and messages reach the caller
 * only when the whole run completes.
 */
#include "document/combination_analysis.h"

#include <atomic>

#include "document/parallel_tasks.h"
#include "engine/wedge_analysis.h"
#include "model/wedge_flags.h"

bool IsCombinationProgressStep(int i, int count)
{
    if (i == 1 || i == count || count <= 100)
        return true;
    // Of 250 combinations this picks 10, 20, 30 and so on; of 5000 it picks 100, 200, 300.
    return i % (count <= 1000 ? 10 : 100) == 0;
}

CCombinationAnalysis::CCombinationAnalysis(CAnalysisInput model, CJointSetList sets, CJointPropertyList properties)
    : m_model(std::move(model)), m_sets(std::move(sets)), m_properties(std::move(properties))
{
}

CCombinationResult CCombinationAnalysis::Analyse(int k, IComputationMonitor* monitor,
                                                 std::vector<std::string>* messages) const
{
    CJointSetList sets = m_sets;
    sets.SelectCombination(k);
    CAnalysisInput input = m_model;
    // Replaces the joints that came with the model. It reads the selection in sets, so
    // SelectCombination has to run first.
    input.joints = MakeAnalysedJoints(sets, m_properties);

    CCombinationResult record;
    record.combination_index = k;
    record.joint_a = sets.GetJointA();
    record.joint_b = sets.GetJointB();
    record.joint_c = sets.GetJointC();
    record.design_factor_of_safety = input.project.GetDesignFactorOfSafety();
    // A section of fewer than three vertices forms no wedge.
    if (input.section.size() < 4) {
        // The section repeats its first vertex at the end, so a triangle has four points and
        // passes. A smaller one gets an empty result in each slot, no engine is built, and
        // messages is left as it was.
        for (CWedgeSummary& wedge : record.wedges)
            wedge.Assign(CWedgeResult());
        return record;
    }
    // The engine is given a pointer to input, which is declared earlier and therefore outlives it.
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
    if (messages != nullptr)
        *messages = engine.GetOwnErrorMessages().GetMessages();
    return record;
}

bool CCombinationAnalysis::Run(int threads, const std::function<bool(int)>& progress,
                               std::vector<CCombinationResult>& records, CCombinationMessages* messages) const
{
    records.clear();
    // Checked before anything is allocated, and it also keeps each number within an int. 85 joint
    // sets give 98770 combinations and still run; 86 give 102340 and are refused.
    if (IsTooLarge())
        return false;
    const size_t count = static_cast<size_t>(GetCount());
    // Both vectors get their full size before the workers start; each worker writes only the
    // elements of its own combination, so no lock is needed.
    std::vector<CCombinationResult> computed(count);
    std::vector<std::vector<std::string>> told(count);
    std::atomic<bool> stop{false};
    const bool completed = RunTasksInParallel(
        GetCount(), threads,
        [&](long long k) {
            CStopFlagMonitor monitor(stop);
            const size_t at = static_cast<size_t>(k);
            computed[at] = Analyse(static_cast<int>(k), &monitor, &told[at]);
        },
        [&](long long finished) {
            // One refusal acts twice: the returned false cancels the run, and the flag reaches the
            // analyses under way through their monitors.
            stop = !progress(static_cast<int>(finished));
            return !stop;
        });
    if (!completed)
        return false;
    records = std::move(computed);
    // Merging by ascending number gives the same message order on every run and keeps each list of
    // combinations sorted.
    if (messages != nullptr)
        for (size_t k = 0; k < count; ++k)
            messages->Add(static_cast<int>(k), told[k]);
    return true;
}
