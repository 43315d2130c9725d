#include "dialogs/support_sheet_text.h"

#include "foundation/text/edit_number.h"
#include "foundation/text/printf_text.h"

std::string FormatEstimateNumber(double value) {
  const std::string text = FormatText("%.3f", value);
  if (text.find(".000") == std::string::npos) return text;
  return FormatText("%.0f", value);
}

double ShownEstimateNumber(double value) {
  double shown = value;
  ParseDouble(FormatEstimateNumber(value), shown);
  return shown;
}
