#pragma once

#include "foundation/lists/info_filter_list.h"

// The wedge and bolt information filters: one pair per process, shared by
// every document's scene, built from the registry by the first scene made.
CInfoFilterList& WedgeInfoFilter();
CInfoFilterList& BoltInfoFilter();
// Builds and loads both lists when they are still empty.
void BuildInfoFiltersOnce();
// Empties both lists; the next scene builds them again.
void ResetInfoFilters();
// OR of the item bits of the shown items.
int ShownFilterBits(const CInfoFilterList& list);
