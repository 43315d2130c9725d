#include "document/teskra_doc.h"
#include "model/end_support_entities.h"
#include "model/shotcrete_layers_entity.h"

// The shotcrete property list's edits: the layers on the perimeter and on the
// ends hold plain indices into it (the perimeter layers kept aside from a
// model file too), so they are carried across every edit.

PropertyIndexTable CTeskraDoc::GetShotcretePropertyIndexTable() const
{
    PropertyUsedFlags used = MakePropertyUsedFlags(m_content.shotcrete_properties.GetSize());
    m_shotcrete_layers->MarkUsedShotcreteProperties(used);
    m_end_shotcrete->MarkUsedShotcreteProperties(used);
    m_content.set_aside.MarkUsedShotcreteProperties(used);
    return BuildPropertyIndexTable(used);
}

namespace {

// Whether a used property now sits at another index.
bool MovesAUsedProperty(const PropertyIndexTable& old_indices)
{
    for (std::size_t i = 0; i < old_indices.size(); ++i) {
        if (old_indices[i] != -1 && old_indices[i] != static_cast<int>(i))
            return true;
    }
    return false;
}

} // namespace

bool CTeskraDoc::CommitShotcreteProperties(const CShotcretePropertyList& list, const PropertyIndexTable& old_indices)
{
    // A table of another length would send layers to the wrong properties.
    if (static_cast<int>(old_indices.size()) != list.GetSize())
        return false;
    // A list read back equal can still have lost a property a layer's index
    // counted past (a model may hold two alike).
    if (list.IsEqual(m_content.shotcrete_properties) && !MovesAUsedProperty(old_indices))
        return false;
    if (RefuseOversizedModel(WithShotcreteProperties(list, old_indices)))
        return false;
    m_content.shotcrete_properties = list;
    m_support_defaults.current_shotcrete_property = -1;
    m_shotcrete_layers->RemapShotcreteProperties(old_indices);
    m_end_shotcrete->RemapShotcreteProperties(old_indices);
    m_content.set_aside.RemapShotcreteProperties(old_indices);
    RecordUndoableAction("Shotcrete Properties");
    return true;
}
