#pragma once

#include <vector>

#include "widgets/tips_dialog.h"

// Stands in for the main frame's help while it lives: records the help ids
// that dialogs open, in order.
class CHelpRequests {
 public:
  CHelpRequests() {
    EnableAppHelpRouting([this](int help_id) { help_ids.push_back(help_id); });
  }
  ~CHelpRequests() { EnableAppHelpRouting({}); }
  CHelpRequests(const CHelpRequests&) = delete;
  CHelpRequests& operator=(const CHelpRequests&) = delete;

  std::vector<int> help_ids;
};
