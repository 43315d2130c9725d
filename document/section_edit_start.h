#pragma once

#include <cstddef>

#include "document/support_entity_backup.h"
#include "document/support_set_aside.h"

// The opening section, the support that follows it and the support kept
// aside from the model file, as an edit of the section found them, with the
// size of the model's undo record then. An edit that is cancelled, or whose
// model would be too large for its file, puts all of them back together; the
// size lets a model already past the cap take an edit that shrinks it.
class CSectionEditStart
{
public:
    void Capture(const CSectionSupportEntities& live, const CSupportSetAside& aside, std::size_t record_size);
    // False, with nothing changed, when nothing was taken of these very
    // entities (see CSupportEntityBackup::Restore).
    bool Restore(const CSectionSupportEntities& live, CSupportSetAside& aside) const;
    // Forgets what was taken (when the live entities are replaced).
    void Clear() { m_entities.Clear(); }
    std::size_t GetRecordSize() const { return m_record_size; }

private:
    CSupportEntityBackup m_entities;
    CSupportSetAside m_aside;
    std::size_t m_record_size = 0;
};
