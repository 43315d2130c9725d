#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/colour_ref.h"
#include "widgets/chart_model.h"
#include "widgets/surface_chart_camera.h"

// A text shown at a place of the chart's data space, drawn over the
// surface (the orientation chart marks the tunnel's axis with one).
struct SSurfaceLabel {
  std::string text;
  double x = 0;
  double y = 0;
  double z = 0;
  bool shown = false;
  COLORREF background = kChartWhite;

  bool operator==(const SSurfaceLabel&) const = default;
};

// The data ranges the box spans: x and y as the grid spans them, z rounded
// out to whole steps of its axis.
struct SSurfaceRanges {
  double x_minimum = 0, x_maximum = 1;
  double y_minimum = 0, y_maximum = 1;
  double z_minimum = 0, z_maximum = 1;
};

// What a surface chart shows, without any toolkit: a value and a colour at
// every node of an n x m grid over x and y (a value at or beyond
// kChartHole, the unset DBL_MAX, or one not a number, is a hole and is not
// drawn), the titles of
// the three axes, a label, the colours and the camera. The scene
// (surface_chart_scene.h) lays it out in a rectangle; the Qt chart draws it.
// Two equal contents lay out alike, so a scene laid out once serves until
// any of it changes.
class CSurfaceChartContents {
 public:
  // Every node becomes a hole of colour `kChartWhite`. A count below 1 is
  // taken as 1.
  void MakeGrid(int n, int m, double x_step, double y_step, double x_origin, double y_origin);
  int XCount() const { return m_n; }
  int YCount() const { return m_m; }
  // The x and y of a node, or of a place between nodes (fractional index).
  double XAt(double i) const { return m_x_origin + i * m_x_step; }
  double YAt(double j) const { return m_y_origin + j * m_y_step; }
  bool Contains(int i, int j) const { return i >= 0 && i < m_n && j >= 0 && j < m_m; }
  // A node outside the grid reads as a hole and takes nothing.
  double GetValue(int i, int j) const;
  void SetValue(int i, int j, double value);
  COLORREF GetColour(int i, int j) const;
  void SetColour(int i, int j, COLORREF colour);
  bool IsHole(int i, int j) const { return !IsChartValue(GetValue(i, j)); }

  // The box's ranges: z over the defined values, rounded out to whole steps
  // of the z axis (a surface without values spans 0 to 1).
  SSurfaceRanges Ranges() const;

  std::string x_title;
  std::string y_title;
  std::string z_title;
  // Written across the middle of the chart when not empty: why it shows no
  // surface.
  std::string note;
  SSurfaceLabel label;
  COLORREF background = kChartWhite;
  // The three back walls of the box.
  COLORREF wall_colour = kChartPlotBackground;
  COLORREF foreground = 0;
  // Lines along the grid's rows and columns over the surface.
  bool mesh = true;
  SChartFont label_font{"Arial", 8, false};
  SChartFont title_font{"Arial", 8, true};

  CSurfaceCamera& Camera() { return m_camera; }
  const CSurfaceCamera& Camera() const { return m_camera; }

 private:
  int Index(int i, int j) const { return i * m_m + j; }

  int m_n = 1;
  int m_m = 1;
  double m_x_origin = 0, m_y_origin = 0;
  double m_x_step = 1, m_y_step = 1;
  // Node (i, j) at i * m + j.
  std::vector<double> m_values = {kChartHole};
  std::vector<COLORREF> m_colours = {kChartWhite};
  CSurfaceCamera m_camera;

 public:
  bool operator==(const CSurfaceChartContents&) const = default;
};

// The contents with the tip the chart window shows over a node.
class CSurfaceChartModel : public CSurfaceChartContents {
 public:
  // A tip for node (i, j); empty for none.
  using TipText = std::function<std::string(int i, int j)>;

  TipText tip;
};
