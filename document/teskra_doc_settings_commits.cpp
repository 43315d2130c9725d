// Commits of the settings dialogs: field stress, project settings, the
// Input Data roll-up and the scale-wedge targets.
#include "document/document_host.h"
#include "document/teskra_doc.h"

bool CTeskraDoc::ApplyFieldStressSettings(const CFieldStressSettings& settings)
{
    if (settings.IsEqual(m_content.field_stress))
        return false;
    PrepareChange();
    m_content.field_stress = settings;
    // The dialog is modal: no interactive command runs that a cancel would end.
    DataChanged(false);
    return true;
}

bool CTeskraDoc::CommitProjectSettings(const CProjectSettings& edited)
{
    if (edited.IsEqual(m_content.project_settings) || RefuseOversizedModel(WithProjectSettings(edited)))
        return false;
    m_host.EndInteractiveCommand();
    PutProjectSettings(m_content, edited);
    RecordUndoableAction("Project Settings");
    RefreshViewFrames();
    return true;
}

bool CTeskraDoc::SetScaleWedgeSettings(const CScaleWedgeSettings& settings)
{
    if (settings.IsEqual(m_scale_wedges))
        return false;
    PrepareChange();
    m_scale_wedges = settings;
    Compute(false);
    UpdateAllViewsAndSideBar();
    RedrawOpenGLViews();
    return true;
}

bool CTeskraDoc::ApplyInputData(const CInputDataRecords& records, bool* refused)
{
    if (HoldsInputData(records))
        return false;
    if (RefuseOversizedModel(WithInputData(records))) {
        if (refused != nullptr)
            *refused = true;
        return false;
    }
    PutAppliedInputData(records);
    return true;
}

bool CTeskraDoc::RestoreInputData(const CInputDataRecords& records)
{
    if (HoldsInputData(records))
        return false;
    PutAppliedInputData(records);
    return true;
}

bool CTeskraDoc::HoldsInputData(const CInputDataRecords& records) const
{
    const CModelContent& content = m_content;
    return content.project_settings.IsEqual(records.project) && content.joint_properties.IsEqual(records.properties) &&
           content.joint_sets.IsEqual(records.joints) && content.seismic.IsEqual(records.seismic);
}

void CTeskraDoc::PutAppliedInputData(const CInputDataRecords& records)
{
    // The roll-up's own change: it stays open, and only a change still held
    // goes to a step of its own first.
    SettleDirectChange();
    PutInputData(m_content, records);
    // The roll-up is modeless and stays open: the command under way goes on.
    DataChanged(false);
    KeepInputDataApplied(GetSnapshotText());
}

void CTeskraDoc::EndAppliedSettingsEdit(bool changed, bool was_modified, const std::string& description)
{
    if (changed)
        RecordAppliedStep(description);
    else
        SetModifiedFlag(was_modified);
}
