#pragma once

#include <array>

#include "model/scale_entry.h"
#include "model/wedge_flags.h"

// The scale settings of one group of wedges: which wedge slots it selects and
// one entry per scale data type, types 1-11 in order.
class CWedgeScaleInfo
{
public:
    static constexpr int kEntryCount = 11;

    CWedgeScaleInfo();

    const CWedgeFlags& GetWedgeFlags() const { return m_wedges; }
    CWedgeFlags& GetWedgeFlags() { return m_wedges; }

    // Position of the entry holding the data type, -1 when none does.
    int FindEntryIndex(int dataType) const;
    // For a data type no entry holds, a shared disabled default entry that
    // cannot be written through.
    const CScaleEntry& GetScaleEntry(int dataType) const;
    // The entry to edit, null for a data type no entry holds.
    CScaleEntry* EditScaleEntry(int dataType);

    bool IsEqual(const CWedgeScaleInfo& other) const;

private:
    CWedgeFlags m_wedges;
    std::array<CScaleEntry, kEntryCount> m_entries;
};
