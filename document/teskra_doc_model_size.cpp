// The refusal of a change whose model would be larger than a model file may
// hold. The size measured is that of the undo record, which holds a little
// more than the saved model: a model whose record fits saves, and its undo
// steps and recovery snapshots are written. The message names what would
// not fit, the file or only its undo record, with that one's own size.
#include <utility>

#include "document/document_host.h"
#include "document/teskra_doc.h"

std::optional<std::string> CTeskraDoc::DescribeOversizedModel(const CModelContent& content) const
{
    CModelFile file = MakeModelFile(true);
    file.m_content = content;
    return DescribeOversizedFile(std::move(file), MeasureUndoRecord());
}

std::size_t CTeskraDoc::MeasureUndoRecord() const { return MakeModelFile(true).MeasureText(m_host.GetVersionText()); }

std::optional<std::string> CTeskraDoc::DescribeOversizedFile(CModelFile file, std::size_t record_now) const
{
    const std::string version = m_host.GetVersionText();
    const std::size_t record = file.MeasureText(version);
    if (record <= CModelFile::GetMaxFileSize() || record <= record_now)
        return std::nullopt;
    file.SetSnapshot(false);
    const std::size_t saved = file.MeasureText(version);
    if (saved > CModelFile::GetMaxFileSize())
        return "the model's file " + CModelFile::DescribeOversize(saved);
    return "the model's undo record " + CModelFile::DescribeOversize(record);
}

bool CTeskraDoc::RefuseOversizedModel(const CModelContent& content) const
{
    return RefuseChange(DescribeOversizedModel(content));
}

bool CTeskraDoc::RefuseChange(const std::optional<std::string>& why) const
{
    if (why)
        ShowMessage("The change was not made: " + *why + ".");
    return why.has_value();
}

CModelContent CTeskraDoc::WithInputData(const CInputDataRecords& records) const
{
    CModelContent content = m_content;
    PutInputData(content, records);
    return content;
}

CModelContent CTeskraDoc::WithProjectSettings(const CProjectSettings& edited) const
{
    CModelContent content = m_content;
    PutProjectSettings(content, edited);
    return content;
}

// The installed support's own indices follow the table too: a few digits,
// which the size leaves out.
CModelContent CTeskraDoc::WithBoltProperties(const CBoltPropertyList& edited,
                                             const PropertyIndexTable& old_indices) const
{
    CModelContent content = m_content;
    content.bolt_properties = edited;
    content.set_aside.RemapBoltProperties(old_indices);
    return content;
}

CModelContent CTeskraDoc::WithShotcreteProperties(const CShotcretePropertyList& list,
                                                  const PropertyIndexTable& old_indices) const
{
    CModelContent content = m_content;
    content.shotcrete_properties = list;
    content.set_aside.RemapShotcreteProperties(old_indices);
    return content;
}

void CTeskraDoc::PutInputData(CModelContent& content, const CInputDataRecords& records)
{
    content.project_settings = records.project;
    content.joint_properties = records.properties;
    content.joint_sets = records.joints;
    content.seismic = records.seismic;
}

void CTeskraDoc::PutProjectSettings(CModelContent& content, const CProjectSettings& edited)
{
    const bool units_changed = !edited.GetUnitSystem().IsSameType(content.project_settings.GetUnitSystem());
    content.project_settings = edited;
    if (units_changed)
        ResetUnitDependentValues(content, edited.GetUnitSystem().GetType());
}
