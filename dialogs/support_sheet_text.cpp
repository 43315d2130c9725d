#include "dialogs/support_sheet_text.h"

#include <cmath>

#include "foundation/text/edit_number.h"
#include "foundation/text/printf_text.h"

namespace {

constexpr double kFixedNotationLimit = 1e15;
// Enough significant digits for any double to read back unchanged.
constexpr int kRoundTripDigits = 17;

bool ReadsBackAs(const std::string& text, double value) {
  double read = 0.0;
  return ParseDouble(text, read) && read == value;
}

}  // namespace

std::string FormatEstimateNumber(double value) {
  // Beyond the digits a double holds, fixed notation would print hundreds
  // of meaningless digits; such a total is refused anyway.
  if (!(std::fabs(value) < kFixedNotationLimit)) return FormatText("%.6g", value);
  const std::string text = FormatText("%.3f", value);
  if (text.find(".000") == std::string::npos) return text;
  return FormatText("%.0f", value);
}

double ShownEstimateNumber(double value) {
  double shown = value;
  ParseDouble(FormatEstimateNumber(value), shown);
  return shown;
}

std::string FormatEstimateDiameter(double diameter) {
  std::string text = FormatEstimateNumber(diameter);
  for (int digits = 1; !ReadsBackAs(text, diameter) && digits <= kRoundTripDigits; ++digits)
    text = FormatText("%.*g", digits, diameter);
  return text;
}
