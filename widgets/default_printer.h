#pragma once

#include <optional>

#include "widgets/page_metrics.h"

// The page of the application's default printer settings.
struct CDefaultPrinterPage {
  CPageMetrics metrics;
  bool portrait = true;
};

// The application's default printer settings, which the print dialog, Page
// Setup and the preview start from.
class IDefaultPrinter {
 public:
  virtual ~IDefaultPrinter() = default;
  // Nothing when there is no printer to ask.
  virtual std::optional<CDefaultPrinterPage> GetPage() const = 0;
  // False when there is no printer, the orientation is already the one
  // asked for, or the printer refuses it.
  virtual bool SetOrientation(bool landscape) = 0;
};
