/*
 * Copies the opening section and its supports before an edit and writes them back when the edit is
 * dropped. Capture notes which live section it read, and Restore accepts that section alone.
 */
#include "document/support_entity_backup.h"

namespace {

// Copies in the order section first, so that a support copied back already
// finds its section as it was.
template <class Entity>
void CopyInto(Entity* target, const Entity& source)
{
    if (target)
        target->CopyFrom(source);
}

template <class Entity>
void CopyFromLive(Entity& backup, const Entity* live)
{
    if (live)
        backup.CopyFrom(*live);
}

}  // namespace

void CSupportEntityBackup::Capture(const CSectionSupportEntities& live)
{
    m_captured_from = live.section;
    CopyFromLive(m_section, live.section);
    CopyFromLive(m_shotcrete_layers, live.shotcrete_layers);
    CopyFromLive(m_bolt_patterns, live.bolt_patterns);
    CopyFromLive(m_spot_bolts, live.spot_bolts);
    CopyFromLive(m_support_pressures, live.support_pressures);
    CopyFromLive(m_end_bolt_pattern, live.end_bolt_pattern);
}

bool CSupportEntityBackup::Restore(const CSectionSupportEntities& live) const
{
    // The check compares addresses, not contents. Clear must therefore run when the entities are
    // replaced, since a new section could be allocated at the old address. After Clear, or a
    // Capture without a section, this refuses.
    if (!live.section || live.section != m_captured_from)
        return false;
    CopyInto(live.section, m_section);
    CopyInto(live.shotcrete_layers, m_shotcrete_layers);
    CopyInto(live.bolt_patterns, m_bolt_patterns);
    CopyInto(live.spot_bolts, m_spot_bolts);
    CopyInto(live.support_pressures, m_support_pressures);
    CopyInto(live.end_bolt_pattern, m_end_bolt_pattern);
    return true;
}
