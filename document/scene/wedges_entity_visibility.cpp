/*
 * Decides which wedges are visible. ApplySelection expands the selection code, a slot number or a
 * group, into m_visible, one flag per slot, which the other methods read through IsVisible or,
 * where the wedge must also be formed, WedgeIsShown. The user's own set is kept apart in
 * m_custom_visible and in the registry, and takes effect when the user-defined selection is
 * applied. Flags set singly through SetVisible last until the next ApplySelection. CWedgePaneScope
 * lends a pane its own view kind and flags and puts the old ones back.
 */
#include "document/scene/wedge_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "foundation/registry/app_registry_key.h"
#include "foundation/registry/registry_key.h"
#include "foundation/settings/project_settings.h"

#include <string>

namespace {

// The key keeps the spelling under which earlier versions stored it.
const char* const kCustomVisibilityKey = "\\CustomWedgeVisiblity";

// Names count from 1, so slot 0 is "Wedge 1". Loading and storing both take their names from here,
// which keeps them in step.
std::string SlotValueName(int slot)
{
    return "Wedge " + std::to_string(slot + 1);
}

}  // namespace

// 6501 shows the user's own set: applying it on selection and after every
// rebuild keeps that set visible instead of hiding every wedge until the side
// bar applies it again.
void CEnt_Wedges::ApplySelection()
{
    const double design = m_host->GetProjectSettings().GetDesignFactorOfSafety();
    for (int i = 0; i < kSlotCount; ++i) {
        bool visible = false;
        switch (m_selection) {
        case kSelectAllWedges: visible = true; break;
        case kSelectUserDefined: visible = m_custom_visible[i]; break;
        case kSelectBelowDesignFactor: {
            const CWedgeDisplay* wedge = GetWedge(i);
            // The comparison is strict: with a design factor of 1.5 a wedge at 1.49 is shown and
            // one at 1.5 is not. A slot without a wedge stays hidden.
            visible = wedge != nullptr && design > wedge->GetResultRef().factor_of_safety;
            break;
        }
        case kSelectPerimeterWedges: visible = i < kPerimeterSlotCount; break;
        case kSelectEndWedges: visible = i >= kPerimeterSlotCount; break;
        default: visible = i == m_selection; break;
        }
        m_visible[i] = visible;
    }
}

void CEnt_Wedges::SetWedgeSelection(int code)
{
    m_selection = code;
    ApplySelection();
}

// Steps through the formed wedges and then back to all of them: with slots 0, 2 and 5 formed, the
// selection goes from all to 0, 2, 5 and all again. From a group selection the search starts at
// slot 0.
void CEnt_Wedges::CycleShownWedge()
{
    const int last = GetLastWedgeIndex();
    const bool on_slot = m_selection >= 0 && m_selection < kSelectAllWedges;
    int next = -1;
    if (!(on_slot && m_selection >= last)) {
        const int start = on_slot ? m_selection + 1 : 0;
        for (int slot = start; slot <= last && next < 0; ++slot)
            if (m_wedges[static_cast<std::size_t>(slot)]->IsFormed())
                next = slot;
    }
    SetWedgeSelection(next >= 0 ? next : kSelectAllWedges);
}

void CEnt_Wedges::SetVisible(int slot, bool visible)
{
    if (slot >= 0 && slot < kSlotCount)
        m_visible[slot] = visible;
}

bool CEnt_Wedges::IsVisible(int slot) const
{
    return slot >= 0 && slot < kSlotCount && m_visible[slot];
}

bool CEnt_Wedges::WedgeIsShown(int slot) const
{
    const CWedgeDisplay* wedge = GetWedge(slot);
    return wedge != nullptr && wedge->IsFormed() && m_visible[slot];
}

bool CEnt_Wedges::GetCustomVisible(int slot) const
{
    return slot >= 0 && slot < kSlotCount && m_custom_visible[slot];
}

void CEnt_Wedges::SetCustomVisibility(const CInfoFilterList& items)
{
    // Items are matched to slots by position, so a list of another length is ignored as a whole.
    // The new set is stored at once but leaves m_visible alone until ApplySelection runs.
    if (items.GetSize() != kSlotCount)
        return;
    for (int i = 0; i < kSlotCount; ++i)
        m_custom_visible[i] = items[i].shown;
    StoreCustomVisibility();
}

