/*
 * Stores scaling targets as a list of wedge groups and answers queries over them. A group selects
 * slots by flags and has an entry per data type, so several groups can apply to one slot; the slot
 * queries therefore scan the list and combine what they find. The apex-height queries go by group
 * position instead, and so depend on the order SetDefaults builds.
 */
#include "model/scale_wedge_settings.h"

#include <algorithm>
#include <cfloat>

#include "model/checked_index.h"
#include "model/scale_data_type.h"

namespace {

constexpr int kFirstWedgeSelection = 6500;
constexpr int kLastWedgeSelection = 6505;

} // namespace

void CScaleWedgeSettings::SetDefaults()
{
    // Clearing first keeps a repeated call from appending a second set.
    m_infos.clear();
    for (int slot = 0; slot < CWedgeFlags::kSlotCount; ++slot) {
        CWedgeScaleInfo info;
        // Group index and slot number agree here, which the fixed index ranges of the apex-height
        // queries rely on.
        info.GetWedgeFlags().Set(slot, true);
        m_infos.push_back(info);
    }
    CWedgeScaleInfo all;
    all.GetWedgeFlags() = CWedgeFlags(true);
    m_infos.push_back(all);
}

const CWedgeScaleInfo* CScaleWedgeSettings::GetInfo(int index) const
{
    return ElementAt(m_infos, index);
}

CWedgeScaleInfo* CScaleWedgeSettings::GetInfo(int index)
{
    return ElementAt(m_infos, index);
}

void CScaleWedgeSettings::SetWedgeSelection(int code)
{
    // The two accepted ranges do not overlap, so one integer can hold either kind: 6503 and 4 are
    // stored, while 10 leaves the selection as it was.
    const bool group = code >= kFirstWedgeSelection && code <= kLastWedgeSelection;
    if (group || (code >= 0 && code < CWedgeFlags::kSlotCount))
        m_wedge_selection = code;
}

bool CScaleWedgeSettings::GetScaleForWedge(int slot, int dataType, double& value) const
{
    bool found = false;
    double smallest = DBL_MAX;
    for (const CWedgeScaleInfo& info : m_infos) {
        if (!info.GetWedgeFlags().GetFlag(slot))
            continue;
        const CScaleEntry& entry = info.GetScaleEntry(dataType);
        if (!entry.IsEnabled())
            continue;
        // The flag, not the starting DBL_MAX, tells whether anything was found, so an enabled
        // entry whose target is DBL_MAX still counts. Targets 5 and 3 give 3.
        smallest = found ? std::min(smallest, entry.GetScaledValue()) : entry.GetScaledValue();
        found = true;
    }
    if (found)
        value = smallest;
    return found;
}

bool CScaleWedgeSettings::IsScaledWedgeSlot(int slot) const
{
    return std::any_of(m_infos.begin(), m_infos.end(), [slot](const CWedgeScaleInfo& info) {
        if (!info.GetWedgeFlags().GetFlag(slot))
            return false;
        for (int type = kFirstScaleDataType; type <= kLastScaleDataType; ++type) {
            if (info.GetScaleEntry(type).IsEnabled())
                return true;
        }
        return false;
    });
}

double CScaleWedgeSettings::GetMaxApexHeight(int firstInfo, int lastInfo) const
{
    // Passing this test means at least eleven groups, so the unchecked indices 0 to 9 used below
    // are valid.
    if (GetSize() <= CWedgeFlags::kSlotCount)
        return DBL_MAX;
    double largest = 0.0;
    // An entry whose maximum is still the default DBL_MAX makes the whole result DBL_MAX.
    for (int i = firstInfo; i <= lastInfo; ++i)
        largest = std::max(largest, m_infos[i].GetScaleEntry(kScaleApexHeight).GetMaximum());
    return largest;
}

double CScaleWedgeSettings::GetMaxPerimeterApexHeight() const
{
    return GetMaxApexHeight(0, 7);
}

double CScaleWedgeSettings::GetMaxEndApexHeight() const
{
    return GetMaxApexHeight(8, 9);
}

bool CScaleWedgeSettings::IsEqual(const CScaleWedgeSettings& other) const
{
    if (GetSize() != other.GetSize() || m_wedge_selection != other.m_wedge_selection)
        return false;
    // The sizes match by now, so one index serves both lists. Order matters: the same groups in
    // another order are unequal.
    for (int i = 0; i < GetSize(); ++i) {
        if (!m_infos[i].IsEqual(other.m_infos[i]))
            return false;
    }
    return true;
}
