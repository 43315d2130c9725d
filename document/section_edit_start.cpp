/*
 * Takes and puts back an edit's starting state as a whole: the entities go first, and a refusal
 * there leaves the caller's aside list untouched.
 */
#include "document/section_edit_start.h"

void CSectionEditStart::Capture(const CSectionSupportEntities& live, const CSupportSetAside& aside,
                                std::size_t record_size)
{
    m_entities.Capture(live);
    m_aside = aside;
    m_record_size = record_size;
}

bool CSectionEditStart::Restore(const CSectionSupportEntities& live, CSupportSetAside& aside) const
{
    if (!m_entities.Restore(live))
        return false;
    aside = m_aside;
    return true;
}
