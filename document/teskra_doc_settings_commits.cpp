// Commits of the settings dialogs: field stress, project settings and the
// scale-wedge targets.
#include "document/document_host.h"
#include "document/teskra_doc.h"

bool CTeskraDoc::ApplyFieldStressSettings(const CFieldStressSettings& settings)
{
    if (settings.IsEqual(m_content.field_stress))
        return false;
    m_content.field_stress = settings;
    // The dialog is modal: no interactive command runs that a cancel would end.
    DataChanged(false);
    return true;
}

bool CTeskraDoc::CommitProjectSettings(const CProjectSettings& edited)
{
    CProjectSettings& project = m_content.project_settings;
    if (edited.IsEqual(project))
        return false;
    m_host.EndInteractiveCommand();
    const bool units_changed = !edited.GetUnitSystem().IsSameType(project.GetUnitSystem());
    project = edited;
    if (units_changed)
        ResetUnitDependentValues(m_content, project.GetUnitSystem().GetType());
    RecordUndoableAction("Project Settings");
    RefreshViewFrames();
    return true;
}

bool CTeskraDoc::SetScaleWedgeSettings(const CScaleWedgeSettings& settings)
{
    if (settings.IsEqual(m_scale_wedges))
        return false;
    m_scale_wedges = settings;
    Compute(false);
    UpdateAllViewsAndSideBar();
    RedrawOpenGLViews();
    return true;
}

void CTeskraDoc::EndAppliedSettingsEdit(bool changed, bool was_modified, const std::string& description)
{
    if (changed)
        RecordUndoableAction(description, true, false);
    else
        SetModifiedFlag(was_modified);
}
