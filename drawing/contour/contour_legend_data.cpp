/*
 * Works out the boundaries and labels of a contour legend and which fill belongs to a value.
 * GetIntervalValue is the one source of boundaries: the value lookup compares against it and
 * FormatBoundaries prints it, so swatches and labels follow the same numbers. The lookup asks
 * GetSingleValue first, because a range standing for one value has a fixed band. A new number
 * format must pass IsPlainNumberFormat before it is stored, and the precision helpers rely on
 * that.
 */
#include "drawing/contour/contour_legend_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "drawing/contour/boundary_texts.h"
#include "drawing/contour/contour_interval.h"
#include "foundation/text/number_format.h"
#include "foundation/values/rounding_residue.h"
#include "foundation/values/wide_range.h"

namespace {

// The format with its precision set to `places`: "%.3g" at 5 is "%.5g".
std::string WithPrecision(const std::string& format, int places) {
  return "%." + std::to_string(places) + format.back();
}

// The precision a plain number format prints with: printf's 6 when none is given.
int PrecisionOf(const std::string& format) {
  // stoi stops at the conversion letter, so "%.3g" gives 3. It would throw on a point without
  // digits, which IsPlainNumberFormat refuses.
  const std::size_t point = format.find('.');
  return point == std::string::npos ? 6 : std::stoi(format.substr(point + 1));
}

}  // namespace

bool IsPlainNumberFormat(const std::string& format) {
  if (format.size() < 2 || format.front() != '%') return false;
  const char conversion = format.back();
  if (conversion != 'e' && conversion != 'f' && conversion != 'g') return false;
  const std::string middle = format.substr(1, format.size() - 2);
  if (middle.empty()) return true;
  // The middle must start with the point, which rules out widths and flags: "%.12f" passes,
  // "%5.2f" and "%.123f" do not.
  if (middle.front() != '.' || middle.size() < 2 || middle.size() > 3) return false;
  for (std::size_t i = 1; i < middle.size(); ++i) {
    // isdigit is undefined for a negative char, hence the cast.
    if (!std::isdigit(static_cast<unsigned char>(middle[i]))) return false;
  }
  return true;
}

int CContourLegendData::GetEntryCount() const {
  return m_interval_count + (below_minimum_entry ? 1 : 0) + (above_maximum_entry ? 1 : 0);
}

// The residue is measured against the whole range: low + i x step rounds
// at the size of its largest term, which the range bounds near zero.
double CContourLegendData::GetIntervalValue(int i) const {
  if (use_fixed_step) return WithoutRoundingResidue(m_minimum + i * fixed_step, fixed_step * m_interval_count);
  const double span = RangeInterval(m_minimum, m_maximum, m_interval_count) * m_interval_count;
  // A span past the largest double measures the residue by the larger end.
  const double scale = std::isfinite(span) ? span : std::max(std::fabs(m_minimum), std::fabs(m_maximum));
  return WithoutRoundingResidue(RangeLevel(m_minimum, m_maximum, i, m_interval_count), scale);
}

int CContourLegendData::GetEntryIndexForValue(double value) const {
  if (GetSingleValue()) return SingleValueBand(m_interval_count);
  if (value <= m_minimum) return 0;
  for (int i = 0; i <= m_interval_count - 2; ++i) {
    // A value on a boundary belongs to the interval below it: with 0 to 10 in 5 intervals, 4 gives
    // 1 and 4.1 gives 2. The last interval needs no test, as it takes whatever the loop leaves.
    if (GetIntervalValue(i) < value && value <= GetIntervalValue(i + 1)) return i;
  }
  return m_interval_count - 1;
}

CLegendFillEntry CContourLegendData::GetEntryForValue(double value) const {
  return GetEntry(GetEntryIndexForValue(value));
}

CLegendFillEntry CContourLegendData::GetEntry(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= fills.GetSize()) return {};
  return fills[static_cast<std::size_t>(index)];
}

std::vector<std::string> CContourLegendData::FormatBoundaries() const {
  std::vector<double> values;
  // Runs to the count itself, since n swatches have n + 1 boundaries.
  for (int i = 0; i <= GetEntryCount(); ++i) values.push_back(GetIntervalValue(i));
  const std::string& format = m_number_format;
  return DistinctBoundaryTexts(values, PrecisionOf(format), [&format](int places, double value) {
    return FormatDouble(WithPrecision(format, places), value);
  });
}

std::optional<double> CContourLegendData::GetSingleValue() const {
  // Here the step sets the width of the intervals, so equal ends do not mean a single value.
  if (use_fixed_step) return std::nullopt;
  if (m_single_value) return m_single_value;
  if (m_minimum != m_maximum) return std::nullopt;
  return m_minimum;
}

bool CContourLegendData::SetNumberFormat(const std::string& format) {
  if (!IsPlainNumberFormat(format)) return false;
  m_number_format = format;
  return true;
}

bool CContourLegendData::SetIntervalCount(int count) {
  // GetIntervalValue cuts the range into this many parts, so zero must never be stored.
  if (count < 1) return false;
  m_interval_count = count;
  return true;
}
