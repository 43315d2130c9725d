/*
 * Runs one analysis over the combinations of the document's joint sets, reporting progress and any
 * messages to the user. The records go into the caller's result object; the document's own
 * settings and selected combination change only when the analyzer's outcome is applied, as one
 * undoable action.
 */
#include <exception>

#include "document/combination_analysis.h"
#include "document/document_host.h"
#include "document/teskra_doc.h"
#include "model/opening_section_entity.h"

bool CTeskraDoc::CanAnalyseCombinations() const
{
    return HasOpeningSection() && CJointSetList::CountCombinations(m_content.joint_sets.GetSize()) > 1;
}

bool CTeskraDoc::ComputeAllCombinations(CCombinationResults& results)
{
    std::vector<CCombinationResult>& records = results.GetResults();
    // Emptied before the size check, so a refused run leaves no records of an earlier one.
    records.clear();
    const CCombinationAnalysis analysis(MakeAnalysisInput(), m_content.joint_sets, m_content.joint_properties);
    if (analysis.IsTooLarge()) {
        ShowMessage(kMessageTooManyCombinations);
        return false;
    }
    const int count = static_cast<int>(analysis.GetCount());
    m_host.BeginProgress("Computing Combinations", count);
    int shown = 0;
    const auto progress = [&](int finished) {
        // The count shown never falls: once 40 is shown, a late report of 38 steps the host with
        // 40 again.
        if (finished > shown && IsCombinationProgressStep(finished, count)) {
            shown = finished;
            m_host.SetProgressText("Computing Combination " + std::to_string(finished) + " of " +
                                   std::to_string(count));
        }
        return m_host.StepProgress(shown);
    };
    bool completed = false;
    CCombinationMessages messages;
    try {
        completed = analysis.Run(m_combination_threads, progress, records, &messages);
    } catch (const std::exception& failure) {
        // Records gathered before the exception are dropped.
        records.clear();
        m_host.EndProgress();
        ShowMessage(std::string("The combination analysis failed: ") + failure.what());
        return false;
    }
    m_host.EndProgress();
    ShowMessages(messages.Describe(m_content.joint_sets.GetSize()));
    return completed;
}

void CTeskraDoc::ApplyCombinationAnalyzer(const CCombinationSettings& edited, int chosen)
{
    m_content.combination = edited;
    // With -1 the selection stays as it was, but the settings are still recorded.
    if (chosen != -1)
        m_content.joint_sets.SelectCombination(chosen);
    RecordUndoableAction("Combination Analyzer");
}
