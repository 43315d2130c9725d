#pragma once

#include "document/optimization_settings.h"
#include "document/teskra_doc.h"

// A study of both angles over 4 trends and 3 plunges, so that each scan of
// a frame test is short; the model shows as unmodified again.
inline void UseSmallStudy(CTeskraDoc& document) {
  COptimizationSettings small = document.GetOptimizationSettings();
  small.SetRangeType(kRangeOfTrendAndPlunge);
  small.SetNumTrend(4);
  small.SetNumPlunge(3);
  document.SetOptimizationSettings(small);
  document.SetModifiedFlag(false);
}
