/*
 * Answers the document from the scripted fields and notes each warning and progress call for a
 * test to read back.
 */
#include "document/headless_document_host.h"

#include <algorithm>

bool CHeadlessDocumentHost::HasViewOfKind(const CTeskraDoc&, int view_kind) const
{
    return std::find(open_view_kinds.begin(), open_view_kinds.end(), view_kind) != open_view_kinds.end();
}

bool CHeadlessDocumentHost::ShowWarningDialog(const std::string& message, int help_id)
{
    warnings.push_back({message, help_id});
    return tick_do_not_show;
}

void CHeadlessDocumentHost::BeginProgress(const std::string& caption, int steps)
{
    progress_caption = caption;
    progress_steps = steps;
    progress_last_step = -1;
}

bool CHeadlessDocumentHost::StepProgress(int step)
{
    progress_last_step = step;
    // With cancel_at_step = 3, steps 0 to 2 return true and step 3 returns false; cancel_progress
    // refuses every step.
    return !cancel_progress && (cancel_at_step < 0 || step < cancel_at_step);
}
