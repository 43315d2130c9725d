/*
 * Sets up one scale entry per data type and finds entries by searching for the type they hold, so
 * the read and edit accessors agree on which types exist.
 */
#include "model/wedge_scale_info.h"

CWedgeScaleInfo::CWedgeScaleInfo()
{
    for (int i = 0; i < kEntryCount; ++i)
        m_entries[i].SetDataType(i + 1);
}

int CWedgeScaleInfo::FindEntryIndex(int dataType) const
{
    for (int i = 0; i < kEntryCount; ++i) {
        if (m_entries[i].GetDataType() == dataType)
            return i;
    }
    return -1;
}

const CScaleEntry& CWedgeScaleInfo::GetScaleEntry(int dataType) const
{
    // Static, so the returned reference outlives the call.
    static const CScaleEntry unknownType;
    const int index = FindEntryIndex(dataType);
    return index < 0 ? unknownType : m_entries[index];
}

CScaleEntry* CWedgeScaleInfo::EditScaleEntry(int dataType)
{
    const int index = FindEntryIndex(dataType);
    // The pointer leads into this object's own array and is valid only while the object lives.
    return index < 0 ? nullptr : &m_entries[index];
}

bool CWedgeScaleInfo::IsEqual(const CWedgeScaleInfo& other) const
{
    for (int i = 0; i < kEntryCount; ++i) {
        if (!m_entries[i].IsEqual(other.m_entries[i]))
            return false;
    }
    return m_wedges.IsEqual(other.m_wedges);
}
