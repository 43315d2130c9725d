/*
 * Keeps the node values and colours of a surface chart's grid and derives the box's data ranges
 * from them. MakeGrid sizes and clears both arrays together, so values and colours are set after
 * it; Ranges scans the values anew on each call.
 */
#include "widgets/surface_chart_model.h"

#include <algorithm>

#include "widgets/chart_layout.h"

namespace {

// About this many steps up the z axis.
constexpr int kZSteps = 5;

}  // namespace

void CSurfaceChartContents::MakeGrid(int n, int m, double x_step, double y_step, double x_origin, double y_origin) {
  m_n = std::max(1, n);
  m_m = std::max(1, m);
  m_x_step = x_step;
  m_y_step = y_step;
  m_x_origin = x_origin;
  m_y_origin = y_origin;
  m_values.assign(static_cast<std::size_t>(m_n) * m_m, kChartHole);
  m_colours.assign(m_values.size(), kChartWhite);
}

double CSurfaceChartContents::GetValue(int i, int j) const { return Contains(i, j) ? m_values[Index(i, j)] : kChartHole; }

void CSurfaceChartContents::SetValue(int i, int j, double value) {
  // Every rejected value becomes the same kChartHole: a stored NaN would differ from itself, so
  // unchanged contents would compare unequal and the scene would be laid out again each time.
  if (Contains(i, j)) m_values[Index(i, j)] = IsChartValue(value) ? value : kChartHole;
}

COLORREF CSurfaceChartContents::GetColour(int i, int j) const {
  return Contains(i, j) ? m_colours[Index(i, j)] : kChartWhite;
}

void CSurfaceChartContents::SetColour(int i, int j, COLORREF colour) {
  if (Contains(i, j)) m_colours[Index(i, j)] = colour;
}

SSurfaceRanges CSurfaceChartContents::Ranges() const {
  SSurfaceRanges ranges;
  // With a negative step the last node is the lowest: origin 10, step -2 and 4 nodes span 4 to 10.
  ranges.x_minimum = std::min(XAt(0), XAt(m_n - 1));
  ranges.x_maximum = std::max(XAt(0), XAt(m_n - 1));
  ranges.y_minimum = std::min(YAt(0), YAt(m_m - 1));
  ranges.y_maximum = std::max(YAt(0), YAt(m_m - 1));
  double low = kChartHole, high = -kChartHole;
  for (double value : m_values) {
    if (!IsChartValue(value)) continue;
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // Without a defined value low stays above high, and z keeps its default 0 to 1.
  if (low > high) return ranges;
  const SChartAxisLayout z = ChooseChartAxis(low, high, kZSteps);
  ranges.z_minimum = z.minimum;
  ranges.z_maximum = z.maximum;
  return ranges;
}
