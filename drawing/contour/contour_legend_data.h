#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/contour/legend_fill.h"
#include "platform/colour_ref.h"

// What a contour legend shows: title lines, the value range cut into
// intervals, the number format of the boundary labels, the font and one fill
// per swatch (an extra swatch below the minimum and one above the maximum
// when asked for).
class CContourLegendData {
 public:
  std::vector<std::string> titles;
  CLegendFillArray fills;
  std::string font_face = "Courier New";
  int font_size = 9;
  double fixed_step = 1.0;
  bool use_fixed_step = false;
  bool below_minimum_entry = false;
  bool above_maximum_entry = false;
  bool horizontal = true;
  COLORREF colour = 0xC0C0C0;  // carried with the data, not drawn
  // Drawn in place of the swatches and their values when not empty: a plot
  // without a defined value has no range to show.
  std::string note;

  // Interval count plus one for each of the below and above entries that is on.
  int GetEntryCount() const;
  // Boundary i: minimum + i x fixed step, or minimum + i x (maximum - minimum)
  // / interval count; a boundary within rounding of zero (next to the step)
  // is 0.
  double GetIntervalValue(int i) const;
  // Index of the interval holding the value: 0 at or below the minimum, the
  // last interval above the maximum. A legend of one value keys every value
  // with that value's interval (SingleValueBand), since they differ by
  // rounding only.
  int GetEntryIndexForValue(double value) const;
  CLegendFillEntry GetEntryForValue(double value) const;
  // Fill entry `index`; a default entry when there is none.
  CLegendFillEntry GetEntry(int index) const;
  // The boundaries printed with the number format, never as "-0.00", its
  // precision raised where two neighbours would read alike.
  std::vector<std::string> FormatBoundaries() const;
  // The one value a range of no width, or one widened around a single value
  // (ContourRangeFor, as its builder sets it), stands for; a legend of it
  // keys that value once instead of printing the widening ("-1e-09 ...
  // 1e-09", "0.049999999 ... 0.05000000092") or the same number at every
  // boundary.
  std::optional<double> GetSingleValue() const;
  void SetSingleValue(std::optional<double> value) { m_single_value = value; }

  // Only one %e, %f or %g conversion with an optional precision, nothing
  // else: false, and the format kept, for anything other.
  bool SetNumberFormat(const std::string& format);
  const std::string& GetNumberFormat() const { return m_number_format; }
  // Below 1 is refused (false).
  bool SetIntervalCount(int count);
  int GetIntervalCount() const { return m_interval_count; }
  void SetMinimum(double value) { m_minimum = value; }
  void SetMaximum(double value) { m_maximum = value; }
  double GetMinimum() const { return m_minimum; }
  double GetMaximum() const { return m_maximum; }

 private:
  std::string m_number_format = "%.3g";
  double m_minimum = 0.0;
  double m_maximum = 10.0;
  int m_interval_count = 5;
  std::optional<double> m_single_value;
};

// A number format a user or a file may hand over: "%" with an optional
// precision of up to two digits and one of e, f, g.
bool IsPlainNumberFormat(const std::string& format);