void CEnt_Wedges::GetCustomVisibilityList(CInfoFilterList& items) const
{
    items = CInfoFilterList();
    for (int i = 0; i < kSlotCount; ++i)
        items.Add(CInfoFilterItem(" " + GetWedgeListLabel(i), 0, m_custom_visible[i], true));
}

void CEnt_Wedges::LoadCustomVisibility()
{
    CRegistryKey key;
    if (!key.OpenKey(GetAppRegistryKey() + kCustomVisibilityKey, false))
        return;
    // The present flag is the default, so a slot without a stored value keeps its state, as all
    // slots do when the key cannot be opened.
    for (int i = 0; i < kSlotCount; ++i)
        m_custom_visible[i] = key.ReadBool(SlotValueName(i), m_custom_visible[i] ? 1 : 0) != 0;
}

void CEnt_Wedges::StoreCustomVisibility() const
{
    CRegistryKey key;
    key.SetStoring(true);
    if (!key.OpenKey(GetAppRegistryKey() + kCustomVisibilityKey, true))
        return;
    key.DeleteAllStringValues();
    key.BeginWrites();
    for (int i = 0; i < kSlotCount; ++i)
        key.WriteBool(SlotValueName(i), m_custom_visible[i] ? 1 : 0);
    key.CommitWrites();
}

// Null means either no shown wedge or more than one. The slot is meaningful only with a non-null
// result, since it is already written when a second wedge turns up.
const CWedgeDisplay* CEnt_Wedges::GetSingleShownWedge(int& slot) const
{
    const CWedgeDisplay* found = nullptr;
    for (int i = 0; i <= GetLastWedgeIndex(); ++i) {
        if (!WedgeIsShown(i))
            continue;
        if (found != nullptr)
            return nullptr;
        found = GetWedge(i);
        slot = i;
    }
    return found;
}

// Counts formed wedges from 0: with slots 1, 4 and 8 formed, n = 1 gives slot 4 and n = 3 gives
// -1. With ends_only set, perimeter wedges do not count.
int CEnt_Wedges::FindFormedWedge(int n, bool ends_only) const
{
    int count = 0;
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot) {
        const CWedgeDisplay& wedge = *m_wedges[static_cast<std::size_t>(slot)];
        if (!wedge.IsFormed() || (ends_only && !wedge.IsEndWedge()))
            continue;
        if (count++ == n)
            return slot;
    }
    return -1;
}

bool CEnt_Wedges::ShowsEndWedges() const
{
    switch (m_view_kind) {
    case kViewMultiPerspective: return IsVisible(8) || IsVisible(9);
    case kViewEndWedges: return true;
    case kView3DWedges:
    case kViewFrontPerspective:
        if (m_selection == kSelectPerimeterWedges)
            return false;
        if (m_selection == kSelectEndWedges)
            return true;
        // Here the end wedges must be formed as well as visible, unlike in the multi-perspective
        // view, which goes by the flags alone. The two group selections above are answered without
        // looking at the wedges.
        return WedgeIsShown(8) || WedgeIsShown(9);
    default: return false;
    }
}

CWedgePaneScope::CWedgePaneScope(CEnt_Wedges& wedges, int pane_wedge, bool ends, int view_kind)
    : m_wedges(wedges), m_saved_view_kind(wedges.m_view_kind), m_saved_visible(wedges.m_visible)
{
    wedges.m_view_kind = view_kind;
    // With -1 the pane keeps the current visibility and only the view kind changes. Otherwise all
    // flags are cleared even if the wanted wedge does not exist, so such a pane shows none.
    if (pane_wedge == -1)
        return;
    const int slot = wedges.FindFormedWedge(pane_wedge, ends);
    wedges.m_visible.fill(false);
    if (slot >= 0)
        wedges.m_visible[slot] = true;
    m_formed = slot >= 0;
}

// Both values were copied before the constructor changed them, so leaving the scope by any path
// restores them. The entity must outlive the scope.
CWedgePaneScope::~CWedgePaneScope()
{
    m_wedges.m_view_kind = m_saved_view_kind;
    m_wedges.m_visible = m_saved_visible;
}
