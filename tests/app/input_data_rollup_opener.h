#pragma once

#include <QCoreApplication>

#include "app/main_frame.h"
#include "dialogs/input_data_rollup.h"
#include "views/section_command_ids.h"
#include "widgets/guarded_tab_bar.h"

// Opens the Input Data roll-up from the Analysis menu, as a user would, and
// brings the page to the front by its tab; null when either fails.
inline CInputDataRollup* OpenInputDataRollupOn(CMainFrame& main, int page) {
  if (!main.RouteCommand(kIdInputData)) return nullptr;
  QCoreApplication::processEvents();
  auto* rollup = dynamic_cast<CInputDataRollup*>(main.GetRollup(CMainFrame::kInputDataRollup));
  if (rollup == nullptr) return nullptr;
  rollup->GetTabBar()->setCurrentIndex(page);
  return rollup->GetCurrentPage() == page ? rollup : nullptr;
}
