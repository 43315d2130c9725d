#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/colour_ref.h"
#include "widgets/chart_model.h"

// A single-axis chart as the orientation chart view describes it; the
// holder (COptimizationChart2D) turns it into the chart. Undefined values
// are DBL_MAX.
struct CChartDescriptionSeries {
  std::string name;
  std::vector<SChartPoint> points;
  bool markers = true;
  bool lines = true;
  bool own_colour = false;
  COLORREF colour = 0x800080;
};

struct CChartDescription {
  std::vector<CChartDescriptionSeries> series;
  std::string x_title;
  std::string y_title;
  std::string header;
  std::string footer;
  // Why the chart shows no data, written over the plot.
  std::string note;
  // The x axis's range where no point marks it (the study's range).
  std::optional<std::pair<double, double>> fixed_x_range;
  bool grey_scale = false;
  bool bubbles = false;
  int bubble_style = 1;
  int minimum_bubble_size = 1;
  int maximum_bubble_size = 10;
};
