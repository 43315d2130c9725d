#pragma once

#include "document/scene/wedges_entity.h"
#include "foundation/lists/info_filter_list.h"

// Every item of the wedge information shown while it lives. The filter is
// shared by all documents and kept in the settings, so it is put back after.
class EveryWedgeItemShown {
 public:
  EveryWedgeItemShown() {
    CEnt_Wedges::GetWedgeDataFilter(m_saved);
    CInfoFilterList all = m_saved;
    for (int i = 0; i < all.GetSize(); ++i) all[i].shown = true;
    CEnt_Wedges::SetWedgeDataFilter(all);
  }
  ~EveryWedgeItemShown() { CEnt_Wedges::SetWedgeDataFilter(m_saved); }
  EveryWedgeItemShown(const EveryWedgeItemShown&) = delete;
  EveryWedgeItemShown& operator=(const EveryWedgeItemShown&) = delete;

 private:
  CInfoFilterList m_saved;
};
