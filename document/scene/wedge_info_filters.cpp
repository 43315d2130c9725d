/*
 * Keeps the two process-wide lists that say which wedge and bolt items are shown. Each builder
 * adds its items in display order, sets the registry key and then loads the list; ShownFilterBits
 * reduces a list to the mask that label and report code test.
 */
#include "document/scene/wedge_info_filters.h"

#include "document/scene/wedge_display.h"
#include "document/scene/wedges_entity.h"
#include "engine/bolts/bolt_model.h"
#include "foundation/registry/app_registry_key.h"

namespace {

// The bolt item that names the bolt's property; the bolt models print the others.
constexpr int kBoltInfoProperties = 8;

// The items shown until the user chooses otherwise: name, factor of safety
// and weight.
constexpr int kDefaultWedgeItems = kWedgeInfoName | kWedgeInfoSafetyFactor | kWedgeInfoWeight;

constexpr int kBoltFilterOrder[] = {
    kBoltInfoProperties, CBoltModel::kInfoWedgeLength, CBoltModel::kInfoAnchorageLength, CBoltModel::kInfoFailureMode,
    CBoltModel::kInfoSupportForce, CBoltModel::kInfoEfficiency,
};

void BuildWedgeFilter(CInfoFilterList& list)
{
    for (int bit : WedgeReportOrder()) {
        // Items outside the default set are added too, but start hidden.
        const bool shown = (bit & kDefaultWedgeItems) != 0;
        list.Add(CInfoFilterItem(CEnt_Wedges::GetWedgeColumnName(bit), bit, shown, shown));
    }
    list.SetRegistryKey(GetAppDefaultsRegistryKey() + "\\DataFilterWedge");
    // Must come last: loading needs the items in the list and the key under which their state is
    // kept.
    list.Exchange(false);
}

void BuildBoltFilter(CInfoFilterList& list)
{
    for (int bit : kBoltFilterOrder)
        list.Add(CInfoFilterItem(CEnt_Wedges::GetBoltColumnName(bit), bit, true, true));
    list.SetRegistryKey(GetAppDefaultsRegistryKey() + "\\DataFilterBolt");
    list.Exchange(false);
}

}  // namespace

CInfoFilterList& WedgeInfoFilter()
{
    static CInfoFilterList list;
    return list;
}

CInfoFilterList& BoltInfoFilter()
{
    static CInfoFilterList list;
    return list;
}

void BuildInfoFiltersOnce()
{
    // An empty list means "not built yet", so later scenes keep the current choices. Each list is
    // tested by itself.
    if (BoltInfoFilter().GetSize() == 0)
        BuildBoltFilter(BoltInfoFilter());
    if (WedgeInfoFilter().GetSize() == 0)
        BuildWedgeFilter(WedgeInfoFilter());
}

void ResetInfoFilters()
{
    // Assigning a fresh list empties the static object in place, so references obtained earlier
    // stay valid.
    WedgeInfoFilter() = CInfoFilterList();
    BoltInfoFilter() = CInfoFilterList();
}

int ShownFilterBits(const CInfoFilterList& list)
{
    // Shown items with ids 1 and 4 give 5; the order of the list has no influence.
    int bits = 0;
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i].shown)
            bits |= list[i].itemId;
    return bits;
}
