// The commit of the Bolt Properties dialog: the edited list replaces the
// document's, and every installed bolt keeps the property it had.
#include "document/document_host.h"
#include "document/teskra_doc.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/spot_bolts_entity.h"

namespace {

// Entries of used properties that still stand where they stood: deleting or
// adding unused properties around them is no change to the supports.
bool KeepsEveryPosition(const PropertyIndexTable& old_indices)
{
    for (std::size_t i = 0; i < old_indices.size(); ++i) {
        if (old_indices[i] != -1 && old_indices[i] != static_cast<int>(i))
            return false;
    }
    return true;
}

} // namespace

PropertyIndexTable CTeskraDoc::MakeBoltPropertyIndexTable() const
{
    PropertyUsedFlags flags = m_content.bolt_properties.MakeUsedFlags();
    m_bolt_patterns->MarkUsedBoltProperties(flags);
    m_end_bolt_pattern->MarkUsedBoltProperties(flags);
    m_spot_bolts->MarkUsedBoltProperties(flags);
    m_content.set_aside.MarkUsedBoltProperties(flags, m_end_bolt_pattern->GetPattern().GetBoltProperty());
    return CBoltPropertyList::BuildIndexTable(flags);
}

bool CTeskraDoc::CommitBoltProperties(const CBoltPropertyList& edited, const PropertyIndexTable& old_indices)
{
    CBoltPropertyList& properties = m_content.bolt_properties;
    if (edited.IsEqual(properties) && edited.GetForceDiagrams() == properties.GetForceDiagrams() &&
        KeepsEveryPosition(old_indices))
        return false;
    if (RefuseOversizedModel(WithBoltProperties(edited, old_indices)))
        return false;
    m_host.EndInteractiveCommand();
    properties = edited;
    m_bolt_patterns->RemapBoltProperties(old_indices);
    m_end_bolt_pattern->RemapBoltProperties(old_indices);
    m_spot_bolts->RemapBoltProperties(old_indices);
    m_content.set_aside.RemapBoltProperties(old_indices);
    RecordUndoableAction("Bolt Properties");
    return true;
}
