// The steps of the section's edits. Each command takes what it may have to
// put back before it changes the section: a model whose file (or undo
// record) would pass the cap is refused as the other commands refuse it,
// and the section, its support and the support kept aside go back
// together, so that nothing entered afterwards is kept from being saved.

#include <memory>

#include "document/section_edit_start.h"
#include "document/teskra_doc.h"
#include "drawing/entity_codes.h"
#include "model/opening_section_entity.h"

std::unique_ptr<CSectionEditStart> CTeskraDoc::StartSectionEdit() const
{
    auto start = std::make_unique<CSectionEditStart>();
    start->Capture(GetSectionSupportEntities(), m_content.set_aside, MeasureUndoRecord());
    return start;
}

// Only these steps install the support kept aside: any other step leaves
// the section as the reader found it, and Undo or a reopened save reads the
// support aside again with the section it does not fit.
bool CTeskraDoc::CommitSectionEdit(const std::string& description, const CSectionEditStart& start)
{
    const std::vector<std::string> installed = InstallSupportSetAside(m_content.set_aside, GetSectionSupportEntities());
    if (PutBackOversizedSectionEdit(start))
        return false;
    ShowMessages(installed);
    RecordUndoableAction(description);
    return true;
}

bool CTeskraDoc::RecordSectionChange(const std::string& description)
{
    return CommitSectionEdit(description, *m_section_edit_start);
}

void CTeskraDoc::BackupSupportEntities()
{
    m_section_edit_start = StartSectionEdit();
}

void CTeskraDoc::RestoreSupportEntities()
{
    // No undo step: the model returns to the state of the last snapshot.
    if (m_section_edit_start->Restore(GetSectionSupportEntities(), m_content.set_aside))
        UpdateAllViewsAndSideBar();
}

// Each vertex is measured as it goes in, so that Add Vertices stops at the
// one that would not fit rather than losing every vertex at its end.
bool CTeskraDoc::InsertSectionVertex(const CPoint2D& point)
{
    const std::unique_ptr<CSectionEditStart> start = StartSectionEdit();
    bool found = false;
    if (!m_section->InsertVertexOnOutline(kOutlineInsert, point.x, point.y, nullptr, &found))
        return false;
    return !PutBackOversizedSectionEdit(*start);
}

// The section goes back before the message shows, so that no view draws
// the refused one behind it.
bool CTeskraDoc::PutBackOversizedSectionEdit(const CSectionEditStart& start)
{
    const std::optional<std::string> why = DescribeOversizedFile(MakeModelFile(true), start.GetRecordSize());
    if (!why)
        return false;
    start.Restore(GetSectionSupportEntities(), m_content.set_aside);
    UpdateAllViewsAndSideBar();
    return RefuseChange(why);
}
