#pragma once

#include <string>

#include "platform/colour_ref.h"

// One axis' extent: the stored range of a fixed axis, or the one the points
// give. On a logarithmic axis both ends are log10 values.
struct SGraphRange {
  double minimum = 0.0;
  double maximum = 1.0;

  bool operator==(const SGraphRange&) const = default;
};

// How a graph control looks and what its mouse may do. The owning dialog
// sets these directly before the control is shown. Margins, shifts and tick
// lengths are fractions of the control's width (or height, where named).
struct SGraphSettings {
  bool double_buffered = true;
  COLORREF background_colour = MakeColour(255, 255, 255);
  COLORREF axis_colour = MakeColour(0, 0, 0);
  double left_margin = 0.13;    // of the width
  double bottom_margin = 0.13;  // of the height
  bool boxed = true;
  double shift_x = 0.02;  // of the width
  double shift_y = 0.02;  // of the height
  // Interior tick and grid lines; an axis has one interval more.
  int x_lines = 4;
  int y_lines = 4;
  double y_tick_length = 0.02;  // of the width
  double x_tick_length = 0.02;  // of the width
  bool grid = true;
  COLORREF grid_colour = MakeColour(200, 220, 255);
  COLORREF curve_colour = MakeColour(255, 55, 55);
  std::string x_title;
  std::string y_title;
  SGraphRange x_range;
  SGraphRange y_range;
  // Half the side of a marker square, in pixels.
  int marker_size = 3;
  COLORREF marker_colour = MakeColour(130, 0, 0);
  bool show_markers = true;
  // A dragged point may not reach or pass its neighbours in x.
  bool keep_x_order = false;
  // Use the stored ranges instead of the points', and keep dragged points
  // inside them.
  bool fixed_x_range = false;
  bool fixed_y_range = false;
  bool draggable = true;
  bool log_x = false;
  bool log_y = false;
};
